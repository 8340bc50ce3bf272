#pragma once

#include "engine/RandomSource.h"

#include <random>

// A seeded random source for tests that play many games and only check invariants.
class FreeRandom : public RandomSource {
public:
    explicit FreeRandom(unsigned seed) : engine_(seed) {}
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    void Randomize() override {}

private:
    std::mt19937 engine_;
};
