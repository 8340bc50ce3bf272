/*
 * Maps a picture id to the painter that draws it and passes `scale` through untouched, so callers
 * need only the id and one entry point. Several ids share a painter and differ only in the number
 * handed over. Nothing is cached here: each call paints the picture again.
 */
#include "assets/pictures/PicturePainters.h"

QImage PaintPicture(PictureId id, int scale) {
    switch (id) {
    case PictureId::Map:
        return PaintMap(scale);
    // Flags count from 1 to 6 in the territory order of TerritoryColours, whose entry 0 is unused,
    // so Quae is 1 and Cyog is 6.
    case PictureId::FlagQuae:
        return PaintFlag(1, scale);
    case PictureId::FlagZaey:
        return PaintFlag(2, scale);
    case PictureId::FlagMordi:
        return PaintFlag(3, scale);
    case PictureId::FlagXaib:
        return PaintFlag(4, scale);
    case PictureId::FlagBarec:
        return PaintFlag(5, scale);
    case PictureId::FlagCyog:
        return PaintFlag(6, scale);
    // Here the number equals the digit in the id and starts at 0, whereas the city views below
    // start at 1.
    case PictureId::Hus0:
        return PaintCityIcon(0, scale);
    case PictureId::Hus1:
        return PaintCityIcon(1, scale);
    case PictureId::Hus2:
        return PaintCityIcon(2, scale);
    case PictureId::Hus3:
        return PaintCityIcon(3, scale);
    case PictureId::Hus4:
        return PaintCityIcon(4, scale);
    case PictureId::Fabrik:
        return PaintFactory(scale);
    case PictureId::Ramp:
        return PaintLaunchPad(scale);
    case PictureId::Antenn:
        return PaintRadioMast(scale);
    case PictureId::Bomb2:
        return PaintLaunchPadWithMissile(scale);
    case PictureId::Bomb:
        return PaintBomb(scale);
    case PictureId::Antenn2:
        return PaintRadioWaves(scale);
    case PictureId::Fabrik2:
        return PaintSmoke(scale);
    case PictureId::Ramp2:
        return PaintSignalLight(scale);
    case PictureId::Eld:
        return PaintLargeFire(scale);
    case PictureId::Eld2:
        return PaintBurningDebris(scale);
    case PictureId::People:
        return PaintPeople(scale);
    case PictureId::SmallFire:
        return PaintSmallFire(scale);
    case PictureId::Mark:
        return PaintHoverFrame(scale);
    case PictureId::City1:
        return PaintCityView(1, scale);
    case PictureId::City2:
        return PaintCityView(2, scale);
    case PictureId::City3:
        return PaintCityView(3, scale);
    case PictureId::City4:
        return PaintCityView(4, scale);
    case PictureId::City5:
        return PaintCityView(5, scale);
    case PictureId::Cityblack:
        return PaintBlackBackdrop(scale);
    case PictureId::WindowIcon:
        return PaintWindowIcon(scale);
    // Neither is a picture. Both fall out to the null image at the end, as does a value matching
    // no case, so isNull() tells the caller nothing was painted.
    case PictureId::None:
    case PictureId::Count:
        break;
    }
    return {};
}
