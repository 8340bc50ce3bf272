#pragma once

#include "assets/pictures/IconShapes.h"

#include <QByteArray>

// The shapes as a standalone SVG document: one filled path per shape, in order, on a
// transparent square of `units` shown at `pixels` by default.
QByteArray ShapesAsSvg(const std::vector<FilledShape>& shapes, int units, int pixels);
