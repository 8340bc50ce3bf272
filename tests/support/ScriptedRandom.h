#pragma once

#include "engine/RandomSource.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// A random source that plays back a script of (range, result) pairs. A draw in another
// range than the script expects, a draw past the end of the script, and draws left over
// when the test ends all fail the test.
class ScriptedRandom : public RandomSource {
public:
    struct Draw {
        int range;
        int result;
    };

    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<Draw> script) : script_(std::move(script)) {}
    ~ScriptedRandom() override { ExpectDone(); }

    void Add(int range, int result) { script_.push_back({range, result}); }
    void Add(std::initializer_list<Draw> draws) { script_.insert(script_.end(), draws); }
    // Appends count draws in one range, all with the same result.
    void Repeat(std::size_t count, int range, int result) {
        script_.insert(script_.end(), count, Draw{range, result});
    }

    int below(int n) override {
        if (next_ >= script_.size()) {
            ADD_FAILURE() << "unexpected draw " << next_ + 1 << " in 0.." << n - 1
                          << ": the script has only " << script_.size() << " draws";
            ++next_;
            return 0;
        }
        const Draw draw = script_[next_++];
        if (draw.range != n) {
            ADD_FAILURE() << "draw " << next_ << " asked for 0.." << n - 1
                          << ", the script expects 0.." << draw.range - 1;
        }
        return draw.result;
    }
    void Randomize() override {}

    std::size_t Used() const { return next_; }
    std::size_t Left() const { return next_ < script_.size() ? script_.size() - next_ : 0; }

    // Fails when scripted draws were not made.
    void ExpectDone() {
        if (next_ < script_.size()) {
            ADD_FAILURE() << script_.size() - next_
                          << " scripted draws left over, the first at draw " << next_ + 1 << " (0.."
                          << script_[next_].range - 1 << ")";
            next_ = script_.size();
        }
    }

private:
    std::vector<Draw> script_;
    std::size_t next_ = 0;
};
