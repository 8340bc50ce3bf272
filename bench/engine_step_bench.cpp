// Engine steps per second for a demo game and for a game with a player, against the time
// of the same random draws alone, and the heap allocations a step makes.

#include "engine/Game.h"
#include "support/AllocationCounter.h"
#include "support/NoFiles.h"
#include "support/SilentSound.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The program's kind of generator; optionally remembers the range of every draw.
class BenchRandom : public RandomSource {
public:
    explicit BenchRandom(unsigned seed) : engine_(seed) {}
    int below(int n) override {
        if (ranges) ranges->push_back(n);
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }
    void Randomize() override {}
    std::vector<int>* ranges = nullptr;

private:
    std::mt19937 engine_;
};

bool Over(const Game& game) {
    int alive = 0;
    for (int k = 1; k <= TerritoryCount; ++k) alive += game.TerritoryTable[k].Alive;
    return alive <= 1;
}

// A game that runs one engine step per call to Step(); Start() begins the next game once
// NeedsStart() says the last has ended. With a player, the player attacks the next enemy
// city round the map when armed, arms when it has bombs and builds otherwise; once it is
// wiped out, the computer's timer plays on.
class Match {
public:
    Match(bool withPlayer, unsigned seed) : random(seed), withPlayer_(withPlayer) { Start(); }

    bool NeedsStart() const { return Over(game); }

    // One step; returns the allocations it made.
    long Step() {
        const long before = AllocationCount();
        if (game.PlayerTerritory != 0 && !Over(game))
            PlayerTurn();
        else
            form.DatorTimer.OnTimer();
        return AllocationCount() - before;
    }

    BenchRandom random;
    SilentSound sound;
    NoFiles files;
    Game game{random, sound, files};
    Form& form = game.form;

    void Start() {
        form.Messages.clear();
        if (!withPlayer_) {
            form.Demo.OnClick();
            return;
        }
        form.Nytt.OnClick();
        form.Territories[games_++ % TerritoryCount + 1].ChoiceButton->OnClick();
    }

private:
    void PlayerTurn() {
        if (form.Anfall.Enabled) {
            form.Anfall.OnClick();
            // The next inhabited city that can be aimed at, round the map; there is one
            // while the game is not over.
            for (;;) {
                aim_ = aim_ % (TerritoryCount * CityCount) + 1;
                City& city = game.TerritoryTable[(aim_ - 1) / CityCount + 1]
                                 .Cities[(aim_ - 1) % CityCount + 1];
                if (city.Image->Enabled && city.Inhabitants > 0) {
                    city.Image->OnClick();
                    break;
                }
            }
        } else if (form.BombRamp.Enabled && form.Bomber.Text != "0") {
            form.BombRamp.OnClick();
        } else {
            form.Bygg.OnClick();
        }
    }

    bool withPlayer_;
    int games_ = 0;
    int aim_ = 0; // the last city aimed at, 1..30 round the map
};

// The ranges of the draws of many steps, step by step, to replay without the steps.
struct RecordedDraws {
    std::vector<int> ranges;
    std::vector<std::size_t> stepStart; // one entry per step, plus the end
};

RecordedDraws Record(bool withPlayer) {
    RecordedDraws recorded;
    Match match(withPlayer, 4711);
    match.random.ranges = &recorded.ranges;
    for (int step = 0; step < 50000; ++step) {
        if (match.NeedsStart()) {
            match.random.ranges = nullptr; // a new game's draws are not a step's
            match.Start();
            match.random.ranges = &recorded.ranges;
        }
        recorded.stepStart.push_back(recorded.ranges.size());
        match.Step();
    }
    recorded.stepStart.push_back(recorded.ranges.size());
    return recorded;
}

const RecordedDraws& Recorded(bool withPlayer) {
    static const RecordedDraws demo = Record(false);
    static const RecordedDraws player = Record(true);
    return withPlayer ? player : demo;
}

void EngineSteps(benchmark::State& state, bool withPlayer) {
    Match match(withPlayer, 4711);
    for (int warm = 0; warm < 1000; ++warm) {
        if (match.NeedsStart()) match.Start();
        match.Step();
    }
    long made = 0;
    for (auto _ : state) {
        if (match.NeedsStart()) {
            state.PauseTiming();
            match.Start();
            state.ResumeTiming();
        }
        made += match.Step();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    const RecordedDraws& recorded = Recorded(withPlayer);
    state.counters["draws_per_step"] = static_cast<double>(recorded.ranges.size()) /
                                       static_cast<double>(recorded.stepStart.size() - 1);
}

// The floor: the draws of the recorded steps, step by step, through the same interface.
void DrawsAlone(benchmark::State& state, bool withPlayer) {
    const RecordedDraws& recorded = Recorded(withPlayer);
    BenchRandom generator(4711);
    RandomSource& random = generator;
    std::size_t step = 0;
    const std::size_t steps = recorded.stepStart.size() - 1;
    for (auto _ : state) {
        for (std::size_t i = recorded.stepStart[step]; i < recorded.stepStart[step + 1]; ++i)
            benchmark::DoNotOptimize(random.below(recorded.ranges[i]));
        if (++step == steps) step = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(EngineSteps, Demo, false);
BENCHMARK_CAPTURE(DrawsAlone, Demo, false);
BENCHMARK_CAPTURE(EngineSteps, Player, true);
BENCHMARK_CAPTURE(DrawsAlone, Player, true);

// Prints the usual table, then how many times its draws alone each kind of step takes.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the medians stand for the runs.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            times_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* kind : {"Demo", "Player"}) {
            const auto step = times_.find(std::string("EngineSteps/") + kind);
            const auto draws = times_.find(std::string("DrawsAlone/") + kind);
            if (step == times_.end() || draws == times_.end()) continue;
            std::printf("%s: a step takes %.2f times its draws alone (%.0f steps/s)\n", kind,
                        step->second / draws->second, 1e9 / step->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
