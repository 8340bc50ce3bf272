#include "assets/pictures/ApplicationIconSizes.h"
#include "assets/pictures/PicturePainters.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <set>

namespace {

int ColourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return static_cast<int>(colours.size());
}

// Share of pixels that differ from the same pixel of `other`.
double DifferentShare(const QImage& image, const QImage& other) {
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
        EXPECT_EQ(compiled.convertToFormat(QImage::Format_RGB32),
                  PaintApplicationIcon(pixels).convertToFormat(QImage::Format_RGB32))
            << pixels << " px";
        EXPECT_GE(ColourCount(compiled), 8) << "sea, ice and six islands at " << pixels << " px";
    }
}

TEST(ApplicationIcon, LargerSizesAreDrawnNotScaledUp) {
    const QImage small = PaintApplicationIcon(32);
    for (int pixels : {64, 128, 256}) {
        const QImage large = PaintApplicationIcon(pixels);
        const QImage scaledUp =
            small.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Smooth edges bring in-between colours that a blown-up small icon lacks...
        EXPECT_GT(ColourCount(large), 2 * ColourCount(scaledUp)) << pixels << " px";
        // ...and the outlines follow the shapes, not the small icon's pixel steps.
        EXPECT_GT(DifferentShare(large, scaledUp), 0.02) << pixels << " px";
    }
}

TEST(ApplicationIcon, AtThirtyTwoPixelsShowsTheWindowIconsShapes) {
    const QImage window = PaintWindowIcon(1).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = PaintApplicationIcon(32);
    EXPECT_EQ(DifferentShare(window, drawn), 0.0);
}

} // namespace
