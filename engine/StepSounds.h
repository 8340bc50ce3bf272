#pragma once

// The entries of the sound library that the engine step plays.
namespace StepSound {
constexpr int Cannon = 0;       // a bomb is launched
constexpr int Burning = 1;      // a warehouse burns down; a territory is wiped out
constexpr int PeopleWon = 2;    // propaganda: inhabitants won
constexpr int PeopleLost = 3;   // propaganda: inhabitants lost
constexpr int Construction = 4; // a launch pad is activated
constexpr int Trucks = 5;       // a factory builds
constexpr int Explosion = 8;    // a bomb hits the player's territory
} // namespace StepSound
