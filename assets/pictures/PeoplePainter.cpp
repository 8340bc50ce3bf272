/*
 * Paints two identical cheering figures side by side from a character grid, one unit block for
 * each letter. Where the canvas has room for fine detail, Figure then lays thinner marks over
 * those blocks, so the grid must be drawn first.
 */
#include "assets/pictures/PicturePainters.h"
#include "assets/pictures/SpriteCanvas.h"
#include "assets/pictures/SpriteShapes.h"

#include <string_view>

namespace {

const QColor Outline(14, 60, 18);
const QColor Green(60, 190, 60);
const QColor GreenLight(140, 230, 120);
const QColor GreenDark(34, 130, 40);
const QColor Face(236, 196, 150);

// One figure cheering with its arms spread, pixel by pixel: 'o' outline, 'h' head, 'b' body,
// 'l' arms and legs.
constexpr std::string_view FigureRows[] = {
    "....ooo....", "...ohhho...", ".o.ohhho.o.", "olo.ooo.olo", ".olobbbolo.",
    "..olbbblo..", "...obbbo...", "...obbbo...", "...obbbo...", "...olool...",
    "..olo.olo..", "..olo.olo..", ".olo...olo.", ".oo.....oo.",
};

void Figure(QPainter& p, int left) {
    for (int row = 0; row < static_cast<int>(std::size(FigureRows)); ++row)
        for (int column = 0; column < static_cast<int>(FigureRows[row].size()); ++column) {
            QColor colour;
            switch (FigureRows[row][static_cast<std::size_t>(column)]) {
            case 'o':
                colour = Outline;
                break;
            case 'h':
                colour = Face;
                break;
            case 'b':
                colour = Green;
                break;
            case 'l':
                colour = GreenLight;
                break;
            default:
                // This continues the column loop, not the switch, so a dot in the grid leaves the
                // canvas as it was.
                continue;
            }
            Block(p, left + column, row, 1, 1, colour);
        }
    if (!HasFineDetail(p)) return;
    const double d = DevicePixel(p);
    // Half of the grid's 11 columns; the body spans 1.5 units to either side, which the strips and
    // the belt below rely on.
    const double x = left + 5.5; // the figure's middle
    // Eyes, hair, a lit side and a shaded side, a belt, hands and shoes.
    Block(p, x - 1.5, 1, 3, d, GreenDark);
    Block(p, x - 1, 2, d, d, Outline);
    Block(p, x + 0.5, 2, d, d, Outline);
    Block(p, x - 1.5, 4, d, 5, GreenLight);
    Block(p, x + 1.5 - d, 4, d, 5, GreenDark);
    // Painted after the side strips, so the belt runs unbroken across them.
    Block(p, x - 1.5, 7, 3, d, Outline);
    Block(p, x - 0.5, 7, 1, d, QColor(220, 200, 80)); // the buckle
    Block(p, left + 0.5, 3, d, d, Face);
    Block(p, left + 10, 3, d, d, Face);
    Block(p, left + 1, 13, 1.5, d, GreenDark);
    Block(p, left + 8.5, 13, 1.5, d, GreenDark);
}

} // namespace

QImage PaintPeople(int scale) {
    SpriteCanvas canvas(24, 14, scale);
    QPainter& p = canvas.Painter();
    // Each figure is 11 units wide, so these offsets leave a gap of 2 and end exactly at the
    // canvas width of 24.
    for (int left : {0, 13}) Figure(p, left);
    return canvas.Finish();
}
