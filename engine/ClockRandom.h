#pragma once

#include "engine/RandomSource.h"

#include <chrono>
#include <random>

// The program's random source, seeded from the clock at start-up.
class ClockRandom : public RandomSource {
public:
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    void Randomize() override {
        engine_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    }

private:
    std::mt19937 engine_;
};
