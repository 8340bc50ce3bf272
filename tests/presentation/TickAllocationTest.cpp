#include "engine/Game.h"
#include "support/AllocationCounter.h"
#include "support/FreeRandom.h"
#include "support/NoFiles.h"
#include "support/SilentSound.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Ten times a second for as long as the program runs: no tick may touch the heap.
class TickAllocation : public ::testing::Test {
protected:
    void Tick() {
        const long before = AllocationCount();
        game.AnimTimerTimer();
        allocations += AllocationCount() - before;
        ++ticks;
        if (!game.form.Karta.Strokes.empty()) ++ticksWithLines;
    }

    FreeRandom random{99};
    SilentSound sound;
    NoFiles files;
    Game game{random, sound, files};
    long allocations = 0;
    int ticks = 0;
    int ticksWithLines = 0;
};

TEST_F(TickAllocation, TheCounterSeesAllocations) {
    static std::unique_ptr<int> kept;
    const long before = AllocationCount();
    kept = std::make_unique<int>(1);
    EXPECT_EQ(AllocationCount() - before, 1);
}

TEST_F(TickAllocation, NoTickAllocatesOnceTheMapHasRoomForItsLines) {
    game.NewGame();
    game.SverigeClick();
    Tick(); // takes the room for a full set of lines, once per program
    allocations = 0;

    // A player's game to its end, then demos: war sounds, flying bombs, lines, dead
    // territories, one tick after every step.
    for (int game_run = 0; game_run < 4; ++game_run) {
        for (int steps = 0; steps < 5000; ++steps) {
            if (game.form.DatorTimer.Enabled())
                game.DatorTimerTimer();
            else if (game.PlayerTerritory != 0)
                steps % 2 == 0 ? game.ByggClick() : game.BombRampClick();
            else
                break;
            Tick();
        }
        for (int idle = 0; idle < 20; ++idle) Tick();
        game.DemoClick();
    }
    EXPECT_GT(ticks, 200);
    EXPECT_GT(ticksWithLines, 50);
    EXPECT_EQ(allocations, 0) << "over " << ticks << " ticks";
}

} // namespace
