/*
 * Installs the build with cmake --install into a temporary prefix, then tests the icon files found
 * there under share/icons/hicolor. The install runs once for the suite; SetUp fails each test if
 * it did not succeed, and the tree is removed after the last one. The tests look up the PNGs by
 * size folder and derive the SVG's name from the 256 px PNG, so no icon name is written here.
 * xmllint and rsvg-convert run as separate processes through RunTool.
 */
#include "assets/pictures/ApplicationIconSizes.h"
#include "tests/assets/IconRendering.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The installed tree of this build, put once into a fresh prefix.
class InstalledIcon : public testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = std::make_unique<QTemporaryDir>();
        QString errors;
        // The order matters: the install runs only if the temporary folder could be made. --prefix
        // overrides the prefix configured in the build. A failure is only recorded here, and SetUp
        // turns it into a test failure.
        installed_ = prefix_->isValid() &&
                     RunTool(QStringLiteral(DRAVMOOR_CMAKE_COMMAND),
                             {QStringLiteral("--install"), QStringLiteral(DRAVMOOR_BUILD_DIR),
                              QStringLiteral("--prefix"), prefix_->path()},
                             &errors) == 0;
        // `errors` stays empty when the folder was invalid or the tool did not start or finish, as
        // RunTool then returns before filling it.
        if (!installed_) std::fprintf(stderr, "cmake --install failed: %s\n", qPrintable(errors));
    }
    // Destroying the QTemporaryDir deletes the installed tree, so no path from PngOf may be used
    // after this.
    static void TearDownTestSuite() { prefix_.reset(); }

    // A fatal failure in SetUp makes gtest skip the test's body, so the tests can take a complete
    // install for granted.
    void SetUp() override { ASSERT_TRUE(installed_); }

    static QDir Apps(const QString& size) {
        return QDir(prefix_->filePath(QStringLiteral("share/icons/hicolor/%1/apps").arg(size)));
    }
    // arg() replaces both %1 marks with the one number: 256 gives "256x256".
    static QDir Apps(int pixels) { return Apps(QStringLiteral("%1x%1").arg(pixels)); }

    // The one PNG of a size folder; empty when there is none or more than one.
    static QString PngOf(int pixels) {
        // A size folder that does not exist lists no entries, so it ends in the empty result too.
        const QStringList pngs = Apps(pixels).entryList({QStringLiteral("*.png")}, QDir::Files);
        return pngs.size() == 1 ? Apps(pixels).filePath(pngs.front()) : QString();
    }

    static std::unique_ptr<QTemporaryDir> prefix_;
    static bool installed_;
};

std::unique_ptr<QTemporaryDir> InstalledIcon::prefix_;
bool InstalledIcon::installed_ = false;

// What the rendered SVG may differ from the 256 px PNG by: the antialiased edges of librsvg and
// of Qt's painter. Leaving the corners opaque or mirroring the drawing lies far above it.
constexpr double SameDesignBound = 1.5;

TEST_F(InstalledIcon, EveryPngSizeHasTransparentCornersAndAnOpaqueMiddle) {
    // An empty path has an empty base name, so the next line also catches a missing 256 px file.
    // completeBaseName cuts only the last suffix: "a.b.png" gives "a.b".
    const QString name = QFileInfo(PngOf(256)).completeBaseName();
    ASSERT_FALSE(name.isEmpty()) << "one 256 px icon";
    for (int pixels : ApplicationIconSizes) {
        const QString file = PngOf(pixels);
        ASSERT_FALSE(file.isEmpty()) << "one icon at " << pixels << " px";
        EXPECT_EQ(QFileInfo(file).completeBaseName(), name) << pixels << " px";
        const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels)) << file.toStdString();
        const int last = pixels - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0)
                << pixels << " px at " << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(pixels / 2, pixels / 2)), 255) << pixels << " px";
    }
}

TEST_F(InstalledIcon, ScalableSvgIsValidAndNamedAsThePngs) {
    const QString name = QFileInfo(PngOf(256)).completeBaseName();
    ASSERT_FALSE(name.isEmpty());
    const QString svg = Apps(QStringLiteral("scalable")).filePath(name + QStringLiteral(".svg"));
    ASSERT_TRUE(QFileInfo(svg).isFile()) << svg.toStdString();
    // Together with the isFile check above, a count of one means that the SVG is the only file in
    // the folder.
    EXPECT_EQ(Apps(QStringLiteral("scalable")).entryList(QDir::Files).size(), 1);
    QString errors;
    // --noout keeps xmllint from printing the document; exit code 0 means that it parsed as XML.
    EXPECT_EQ(RunTool(QStringLiteral(DRAVMOOR_XMLLINT), {QStringLiteral("--noout"), svg}, &errors),
              0)
        << errors.toStdString();
}

TEST_F(InstalledIcon, SvgRendersCloseToThe256PxPng) {
    const QString png = PngOf(256);
    ASSERT_FALSE(png.isEmpty());
    const QString svg = Apps(QStringLiteral("scalable"))
                            .filePath(QFileInfo(png).completeBaseName() + QStringLiteral(".svg"));
    // The rendering goes to the top of the prefix, outside the icon folders, so it cannot upset
    // the file counts of the other tests. If rendering fails, the null image does not pass the
    // size check below, which MeanDifference relies on.
    const QImage rendered = RenderSvg(svg, prefix_->filePath(QStringLiteral("rendered.png")), 256);
    ASSERT_EQ(rendered.size(), QSize(256, 256)) << "rsvg-convert renders " << svg.toStdString();
    const QImage drawn(png);
    const double difference = MeanDifference(rendered, drawn);
    std::printf("installed SVG at 256 px against the 256 px PNG: %.3f levels\n", difference);
    EXPECT_LT(difference, SameDesignBound);

    // The measure tells a wrong design apart: the old light-grey corners, and the mirror image.
    QImage greyCorners(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    // Where the rendering is fully transparent, this grey differs by (255 + 196 + 202 + 212) / 4,
    // about 216 levels. Some 910 such pixels out of 65536 are enough to pass the 3.0 levels asked
    // for below.
    greyCorners.fill(qRgb(196, 202, 212));
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before greyCorners is copied into the list below.
    QPainter(&greyCorners).drawImage(0, 0, drawn);
    const QImage mirrored = drawn.mirrored(true, false);
    for (const QImage& wrong : {greyCorners, mirrored}) {
        const double apart = MeanDifference(rendered, wrong);
        std::printf("against a wrong design: %.3f levels\n", apart);
        // Twice the bound, 3.0 levels, keeps a gap between what passes as the same design and what
        // counts as a wrong one.
        EXPECT_GT(apart, 2 * SameDesignBound);
    }
}

} // namespace
