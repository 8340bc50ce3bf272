#pragma once

#include <array>
#include <string_view>

// The items of the demo's speed choice and the interval of the computer's timer each sets,
// in ms. The window opens on five seconds.
struct SpeedChoice {
    std::string_view Label;
    int Interval;
};

inline constexpr std::array<SpeedChoice, 6> SpeedChoices{{
    {"0.01 sec", 10},
    {"0.5 sec", 500},
    {"1 sec", 1000},
    {"3 sec", 3000},
    {"5 sec", 5000},
    {"10 sec", 10000},
}};

inline constexpr int DefaultSpeed = 4;
