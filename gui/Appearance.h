#pragma once

#include "form/Controls.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// How the window's fonts and colours look on this machine. The Liberation fonts stand in
// for the classic Windows faces, so that the look does not depend on a machine's defaults.
// The font at the window's zoom: its pixel height times the zoom, so that zoomed text is
// drawn from the font at that size, never as a scaled bitmap.
const QFont& ToQFont(const Font& font, double zoom = 1);
QColor ToQColor(Colour colour);
// The classic look of the window's standard controls: grey button faces, black text.
void ApplyClassicLook();
