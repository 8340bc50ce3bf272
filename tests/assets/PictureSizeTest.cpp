/*
 * Checks the compiled picture resources against the picture catalogue, at their own size and at
 * twice that size. EveryPicture turns the catalogue into test parameters, and each PictureResource
 * test loads its picture afresh through Load, so the tests share no state. They cover size, white
 * background, likeness of the two scales and the extra detail of the larger one. Two plain tests
 * at the end look at the colours of the window icon and the black backdrop.
 */
#include "form/PictureCatalogue.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <set>

namespace {

// Scale 2 picks the "@2x" file and any other value the plain one. A resource that is missing gives
// a null image, which callers must rule out before they read pixels.
QImage Load(const PictureInfo& info, int scale) {
    const QString name = QString::fromUtf8(info.name.data(), info.name.size());
    return QImage(QStringLiteral(":/pictures/") + name +
                  (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
}

// Only exact white counts: an edge pixel of 0xFFFFFE is already part of the drawing. Alpha is
// ignored.
bool IsWhite(QRgb c) {
    return (c & 0xFFFFFF) == 0xFFFFFF;
}

// gtest uses the result in the test's name, so catalogue names must be unique and made of letters,
// digits and underscores only.
std::string CaseName(const testing::TestParamInfo<PictureId>& info) {
    return std::string(Info(info.param).name);
}

// A picture added to the catalogue gets all the PictureResource tests without a change here. None
// is left out because it stands for no picture to load.
std::vector<PictureId> EveryPicture() {
    std::vector<PictureId> ids;
    for (const PictureInfo& info : PictureCatalogue)
        if (info.id != PictureId::None) ids.push_back(info.id);
    return ids;
}

class PictureResource : public testing::TestWithParam<PictureId> {};

TEST_P(PictureResource, HasItsCatalogueSizeTimesTheScale) {
    const PictureInfo& info = Info(GetParam());
    for (int scale : {1, 2}) {
        const QImage image = Load(info, scale);
        ASSERT_FALSE(image.isNull()) << "missing resource at scale " << scale;
        // A 20 x 40 picture must load as 20 x 40 at scale 1 and as 40 x 80 at scale 2.
        EXPECT_EQ(image.width(), info.width * scale) << "scale " << scale;
        EXPECT_EQ(image.height(), info.height * scale) << "scale " << scale;
    }
}

// Takes a loaded image, since a null one has no bottom-left pixel. It uses only EXPECT, so one run
// reports each rule that a picture breaks.
void ExpectBackground(const PictureInfo& info, const QImage& image) {
    EXPECT_FALSE(image.hasAlphaChannel()) << "white, not an alpha channel, marks the background";
    const QRgb bottomLeft = image.pixel(0, image.height() - 1);
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) white += IsWhite(image.pixel(x, y)) ? 1 : 0;
    const int all = image.width() * image.height();
    if (info.transparent) {
        EXPECT_TRUE(IsWhite(bottomLeft)) << "the transparent colour is the bottom-left pixel";
        // For a 20 x 40 sprite `all` is 800, so at least 161 pixels must be white.
        EXPECT_GT(white, all / 5) << "a sprite leaves most of its background to the map";
        EXPECT_LT(white, all) << "nothing drawn";
    } else {
        // Only the hover frame is mostly white; the other opaque pictures show no white
        // background through which the map could be mistaken to show.
        if (info.id == PictureId::Mark) {
            EXPECT_TRUE(IsWhite(bottomLeft));
            EXPECT_LT(white, all);
        } else {
            // Of 800 pixels, at most 15 may be white, which leaves room for small white details.
            EXPECT_LT(white, all / 50);
        }
    }
}

TEST_P(PictureResource, SpritesAreDrawnOnWhiteAndOpaquePicturesFillTheirArea) {
    const PictureInfo& info = Info(GetParam());
    for (int scale : {1, 2}) {
        // The messages in ExpectBackground do not name the scale, so the trace adds it to them.
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const QImage image = Load(info, scale);
        ASSERT_FALSE(image.isNull());
        ExpectBackground(info, image);
    }
}

TEST_P(PictureResource, TwiceSizeIsTheSameDrawing) {
    const PictureInfo& info = Info(GetParam());
    // With both images in RGB32 only colours are compared. The loops read the large image up to
    // twice the small one's width and height, so they rely on the sizes that
    // HasItsCatalogueSizeTimesTheScale checks.
    const QImage small = Load(info, 1).convertToFormat(QImage::Format_RGB32);
    const QImage large = Load(info, 2).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(large.isNull());
    // Averaging each 2 x 2 block of the large drawing gives back the small one, up to the
    // finer edges that the large one can afford.
    double difference = 0.0;
    int shapeAgrees = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0, whites = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // Small pixel (3, 5) is matched with the large pixels (6, 10), (7, 10), (6,
                    // 11) and (7, 11).
                    const QRgb c = large.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    whites += IsWhite(c) ? 1 : 0;
                }
            const QRgb s = small.pixel(x, y);
            // The integer division rounds down, so a channel sum of 1018 gives 254; this adds less
            // than one level per channel.
            difference += std::abs(r / 4 - qRed(s)) + std::abs(g / 4 - qGreen(s)) +
                          std::abs(b / 4 - qBlue(s));
            // A block that is half white counts as white. Block and small pixel agree when both
            // are white or both are drawn.
            shapeAgrees += (whites >= 2) == IsWhite(s) ? 1 : 0;
        }
    }
    const int all = small.width() * small.height();
    EXPECT_LT(difference / (3.0 * all), 24.0) << "mean difference per channel";
    if (info.transparent) {
        // For 800 pixels more than 680 must agree. Opaque pictures are left out because they have
        // no silhouette against a white background.
        EXPECT_GT(shapeAgrees, all * 85 / 100) << "the silhouettes differ";
    }
}

// The twice-size drawing is drawn for its size, not the own-size drawing doubled: more than
// this share of its drawn pixels (those not white in both) differ clearly, by more than
// 48 over the three channels, from the own-size pixel they would double. Only the black
// backdrop, one colour by nature, has nothing to add.
constexpr double FineDetailShare = 0.05;

TEST_P(PictureResource, TwiceSizeIsDrawnForItsSizeNotDoubled) {
    const PictureInfo& info = Info(GetParam());
    if (info.id == PictureId::Cityblack) GTEST_SKIP() << "solid black";
    const QImage small = Load(info, 1).convertToFormat(QImage::Format_RGB32);
    const QImage large = Load(info, 2).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(large.isNull());
    int drawn = 0, finer = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) {
            const QRgb fine = large.pixel(x, y);
            // Halving the coordinates doubles the small drawing without building it: large columns
            // 6 and 7 both read small column 3.
            const QRgb doubled = small.pixel(x / 2, y / 2);
            // Background that is white in both would swell `drawn` and hide a lack of detail in a
            // small sprite on a large white field.
            if (IsWhite(fine) && IsWhite(doubled)) continue;
            ++drawn;
            const int difference = std::abs(qRed(fine) - qRed(doubled)) +
                                   std::abs(qGreen(fine) - qGreen(doubled)) +
                                   std::abs(qBlue(fine) - qBlue(doubled));
            // A change of 16 in each channel adds up to 48 and does not count; one level more
            // does.
            finer += difference > 48 ? 1 : 0;
        }
    ASSERT_GT(drawn, 0);
    // With 400 drawn pixels the limit is 20.0, so at least 21 must differ.
    EXPECT_GT(finer, drawn * FineDetailShare)
        << finer << " of " << drawn << " drawn pixels differ from the doubled drawing";
}

// Gives the TEST_P bodies above their pictures; without it they would run for none. CaseName puts
// the picture's name, not an index, at the end of each test name.
INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureResource, testing::ValuesIn(EveryPicture()),
                         CaseName);

TEST(WindowIcon, UsesSixteenColours) {
    for (int scale : {1, 2}) {
        const QImage icon = Load(Info(PictureId::WindowIcon), scale);
        ASSERT_FALSE(icon.isNull());
        // The set holds the colours that pixels really show, so unused palette entries in the file
        // do not count towards the limit.
        std::set<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y) & 0xFFFFFF);
        EXPECT_LE(colours.size(), 16u) << "scale " << scale;
        EXPECT_GE(colours.size(), 8u) << "sea, ice and six islands at scale " << scale;
    }
}

TEST(BlackBackdrop, IsSolidBlack) {
    const QImage black = Load(Info(PictureId::Cityblack), 1);
    ASSERT_FALSE(black.isNull());
    // ASSERT ends the test at the first pixel that is not black, instead of reporting each one.
    for (int y = 0; y < black.height(); ++y)
        for (int x = 0; x < black.width(); ++x) ASSERT_EQ(black.pixel(x, y) & 0xFFFFFF, 0u);
}

} // namespace
