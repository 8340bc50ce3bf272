#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

// Text as outlines, so that it scales exactly with the drawing and does not depend on the
// hinting of a screen. Only explicitly named fonts are used; a missing font stops the build
// rather than silently drawing with another one.
QFont NamedFont(const QString& family, int pixelSize, bool bold);
QPainterPath TextOutline(const QString& text, const QFont& font);
