#pragma once

#include "form/PictureCatalogue.h"

#include <QByteArray>
#include <QImage>

// Every picture of the game, drawn in code. `scale` is 1 for the picture at its own size and
// 2 for the same drawing at twice the size for high-density screens. Sprites come back on a
// white background with white as their transparent colour; the rest are opaque.

QImage PaintPicture(PictureId id, int scale);

QImage PaintMap(int scale);
QImage PaintFlag(int territory, int scale);
QImage PaintCityIcon(int level, int scale);

QImage PaintFactory(int scale);
QImage PaintSmoke(int scale);
QImage PaintLaunchPad(int scale);
QImage PaintLaunchPadWithMissile(int scale);
QImage PaintSignalLight(int scale);
QImage PaintBomb(int scale);
QImage PaintRadioMast(int scale);
QImage PaintRadioWaves(int scale);

QImage PaintLargeFire(int scale);
QImage PaintBurningDebris(int scale);
QImage PaintSmallFire(int scale);
QImage PaintPeople(int scale);
QImage PaintHoverFrame(int scale);

QImage PaintCityView(int stage, int scale);
QImage PaintBlackBackdrop(int scale);
QImage PaintWindowIcon(int scale);

// The application icon drawn at `pixels` square, for the desktop's icon theme and for the
// window to offer at every size: the window picture's design with transparent corners.
QImage PaintApplicationIcon(int pixels);
// The same icon as a scalable SVG document, for the icon theme's scalable size.
QByteArray ApplicationIconSvg();
