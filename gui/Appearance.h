#pragma once

#include "form/Controls.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// How the window's fonts and colours look on this machine. The Liberation fonts stand in
// for the classic Windows faces, so that the look does not depend on a machine's defaults.
const QFont& ToQFont(const Font& font);
QColor ToQColor(Colour colour);
// The classic look of the window's standard controls: grey button faces, black text.
void ApplyClassicLook();
