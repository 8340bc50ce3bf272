#pragma once

// The one random source of the program. The order and the ranges of the draws are part of
// the game's behaviour, so every draw goes through here.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer 0..n-1, n >= 1.
    virtual int below(int n) = 0;
    // Seed from the clock; done once at start-up.
    virtual void Randomize() = 0;
};
