#pragma once

#include "form/Controls.h"

#include <array>

// Six territories of five cities each. Index 1..6 is the territory's number everywhere
// (1 Quae, 2 Zaey, 3 Mordi, 4 Xaib, 5 Barec, 6 Cyog), 1..5 the city's; entry 0 is unused.
constexpr int TerritoryCount = 6;
constexpr int CityCount = 5;

// A city shows one of five house levels: 0 a ruin, 4 the largest.
constexpr int HouseLevelCount = 5;

// The controls that show one territory: its city pictures on the map, its flag, strength
// gauge and inhabitant label, its line in the status panel with its flag thumbnail, the
// four markers of what it does, and the button that chooses it.
struct TerritoryControls {
    std::array<Picture*, CityCount + 1> Cities{}; // 1..5
    Picture* Flag = nullptr;
    Gauge* StrengthGauge = nullptr;
    Label* InhabitantLabel = nullptr;
    Label* StatusLine = nullptr;
    Picture* Thumbnail = nullptr;
    Picture* ActivityMarker = nullptr;
    Picture* ActivityMarker2 = nullptr;
    Picture* PeopleMarker = nullptr;
    Picture* FireMarker = nullptr;
    Button* ChoiceButton = nullptr;
};

// The controls of one house level: the hidden template a city's picture copies, the
// skyline the city panel shows, and the icon of the help panel's legend.
struct HouseLevelControls {
    Picture* House = nullptr;
    Picture* Skyline = nullptr;
    Picture* Legend = nullptr;
};
