#pragma once

#include <QImage>
#include <QPainter>

// A sprite being drawn: the painter works in the sprite's own pixels at any scale, on a
// transparent canvas. Finish() puts the drawing on white, the sprites' transparent colour:
// every pixel is either fully drawn or pure white, so no pale fringe shows on the map, and
// drawn pixels never come out pure white by accident.
class SpriteCanvas {
public:
    SpriteCanvas(int width, int height, int scale);
    SpriteCanvas(const SpriteCanvas&) = delete;
    SpriteCanvas& operator=(const SpriteCanvas&) = delete;

    QPainter& Painter() { return painter_; }
    QImage Finish();

private:
    QImage image_;
    QPainter painter_;
};
