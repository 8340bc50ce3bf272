#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

namespace {

const QColor Wall(208, 194, 76);
const QColor WallShade(164, 150, 50);
const QColor Outline(46, 40, 14);
const QColor Lit(255, 236, 84);
const QColor Unlit(112, 100, 40);
const QColor Roof(156, 156, 162);
const QColor RoofShade(108, 108, 116);
const QColor FlatRoof(62, 60, 54);
const QColor Frame(150, 150, 156);
const QColor Door(96, 62, 28);
const QColor Rubble(138, 126, 96);

void Window(QPainter& p, double x, double y, double w, double h, bool lit = true) {
    Block(p, x, y, w, h, lit ? Lit : Unlit);
}

// A roof aerial: a thin mast with a pair of rods splayed at its top.
void Aerial(QPainter& p, double x, double top, double foot) {
    Stroke(p, {x, top + 1.0}, {x, foot}, Outline);
    Stroke(p, {x, top + 2.0}, {x - 1.5, top}, Outline, 0.9);
    Stroke(p, {x, top + 2.0}, {x + 1.5, top}, Outline, 0.9);
}

void Ruin(QPainter& p) {
    // A broken wall with a jagged top, one gaping window and stones fallen at its foot.
    Shape(p,
          {{3.5, 39.5},
           {3.5, 34.5},
           {5, 33},
           {6, 34},
           {7.5, 31.5},
           {9, 33},
           {10, 35.5},
           {12, 34.5},
           {13, 36},
           {14.5, 35},
           {15.5, 37},
           {16.5, 37.5},
           {16.5, 39.5}},
          Wall, Outline);
    Block(p, 5, 35, 1, 2, WallShade);
    Block(p, 7, 35, 2, 2, Outline);
    Block(p, 12, 37, 2, 2, Outline);
    FramedBlock(p, 1, 37, 3, 3, Rubble, Outline);
    FramedBlock(p, 16, 38, 3, 2, Rubble, Outline);
    Block(p, 9, 38, 2, 2, Rubble);
}

void Cottage(QPainter& p) {
    FramedBlock(p, 4, 33, 12, 7, Wall, Outline);
    Block(p, 14, 34, 1, 5, WallShade);
    Shape(p, {{2.5, 33.5}, {10, 28.5}, {17.5, 33.5}}, Roof, Outline);
    Window(p, 6, 35, 2, 2);
    Window(p, 12, 35, 2, 2);
    Block(p, 9, 36, 2, 4, Door);
}

void House(QPainter& p) {
    FramedBlock(p, 13, 23, 3, 6, RoofShade, Outline); // chimney
    FramedBlock(p, 3, 31, 14, 9, Wall, Outline);
    Block(p, 15, 32, 1, 7, WallShade);
    Shape(p, {{1.5, 31.5}, {6, 25.5}, {14, 25.5}, {18.5, 31.5}}, Roof, Outline);
    Block(p, 7, 28, 6, 1, RoofShade);
    Window(p, 5, 33, 3, 3);
    Window(p, 12, 33, 3, 3);
    Block(p, 9, 35, 2, 5, Door);
}

void Block3(QPainter& p) {
    Aerial(p, 14.5, 9.0, 14.0);
    FramedBlock(p, 3, 16, 14, 24, Wall, Outline);
    Block(p, 15, 17, 1, 22, WallShade);
    FramedBlock(p, 2, 14, 16, 3, FlatRoof, Outline);
    const bool lit[3][3] = {{true, false, true}, {true, true, false}, {false, true, true}};
    for (int storey = 0; storey < 3; ++storey)
        for (int column = 0; column < 3; ++column)
            if (!(storey == 2 && column == 1))
                Window(p, 5 + 4 * column, 19 + 7 * storey, 2, 3, lit[storey][column]);
    Block(p, 9, 35, 2, 5, Door);
}

void Tower(QPainter& p) {
    Aerial(p, 6.5, 1.0, 6.0);
    Aerial(p, 13.5, 2.5, 6.0);
    FramedBlock(p, 4, 6, 12, 34, Frame, Outline);
    Block(p, 5, 7, 10, 32, Wall);
    // The grey frame: a band at every floor.
    for (int floor = 0; floor < 7; ++floor) Block(p, 5, 10 + 4 * floor, 10, 1, Frame);
    Block(p, 14, 7, 1, 32, WallShade);
    for (int floor = 0; floor < 7; ++floor)
        for (int column = 0; column < 3; ++column)
            Window(p, 6 + 3 * column, 7 + 4 * floor, 2, 2, (floor * 3 + column) % 5 != 2);
    Block(p, 9, 36, 2, 4, Door);
}

} // namespace

QImage PaintCityIcon(int level, int scale) {
    SpriteCanvas canvas(20, 40, scale);
    QPainter& p = canvas.Painter();
    switch (level) {
    case 0:
        Ruin(p);
        break;
    case 1:
        Cottage(p);
        break;
    case 2:
        House(p);
        break;
    case 3:
        Block3(p);
        break;
    default:
        Tower(p);
        break;
    }
    return canvas.Finish();
}
