#include "assets/pictures/ShapesSvg.h"

#include "assets/pictures/PicturePainters.h"
#include "tests/assets/IconRendering.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr int Pixels = 128;

QImage Paint(const std::vector<FilledShape>& shapes, int units) {
    QImage image(Pixels, Pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(static_cast<double>(Pixels) / units, static_cast<double>(Pixels) / units);
    p.setPen(Qt::NoPen);
    for (const FilledShape& shape : shapes) {
        p.setBrush(QColor(shape.colour));
        p.drawPath(shape.path);
    }
    return image;
}

class ShapesSvgTest : public testing::Test {
protected:
    QImage Rendered(const QByteArray& svg, int pixels) {
        const QString file = dir_.filePath(QStringLiteral("shapes.svg"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(svg) != svg.size()) return {};
        out.close();
        return RenderSvg(file, dir_.filePath(QStringLiteral("shapes.png")), pixels);
    }
    QTemporaryDir dir_;
};

// A ring (a hole by the even-odd rule), two overlapping squares that wind the same way (no
// hole by the non-zero rule), a curved shape and a triangle over them, on a transparent field.
std::vector<FilledShape> Fixture() {
    QPainterPath ring;
    ring.addEllipse(QRectF(2, 2, 14, 14));
    ring.addEllipse(QRectF(6, 6, 6, 6));
    QPainterPath squares;
    squares.setFillRule(Qt::WindingFill);
    squares.addRect(QRectF(18, 2, 8, 8));
    squares.addRect(QRectF(22, 6, 8, 8));
    QPainterPath curve;
    curve.moveTo(4, 30);
    curve.cubicTo(4, 18, 28, 30, 28, 18);
    curve.lineTo(28, 30);
    curve.closeSubpath();
    QPainterPath triangle;
    triangle.moveTo(10, 14);
    triangle.lineTo(22, 26);
    triangle.lineTo(10, 26);
    return {{ring, qRgb(200, 40, 40)},
            {squares, qRgb(30, 160, 60)},
            {curve, qRgb(40, 60, 200)},
            {triangle, qRgb(240, 220, 30)}};
}

// A good rendering differs from the painter's only along antialiased edges.
constexpr double SameDrawingBound = 1.5;

TEST_F(ShapesSvgTest, RendersAsThePainterFillsTheSameShapes) {
    ASSERT_TRUE(dir_.isValid());
    const std::vector<FilledShape> shapes = Fixture();
    const QImage rendered = Rendered(ShapesAsSvg(shapes, 32, Pixels), Pixels);
    ASSERT_FALSE(rendered.isNull()) << "rsvg-convert failed on the written document";
    ASSERT_EQ(rendered.size(), QSize(Pixels, Pixels));
    const QImage painted = Paint(shapes, 32);
    const double difference = MeanDifference(rendered, painted);
    std::printf("mean difference of the rendered fixture and the painted one: %.3f levels\n",
                difference);
    EXPECT_LT(difference, SameDrawingBound);
    // The hole of the ring and the overlap of the squares are what the fill rules decide.
    const int s = Pixels / 32;
    EXPECT_EQ(qAlpha(rendered.pixel(9 * s, 9 * s)), 0) << "the ring's hole";
    EXPECT_EQ(qAlpha(rendered.pixel(24 * s, 8 * s)), 255) << "the squares' overlap";
    EXPECT_EQ(qAlpha(rendered.pixel(26 * s, 29 * s)), 255) << "inside the curved shape";
    EXPECT_EQ(qAlpha(rendered.pixel(16 * s, 14 * s)), 0) << "above the curve";
}

// The measure that the icon's check relies on tells a different drawing apart: swapping the
// fill rules, or leaving out one shape, moves it far beyond the bound.
TEST_F(ShapesSvgTest, ADifferentDrawingExceedsTheBound) {
    ASSERT_TRUE(dir_.isValid());
    std::vector<FilledShape> swapped = Fixture();
    swapped[0].path.setFillRule(Qt::WindingFill);
    swapped[1].path.setFillRule(Qt::OddEvenFill);
    std::vector<FilledShape> fewer = Fixture();
    fewer.pop_back();
    const QImage painted = Paint(Fixture(), 32);
    for (const auto& other : {swapped, fewer}) {
        const QImage rendered = Rendered(ShapesAsSvg(other, 32, Pixels), Pixels);
        ASSERT_EQ(rendered.size(), QSize(Pixels, Pixels));
        const double difference = MeanDifference(rendered, painted);
        std::printf("mean difference of a different drawing: %.3f levels\n", difference);
        EXPECT_GT(difference, 2 * SameDrawingBound);
    }
}

TEST_F(ShapesSvgTest, TheIconRendersCloseToItsLargestPng) {
    ASSERT_TRUE(dir_.isValid());
    const QImage rendered = Rendered(ApplicationIconSvg(), 256);
    ASSERT_EQ(rendered.size(), QSize(256, 256));
    const double difference = MeanDifference(rendered, PaintApplicationIcon(256));
    std::printf("mean difference of the rendered SVG and the 256 px icon: %.3f levels\n",
                difference);
    EXPECT_LT(difference, SameDrawingBound);
}

} // namespace
