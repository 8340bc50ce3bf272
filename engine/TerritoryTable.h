#pragma once

#include "form/Controls.h"
#include "form/TerritoryControls.h"

#include <array>
#include <string>

// The world: six territory records of five cities each, by the numbers of
// form/TerritoryControls.h. Inhabitants are counted in thousands.

// What a territory does in a step, by its code.
enum class Activity { None = 0, Factory = 1, Propaganda = 2, LaunchPad = 3, Attack = 4, Fire = 5 };

struct City {
    Picture* Image = nullptr;
    int IconLevel = 0;
    int Inhabitants = 0;
};

struct LandPost {
    Picture* ActivityMarker = nullptr;
    Picture* ActivityMarker2 = nullptr;
    Picture* PeopleMarker = nullptr;
    Picture* FireMarker = nullptr;
    std::string Name;
    int ComputerControlled = 0;
    int Alive = 0;
    Activity PlannedActivity = Activity::None;
    Activity CurrentActivity = Activity::None;
    int TargetTerritory = 0;
    int TargetCity = 0;
    int Bombs = 0;
    int LaunchPads = 0;
    std::array<City, CityCount + 1> Cities{}; // 1..5
};

using Territories = std::array<LandPost, TerritoryCount + 1>; // 1..6

// Where each territory's activity marker stands at the start of every step (Top, Left).
struct MapPosition {
    int Top;
    int Left;
};
inline constexpr std::array<MapPosition, TerritoryCount + 1> HomePosition{
    {{0, 0}, {104, 96}, {296, 128}, {48, 584}, {288, 712}, {310, 325}, {248, 512}}};

// The house level a number of inhabitants shows: 4 above 500, 3 from 251, 2 from 101,
// 1 from 1, 0 for none.
constexpr int IconLevelFor(int inhabitants) {
    if (inhabitants > 500) return 4;
    if (inhabitants > 250) return 3;
    if (inhabitants > 100) return 2;
    if (inhabitants > 0) return 1;
    return 0;
}
