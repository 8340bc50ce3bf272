#include "form/Form.h"
#include "form/PictureCatalogue.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The map's own colours: the sea is deep blue, the ice pale blue; every island colour has
// far more red or green in it.
bool IsSea(QRgb c) {
    return qBlue(c) > qRed(c) + 45 && qBlue(c) >= qGreen(c) + 15;
}
bool IsIce(QRgb c) {
    return qRed(c) > 140 && qGreen(c) > 170 && qBlue(c) > 200 && qBlue(c) >= qGreen(c) &&
           qGreen(c) >= qRed(c);
}
bool IsLand(QRgb c) {
    return !IsSea(c) && !IsIce(c);
}

QImage Map(int scale) {
    return QImage(scale == 2 ? QStringLiteral(":/pictures/map@2x.png")
                             : QStringLiteral(":/pictures/map.png"));
}

// The map lies at 8, 8 in the map panel; positions below are the panel's.
constexpr int MapLeft = 8;
constexpr int MapTop = 8;

struct City {
    const char* name;
    int left, top;
    Picture Form::*control;
};

const City Cities[] = {
    {"Is1", 88, 48, &Form::Is1},   {"Is2", 196, 27, &Form::Is2},  {"Is3", 72, 146, &Form::Is3},
    {"Is4", 54, 117, &Form::Is4},  {"Is5", 169, 85, &Form::Is5},  {"No1", 24, 216, &Form::No1},
    {"No2", 160, 372, &Form::No2}, {"No3", 93, 337, &Form::No3},  {"No4", 130, 349, &Form::No4},
    {"No5", 64, 320, &Form::No5},  {"Sv1", 456, 100, &Form::Sv1}, {"Sv2", 397, 31, &Form::Sv2},
    {"Sv3", 494, 27, &Form::Sv3},  {"Sv4", 687, 102, &Form::Sv4}, {"Sv5", 625, 60, &Form::Sv5},
    {"Fi1", 672, 283, &Form::Fi1}, {"Fi2", 688, 243, &Form::Fi2}, {"Fi3", 693, 334, &Form::Fi3},
    {"Fi4", 642, 329, &Form::Fi4}, {"Fi5", 728, 240, &Form::Fi5}, {"De1", 359, 242, &Form::De1},
    {"De2", 227, 223, &Form::De2}, {"De3", 285, 208, &Form::De3}, {"De4", 252, 279, &Form::De4},
    {"De5", 389, 286, &Form::De5}, {"Ty1", 536, 220, &Form::Ty1}, {"Ty2", 558, 288, &Form::Ty2},
    {"Ty3", 582, 206, &Form::Ty3}, {"Ty4", 494, 295, &Form::Ty4}, {"Ty5", 476, 242, &Form::Ty5},
};

TEST(MapLand, TheMapIsDrawnForTheCityPositionsOfTheLayout) {
    const Form form;
    for (const City& city : Cities) {
        EXPECT_EQ((form.*city.control).Left, city.left) << city.name;
        EXPECT_EQ((form.*city.control).Top, city.top) << city.name;
    }
}

TEST(MapLand, EveryCityStandsOnLand) {
    for (int scale : {1, 2}) {
        const QImage map = Map(scale);
        ASSERT_FALSE(map.isNull());
        for (const City& city : Cities) {
            // The middle of the bottom row of the city's 20 x 40 icon.
            const int row = city.top + 39 - MapTop;
            for (int column = city.left + 4 - MapLeft; column <= city.left + 15 - MapLeft;
                 ++column) {
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        const QRgb c = map.pixel(column * scale + dx, row * scale + dy);
                        EXPECT_TRUE(IsLand(c))
                            << city.name << " at scale " << scale << ": map pixel " << column
                            << ", " << row << " is " << (IsSea(c) ? "sea" : "ice");
                    }
            }
        }
    }
}

struct Marker {
    const char* name;
    int x, y; // panel position of the point that must lie on the island
};

// Each flag's middle and the foot of each activity marker at its home position.
const Marker Markers[] = {
    {"IsFlagg", 216 + 32, 63 + 12},  {"NoFlagg", 56 + 32, 266 + 12},
    {"SvFlagg", 392 + 32, 72 + 12},  {"FiFlagg", 608 + 32, 368 + 12},
    {"DeFlagg", 288 + 32, 256 + 12}, {"TyFlagg", 576 + 32, 248 + 12},
    {"IsAkt", 96 + 10, 104 + 38},    {"NoAkt", 128 + 10, 296 + 38},
    {"SvAkt", 584 + 10, 48 + 38},    {"FiAkt", 712 + 10, 288 + 38},
    {"DeAkt", 325 + 10, 310 + 35},   {"TyAkt", 512 + 10, 248 + 38},
};

TEST(MapLand, FlagsAndActivityMarkersStandOnTheirIslands) {
    const QImage map = Map(1);
    ASSERT_FALSE(map.isNull());
    for (const Marker& marker : Markers)
        EXPECT_TRUE(IsLand(map.pixel(marker.x - MapLeft, marker.y - MapTop))) << marker.name;
}

struct Place {
    const char* what;
    int x, y; // map pixel
    bool (*is)(QRgb);
};

// Known places tell the colour test apart from one that calls everything land.
const Place Places[] = {
    {"top left ice", 3, 3, IsIce},          {"top right ice", 757, 3, IsIce},
    {"bottom left ice", 3, 413, IsIce},     {"bottom right ice", 757, 413, IsIce},
    {"sea below Mordi", 420, 180, IsSea},   {"sea between Cyog and Xaib", 540, 385, IsSea},
    {"sea east of Mordi", 745, 175, IsSea}, {"sea south of Barec", 300, 395, IsSea},
};

TEST(MapLand, SeaAndIceAreRecognised) {
    const QImage map = Map(1);
    ASSERT_FALSE(map.isNull());
    for (const Place& place : Places)
        EXPECT_TRUE(place.is(map.pixel(place.x, place.y))) << place.what;
}

} // namespace
