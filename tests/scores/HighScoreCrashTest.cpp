#include "scores/HighScoreReader.h"
#include "scores/HighScoreWriter.h"
#include "support/FreeRandom.h"
#include "support/ScratchDirectory.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Two tables whose files differ in every line and are large enough that a save takes a
// while, so that kills land inside the writing as well as between the steps.
HighScoreTable Table(char mark) {
    HighScoreTable table;
    for (int entry = 1; entry <= HighScoreEntries; ++entry)
        table.Scores[entry] = (mark == 'A' ? 1000 : 2000) - entry;
    for (std::string& row : table.Rows) row.assign(20000, mark);
    return table;
}

using HighScoreCrash = ScratchDirectory;

// The saving program is killed at random moments; whatever moment it dies, the file on disk
// is one whole table, the one before that save or the one after.
TEST_F(HighScoreCrash, AKilledSaveLeavesEitherTheOldOrTheNewTable) {
    const HighScoreTable a = Table('A');
    const HighScoreTable b = Table('B');
    ASSERT_EQ(WriteHighScoreFile(RealFiles(), a), "");

    FreeRandom random(2024);
    int foundA = 0, foundB = 0;
    constexpr int Kills = 300;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (bool second = true;; second = !second)
                WriteHighScoreFile(RealFiles(), second ? b : a);
        }
        // Up to 20 ms spans several saves even on a loaded machine, so that kills also land
        // after the child completed its second save and the first table is back.
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const HighScoreLoad load = ReadHighScoreFile(RealFiles());
        ASSERT_EQ(load.Message, "") << "kill " << kill;
        ASSERT_TRUE(load.Table == a || load.Table == b) << "kill " << kill;
        ++(load.Table == a ? foundA : foundB);
    }
    std::printf("%d kills: the file held the first table %d times, the second %d times\n", Kills,
                foundA, foundB);
    EXPECT_GT(foundB, 0) << "no save was ever completed before the kill";
    EXPECT_GT(foundA, 0) << "no kill left the first table";
}

} // namespace
