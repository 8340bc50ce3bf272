/*
 * Tests the application icon in two forms: the PNG resources under :/pictures/ and the image that
 * PaintApplicationIcon draws on the spot. The first two tests load each size in
 * ApplicationIconSizes, and compare it with a fresh painting or probe its alpha at corners, edges
 * and middle. The last two need no resource: they show that large sizes carry detail of their own,
 * and that the 32-pixel icon matches the window picture except for the ice. The two helpers
 * compare colours without alpha, so transparency is tested apart, through qAlpha.
 */
#include "assets/pictures/ApplicationIconSizes.h"
#include "assets/pictures/IconShapes.h"
#include "assets/pictures/PicturePainters.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <set>

namespace {

int ColourCount(const QImage& image) {
    // The mask drops the alpha byte, so pixels that differ in alpha alone count as one colour.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return static_cast<int>(colours.size());
}

// Share of pixels that differ from the same pixel of `other`.
double DifferentShare(const QImage& image, const QImage& other) {
    // Needs a non-empty `image`, because its area is the divisor, and an `other` at least as
    // large. At 64 px the bound of 0.02 used below takes 82 of the 4096 pixels.
    int differ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differ += (image.pixel(x, y) & 0xFFFFFF) != (other.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    return static_cast<double>(differ) / (image.width() * image.height());
}

TEST(ApplicationIcon, CompiledAtEverySizeAsDrawnForThatSize) {
    for (int pixels : ApplicationIconSizes) {
        const QImage compiled(QStringLiteral(":/pictures/icon-%1.png").arg(pixels));
        ASSERT_FALSE(compiled.isNull()) << pixels << " px";
        EXPECT_EQ(compiled.size(), QSize(pixels, pixels));
        // QImage's == treats images of different formats as unequal, and a loaded PNG need not
        // have the painter's format, so both are converted first.
        EXPECT_EQ(compiled.convertToFormat(QImage::Format_ARGB32),
                  PaintApplicationIcon(pixels).convertToFormat(QImage::Format_ARGB32))
            << pixels << " px";
        EXPECT_GE(ColourCount(compiled), 8) << "sea, ice and six islands at " << pixels << " px";
    }
}

TEST(ApplicationIcon, CornersAreTransparentAndTheMiddleOpaqueAtEverySize) {
    for (int pixels : ApplicationIconSizes) {
        const QImage icon = QImage(QStringLiteral(":/pictures/icon-%1.png").arg(pixels))
                                .convertToFormat(QImage::Format_ARGB32);
        // A missing resource stays a null image through the conversion and has size 0 x 0, so this
        // also stops the test before a pixel is read from it.
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        const int last = pixels - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0)
                << pixels << " px at " << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(pixels / 2, pixels / 2)), 255) << pixels << " px";
        // The sea fills the square between the cut corners: the middle of each edge is opaque.
        for (QPoint edge : {QPoint(pixels / 2, 0), QPoint(0, pixels / 2), QPoint(last, pixels / 2),
                            QPoint(pixels / 2, last)})
            EXPECT_EQ(qAlpha(icon.pixel(edge)), 255)
                << pixels << " px at " << edge.x() << "," << edge.y();
    }
}

TEST(ApplicationIcon, LargerSizesAreDrawnNotScaledUp) {
    const QImage small = PaintApplicationIcon(32);
    for (int pixels : {64, 128, 256}) {
        const QImage large = PaintApplicationIcon(pixels);
        // The fast transformation repeats pixels and blends none, so at 2, 4 and 8 times the size
        // scaledUp has just the colours of `small`. Smooth scaling would add in-between colours
        // and spoil the count below.
        const QImage scaledUp =
            small.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Smooth edges bring in-between colours that a blown-up small icon lacks...
        EXPECT_GT(ColourCount(large), 2 * ColourCount(scaledUp)) << pixels << " px";
        // ...and the outlines follow the shapes, not the small icon's pixel steps.
        EXPECT_GT(DifferentShare(large, scaledUp), 0.02) << pixels << " px";
    }
}

// The window picture keeps the map's grey ice in its corners; the application icon is the same
// drawing with exactly that ice left out.
TEST(ApplicationIcon, AtThirtyTwoPixelsShowsTheWindowIconsShapes) {
    const QList<QRgb> palette = IconPalette();
    // Masked like the pixels below, since the lookup compares whole values and a palette entry may
    // carry an alpha byte.
    const std::set<QRgb> ice{palette[2] & 0xFFFFFF, palette[3] & 0xFFFFFF};
    const QImage window = PaintWindowIcon(1).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = PaintApplicationIcon(32);
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb shown = window.pixel(x, y) & 0xFFFFFF;
            const QRgb icon = drawn.pixel(x, y);
            const bool underIce = ice.count(shown) == 1;
            EXPECT_EQ(qAlpha(icon) == 0, underIce) << "at " << x << "," << y;
            if (qAlpha(icon) == 0) {
                ++transparent;
            } else {
                // A half-transparent pixel would have a blended colour, so the test ends here
                // rather than go on to compare it.
                ASSERT_EQ(qAlpha(icon), 255) << "sharp edges at 32 px, at " << x << "," << y;
                EXPECT_EQ(icon & 0xFFFFFF, shown) << "at " << x << "," << y;
            }
        }
    // Cutting one pixel from each corner would give 4; more than 16 means over four pixels a
    // corner on average.
    EXPECT_GT(transparent, 4 * 4) << "each corner cut by more than a pixel";
}

} // namespace
