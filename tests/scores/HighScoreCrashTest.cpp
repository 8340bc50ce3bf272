#include "scores/HighScoreReader.h"
#include "scores/HighScoreWriter.h"
#include "support/FreeRandom.h"
#include "support/ScratchDirectory.h"

#include <algorithm>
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
    // Kills spread over the first four saves of the child, however long a save takes on this
    // disk and under this load, so that both tables get their chance to be the last whole one.
    const auto start = std::chrono::steady_clock::now();
    for (int save = 0; save < 4; ++save)
        ASSERT_EQ(WriteHighScoreFile(RealFiles(), save % 2 ? b : a).Message, "");
    const auto fourSaves = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    ASSERT_EQ(WriteHighScoreFile(RealFiles(), a).Message, "");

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
        const int spread = static_cast<int>(std::max<long long>(fourSaves.count(), 20000));
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(spread)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const HighScoreLoad load = ReadHighScoreFile(RealFiles());
        ASSERT_EQ(load.Message, "") << "kill " << kill;
        ASSERT_TRUE(load.Table == a || load.Table == b) << "kill " << kill;
        ++(load.Table == a ? foundA : foundB);
    }
    std::printf("four saves took %lld us\n", static_cast<long long>(fourSaves.count()));
    std::printf("%d kills: the file held the first table %d times, the second %d times\n", Kills,
                foundA, foundB);
    EXPECT_GT(foundB, 0) << "no save was ever completed before the kill";
    EXPECT_GT(foundA, 0) << "no kill left the first table";
}

} // namespace
