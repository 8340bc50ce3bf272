#include "assets/pictures/PicturePainters.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The painters letter their pictures with installed fonts, which needs a GUI application.
class GuiApplication : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "picture_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] testing::Environment* const Application =
    testing::AddGlobalTestEnvironment(new GuiApplication);

bool IsWhite(QRgb c) {
    return (c & 0xFFFFFF) == 0xFFFFFF;
}

// Rows from the bottom edge up to the highest drawn pixel.
int DrawnHeight(const QImage& sprite) {
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (!IsWhite(sprite.pixel(x, y))) return sprite.height() - y;
    return 0;
}

bool StandsOnBottomEdge(const QImage& sprite) {
    for (int x = 0; x < sprite.width(); ++x)
        if (!IsWhite(sprite.pixel(x, sprite.height() - 1))) return true;
    return false;
}

struct Height {
    PictureId id;
    int described; // pixels, "about" in the description
};

// The buildings, the activity pictures and the fire, each about as high as described,
// aerials and sparks included.
const Height Heights[] = {
    {PictureId::Hus0, 8},  {PictureId::Hus1, 12},   {PictureId::Hus2, 16},
    {PictureId::Hus3, 28}, {PictureId::Hus4, 38},   {PictureId::Fabrik, 27},
    {PictureId::Ramp, 30}, {PictureId::Antenn, 30}, {PictureId::Eld, 20},
};

TEST(PictureDrawing, BuildingsAndMarkersStandOnTheBottomEdgeAtTheirHeights) {
    for (const Height& h : Heights) {
        for (int scale : {1, 2}) {
            const QImage sprite = PaintPicture(h.id, scale);
            const std::string name(Info(h.id).name);
            EXPECT_TRUE(StandsOnBottomEdge(sprite)) << name << " at scale " << scale;
            EXPECT_NEAR(DrawnHeight(sprite), h.described * scale, 3 * scale)
                << name << " at scale " << scale;
        }
    }
}

TEST(PictureDrawing, CityIconsGrowWithTheirLevel) {
    int previous = 0;
    for (PictureId level :
         {PictureId::Hus0, PictureId::Hus1, PictureId::Hus2, PictureId::Hus3, PictureId::Hus4}) {
        const int height = DrawnHeight(PaintPicture(level, 1));
        EXPECT_GT(height, previous) << Info(level).name;
        previous = height;
    }
}

// Pixels of the sky above the hill that something stands in front of. The left edge of every
// view is open sky, so each row's sky colour can be read there.
int SkyCovered(const QImage& view, int tolerance) {
    int covered = 0;
    for (int y = 0; y < 46; ++y) {
        const QRgb sky = view.pixel(2, y);
        for (int x = 0; x < view.width(); ++x) {
            const QRgb c = view.pixel(x, y);
            const int difference = std::abs(qRed(c) - qRed(sky)) +
                                   std::abs(qGreen(c) - qGreen(sky)) +
                                   std::abs(qBlue(c) - qBlue(sky));
            covered += difference > tolerance ? 1 : 0;
        }
    }
    return covered;
}

TEST(PictureDrawing, CityViewsThinOutFromStageToStage) {
    int previous = 383 * 46;
    for (PictureId stage :
         {PictureId::City1, PictureId::City2, PictureId::City3, PictureId::City4}) {
        const int covered = SkyCovered(PaintPicture(stage, 1), 12);
        EXPECT_LT(covered, previous) << Info(stage).name;
        EXPECT_GT(covered, 0) << Info(stage).name;
        previous = covered;
    }
    // The last stage holds only faint smoke: nothing stands out from the sky.
    EXPECT_EQ(SkyCovered(PaintPicture(PictureId::City5, 1), 90), 0);
}

TEST(PictureDrawing, RepaintingGivesTheCompiledPicturesBitForBit) {
    // The resources were drawn by another process at build time.
    for (PictureId id : {PictureId::Map, PictureId::FlagMordi, PictureId::Hus4, PictureId::City2,
                         PictureId::WindowIcon}) {
        for (int scale : {1, 2}) {
            const QString name = QString::fromUtf8(Info(id).name.data(), Info(id).name.size());
            const QImage compiled(
                QStringLiteral(":/pictures/") + name +
                (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
            const QImage fresh = PaintPicture(id, scale);
            EXPECT_EQ(fresh.convertToFormat(QImage::Format_RGB32),
                      compiled.convertToFormat(QImage::Format_RGB32))
                << Info(id).name << " at scale " << scale;
        }
    }
}

} // namespace
