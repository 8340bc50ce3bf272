#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

namespace {

const QColor Wall(208, 194, 76);
const QColor WallShade(164, 150, 50);
const QColor Mortar(176, 160, 60);
const QColor Outline(46, 40, 14);
const QColor Lit(255, 236, 84);
const QColor LitGlow(255, 248, 170);
const QColor Unlit(112, 100, 40);
const QColor Roof(156, 156, 162);
const QColor RoofShade(108, 108, 116);
const QColor FlatRoof(62, 60, 54);
const QColor Frame(150, 150, 156);
const QColor FrameLight(186, 186, 192);
const QColor Door(96, 62, 28);
const QColor Soot(34, 26, 18);
const QColor Charred(70, 52, 30);
const QColor Stone(150, 138, 104);
const QColor StoneLight(184, 172, 134);
const QColor StoneDark(104, 94, 66);

// A window with, where the drawing has room for it, its frame, its cross bar and a pane of
// brighter light.
void Window(QPainter& p, double x, double y, double w, double h, bool lit = true) {
    Block(p, x, y, w, h, lit ? Lit : Unlit);
    if (!HasFineDetail(p)) return;
    const double d = DevicePixel(p);
    if (lit) Block(p, x, y, w / 2, h / 2, LitGlow);
    Block(p, x + w / 2 - d / 2, y, d, h, Outline);
    Block(p, x, y + h / 2 - d / 2, w, d, Outline);
    Block(p, x - d, y + h, w + 2 * d, d, WallShade); // the sill
}

// Courses of bricks or blocks: fine mortar lines, only where they can be drawn.
void Courses(QPainter& p, double x, double y, double w, double h, double every,
             const QColor& mortar) {
    if (!HasFineDetail(p)) return;
    const double d = DevicePixel(p);
    int row = 0;
    for (double line = y + every; line < y + h; line += every, ++row) {
        Block(p, x, line, w, d, mortar);
        for (double joint = x + (row % 2 ? 1.0 : 2.0); joint < x + w; joint += 3.0)
            Block(p, joint, line - every + d, d, every - d, mortar);
    }
}

// A roof aerial: a mast with a pair of rods splayed at its top, hair-thin where it can be.
void Aerial(QPainter& p, double x, double top, double foot) {
    const double d = DevicePixel(p);
    Block(p, x - 0.5, top + 1.0, 1.0 <= d ? 1.0 : d, foot - top - 1.0, Outline);
    if (HasFineDetail(p)) {
        PixelLine(p, x - 0.5, top + 2.0, x - 2.5, top, Outline);
        PixelLine(p, x - 0.5, top + 2.0, x + 1.5, top, Outline);
        PixelLine(p, x - 2.0, top + 3.5, x + 1.0, top + 3.5, Outline); // a cross rod
    } else {
        Stroke(p, {x, top + 2.0}, {x - 1.5, top}, Outline, 0.9);
        Stroke(p, {x, top + 2.0}, {x + 1.5, top}, Outline, 0.9);
    }
}

// A stub of broken wall, one column at a time from `left`: each column's broken top is in
// `tops`; the top is charred black, the rest olive stone with its dark outline.
void WallStub(QPainter& p, double left, std::initializer_list<double> tops) {
    const double d = DevicePixel(p);
    double x = left;
    const double last = left + static_cast<double>(tops.size()) - 1;
    for (double top : tops) {
        const bool edge = x == left || x == last;
        Block(p, x, top, 1, 40 - top, edge ? Outline : Wall);
        Block(p, x, top, 1, 1, Outline);
        if (!edge) Block(p, x, top + 1, 1, 1.5, Soot);
        if (!edge && HasFineDetail(p)) {
            // Ragged burnt edge and a streak of soot running down.
            Block(p, x, top + 2.5, d, 1.0 + 0.5 * std::fmod(x * 3.0, 3.0), Charred);
            Block(p, x + d, top - d, d, d, Outline);
        }
        x += 1;
    }
}

// The ruin: two stubs of broken wall with charred tops, and a heap of rubble between them.
void Ruin(QPainter& p) {
    const double d = DevicePixel(p);
    WallStub(p, 2, {33, 31, 32, 33.5, 32.5, 35});
    Block(p, 6, 34, 1, 5, WallShade);
    WallStub(p, 13, {35, 33, 34.5, 33.5, 36});
    Block(p, 14, 36.5, 1.5, 1.5, Soot); // a window gap burnt out
    if (HasFineDetail(p)) {
        Courses(p, 3, 34, 3, 5.5, 1.5, Mortar);
        Courses(p, 14, 35.5, 3, 4, 1.5, Mortar);
    }
    // The rubble heap in front: a mound of broken stone, lit from the upper left.
    Shape(p, {{5.5, 40}, {7, 37.5}, {9, 35.5}, {11.5, 36}, {13.5, 38}, {15.5, 40}}, Stone, Outline);
    Block(p, 8, 37, 2, 1, StoneLight);
    Block(p, 9, 36.5, 2, 1, StoneLight);
    Block(p, 11, 38, 2, 1, StoneDark);
    Block(p, 8, 39, 1, 1, StoneDark);
    Block(p, 10, 38, 1, 1, Charred);
    // A fallen block and a burnt beam end.
    FramedBlock(p, 1, 38, 2, 2, Stone, Outline);
    Block(p, 17, 39, 3, 1, Charred);
    Block(p, 19, 38, 1, 1, Soot);
    if (!HasFineDetail(p)) return;
    // Single stones in the heap.
    for (const QPointF& stone : {QPointF(8.5, 38.5), QPointF(10, 37), QPointF(11.5, 37),
                                 QPointF(12.5, 38.5), QPointF(7, 39), QPointF(10.5, 39.5)})
        Block(p, stone.x(), stone.y(), 1, d, StoneDark);
    Block(p, 8.5, 36.5, 1.5, d, StoneLight);
    Block(p, 17, 38.5, 2, d, Soot);
}

void Cottage(QPainter& p) {
    FramedBlock(p, 4, 33, 12, 7, Wall, Outline);
    Courses(p, 5, 33, 10, 6, 1.5, Mortar);
    Block(p, 14, 34, 1, 5, WallShade);
    Shape(p, {{2.5, 33.5}, {10, 28.5}, {17.5, 33.5}}, Roof, Outline);
    if (HasFineDetail(p)) // rows of roof tiles
        for (double y = 30.5; y < 33.5; y += 1.0) {
            const double half = (y - 28.5) * 7.5 / 5.0 - 0.5;
            Block(p, 10 - half, y, 2 * half, DevicePixel(p), RoofShade);
        }
    Window(p, 6, 35, 2, 2);
    Window(p, 12, 35, 2, 2);
    Block(p, 9, 36, 2, 4, Door);
    if (HasFineDetail(p)) Block(p, 10.5, 38, 0.5, 0.5, Lit); // the door handle
}

void House(QPainter& p) {
    FramedBlock(p, 13, 23, 3, 6, RoofShade, Outline); // chimney
    Courses(p, 14, 23, 1, 5, 1.0, Outline);
    FramedBlock(p, 3, 31, 14, 9, Wall, Outline);
    Courses(p, 4, 31, 12, 8, 1.5, Mortar);
    Block(p, 15, 32, 1, 7, WallShade);
    Shape(p, {{1.5, 31.5}, {6, 25.5}, {14, 25.5}, {18.5, 31.5}}, Roof, Outline);
    Block(p, 7, 28, 6, 1, RoofShade);
    if (HasFineDetail(p))
        for (double y = 27.0; y < 31.0; y += 1.0) {
            const double half = 4.0 + (y - 25.5) * 4.5 / 6.0 - 0.5;
            Block(p, 10 - half, y, 2 * half, DevicePixel(p), RoofShade);
        }
    Window(p, 5, 33, 3, 3);
    Window(p, 12, 33, 3, 3);
    Block(p, 9, 35, 2, 5, Door);
    if (HasFineDetail(p)) Block(p, 10.5, 37.5, 0.5, 0.5, Lit);
}

void Block3(QPainter& p) {
    Aerial(p, 14.5, 9.0, 14.0);
    FramedBlock(p, 3, 16, 14, 24, Wall, Outline);
    Courses(p, 4, 17, 12, 22, 2.0, Mortar);
    Block(p, 15, 17, 1, 22, WallShade);
    FramedBlock(p, 2, 14, 16, 3, FlatRoof, Outline);
    if (HasFineDetail(p)) Block(p, 3, 15, 14, DevicePixel(p), Frame); // the parapet's edge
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
    for (int floor = 0; floor < 7; ++floor) {
        Block(p, 5, 10 + 4 * floor, 10, 1, Frame);
        if (HasFineDetail(p)) Block(p, 5, 10 + 4 * floor, 10, DevicePixel(p), FrameLight);
    }
    Block(p, 14, 7, 1, 32, WallShade);
    for (int floor = 0; floor < 7; ++floor)
        for (int column = 0; column < 3; ++column)
            Window(p, 6 + 3 * column, 7 + 4 * floor, 2, 2, (floor * 3 + column) % 5 != 2);
    Block(p, 9, 36, 2, 4, Door);
    if (HasFineDetail(p)) {
        // The frame's posts between the windows.
        for (double x : {8.25, 11.25}) Block(p, x, 7, DevicePixel(p), 30, Frame);
        Block(p, 9, 36, 2, DevicePixel(p), Frame);
    }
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
