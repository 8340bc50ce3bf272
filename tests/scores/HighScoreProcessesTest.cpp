#include "scores/HighScoreReader.h"
#include "scores/HighScoreWriter.h"
#include "support/ScratchDirectory.h"
#include "support/TestGame.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The table of one save: the copy that makes it and the save's number stand in the first
// score, and the rows are large enough that a save takes a while and a file cut anywhere
// would be caught.
HighScoreTable Table(int copy, int save) {
    HighScoreTable table;
    table.Scores[1] = copy * 1000 + save;
    for (int entry = 2; entry <= HighScoreEntries; ++entry) table.Scores[entry] = entry;
    for (std::string& row : table.Rows) row.assign(20000, static_cast<char>('A' + copy));
    return table;
}

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now); // one clock for every process
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// What one saving copy reports back through its pipe.
struct CopyReport {
    int failures = 0;
    char firstFailure[64] = {};
    double lastStart = 0;
    double lastEnd = 0;
};

constexpr int Saves = 100;

// A save that tries again while the other copy holds the lock, as the game's timer does.
std::string SaveWhenFree(const HighScoreTable& table) {
    for (;;) {
        const HighScoreSave save = WriteHighScoreFile(RealFiles(), table);
        if (!save.Busy) return save.Message;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A child process that waits for the gate, saves its tables and reports.
pid_t StartCopy(int copy, int gate, int report) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    char go = 0;
    if (::read(gate, &go, 1) != 1) ::_exit(2);
    CopyReport result;
    for (int save = 1; save <= Saves; ++save) {
        const double start = Now();
        const std::string message = SaveWhenFree(Table(copy, save));
        if (save == Saves) result.lastStart = start, result.lastEnd = Now();
        if (!message.empty() && result.failures++ == 0)
            std::snprintf(result.firstFailure, sizeof result.firstFailure, "%s", message.c_str());
    }
    const bool sent = ::write(report, &result, sizeof result) == sizeof result;
    ::_exit(sent ? 0 : 3);
}

using HighScoreProcesses = ScratchDirectory;

// Two copies of the game save 100 times each in the same folder while a third process
// reads: every save lands whole, every read sees one whole table, no copy's tables go back
// in time, and the last save to finish is the one on disk.
TEST_F(HighScoreProcesses, SavesOfTwoCopiesFollowOneAnotherAndReadersSeeWholeTables) {
    ASSERT_EQ(WriteHighScoreFile(RealFiles(), Table(0, 0)).Message, "");
    int gate[2], reports[2][2];
    ASSERT_EQ(::pipe(gate), 0);
    ASSERT_EQ(::pipe(reports[0]), 0);
    ASSERT_EQ(::pipe(reports[1]), 0);
    const std::array<pid_t, 2> copies = {StartCopy(1, gate[0], reports[0][1]),
                                         StartCopy(2, gate[0], reports[1][1])};
    ASSERT_GT(copies[0], 0);
    ASSERT_GT(copies[1], 0);
    ASSERT_EQ(::write(gate[1], "gg", 2), 2);

    int reads = 0, badReads = 0;
    std::array<int, 3> lastSeen = {0, 0, 0};
    int goneBack = 0;
    std::string firstBad;
    for (int running = 2; running > 0;) {
        const HighScoreLoad load = ReadHighScoreFile(RealFiles());
        ++reads;
        const int copy = load.Table.Scores[1] / 1000, save = load.Table.Scores[1] % 1000;
        if (!load.Message.empty() || copy > 2 || load.Table != Table(copy, save)) {
            if (badReads++ == 0) firstBad = load.Message + " first score " + std::to_string(copy);
        } else if (save < lastSeen[copy]) {
            ++goneBack;
        } else {
            lastSeen[copy] = save;
        }
        running = 0;
        for (const pid_t child : copies) running += ::waitpid(child, nullptr, WNOHANG) == 0;
    }
    std::array<CopyReport, 2> results;
    for (int copy = 0; copy < 2; ++copy)
        ASSERT_EQ(::read(reports[copy][0], &results[copy], sizeof(CopyReport)),
                  ssize_t(sizeof(CopyReport)))
            << "copy " << copy + 1 << " did not report";
    std::printf("%d reads during %d saves\n", reads, 2 * Saves);

    EXPECT_EQ(badReads, 0) << "a read saw an empty, partial or foreign file: " << firstBad;
    EXPECT_EQ(goneBack, 0) << "a read saw an older table of a copy after a newer one";
    for (int copy = 0; copy < 2; ++copy)
        EXPECT_EQ(results[copy].failures, 0)
            << "copy " << copy + 1 << " was told: " << results[copy].firstFailure;

    // The last save to finish wins; when the two last saves overlapped, either may be last.
    const HighScoreLoad final = ReadHighScoreFile(RealFiles());
    const bool firstLast = results[0].lastStart > results[1].lastEnd;
    const bool secondLast = results[1].lastStart > results[0].lastEnd;
    if (firstLast || secondLast)
        EXPECT_EQ(final.Table, Table(firstLast ? 1 : 2, Saves));
    else
        EXPECT_TRUE(final.Table == Table(1, Saves) || final.Table == Table(2, Saves));
    EXPECT_FALSE(fs::exists(HighScoreTempName));
    for (int* pipe : {gate, reports[0], reports[1]}) ::close(pipe[0]), ::close(pipe[1]);
}

// Another copy in the middle of its save holds the folder's lock: the game's save waits for
// it on its timer, without holding up the window, and saves once the lock is free; a lock
// that is never released makes it give up with a message, touching nothing.
TEST_F(HighScoreProcesses, ASaveWaitsForTheLockOfAnotherSaveAndGivesUpAfterAWhile) {
    ASSERT_EQ(WriteHighScoreFile(RealFiles(), Table(0, 0)).Message, "");
    const int other = ::open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    TestGame t;
    Game game{t.random, t.sound, RealFiles()};
    game.LoadHighScores();
    game.HighScores[1] = 1001;
    game.SaveHighScores();
    EXPECT_TRUE(game.form.HighSaveTimer.Enabled());
    int ticks = 0;
    while (game.form.HighSaveTimer.Enabled() && ticks < 1000) {
        game.form.HighSaveTimer.OnTimer();
        ++ticks;
    }
    std::printf("a lock never released: the save gave up after %d waits of %d ms\n", ticks,
                game.form.HighSaveTimer.Interval);
    EXPECT_EQ(ticks * game.form.HighSaveTimer.Interval, 5000);
    ASSERT_EQ(game.form.Messages.size(), 1u);
    EXPECT_NE(game.form.Messages[0].find("Another Dravmoor kept the high-score file busy"),
              std::string::npos);
    EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table, Table(0, 0));
    EXPECT_FALSE(fs::exists(HighScoreTempName));

    game.form.Messages.clear();
    game.SaveHighScores();
    EXPECT_TRUE(game.form.HighSaveTimer.Enabled());
    game.form.HighSaveTimer.OnTimer();
    ::flock(other, LOCK_UN);
    EXPECT_TRUE(game.form.HighSaveTimer.Enabled()) << "still held at the last try";
    game.form.HighSaveTimer.OnTimer();
    EXPECT_FALSE(game.form.HighSaveTimer.Enabled());
    EXPECT_TRUE(game.form.Messages.empty());
    EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table.Scores[1], 1001);
    ::close(other);
}

// Under a file-size limit the save fails with "Disk full." instead of ending the program;
// the old table stays and no temporary file is left behind. The child starts with the
// signal's default action, as a freshly started game has it.
TEST_F(HighScoreProcesses, AFileSizeLimitIsReportedAsAFullDisk) {
    const HighScoreTable old = Table(0, 0);
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}, rlim_t{4096}, rlim_t{150000}}) {
        ASSERT_EQ(WriteHighScoreFile(RealFiles(), old).Message, "");
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit size{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(2);
            const std::string message = WriteHighScoreFile(RealFiles(), Table(1, 1)).Message;
            ::_exit(::write(report[1], message.data(), message.size()) < 0 ? 3 : 0);
        }
        ::close(report[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        char message[64] = {};
        const ssize_t length = ::read(report[0], message, sizeof message - 1);
        ::close(report[0]);
        ASSERT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status) << ", limit " << limit;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "limit " << limit;
        EXPECT_EQ(std::string(message, std::size_t(std::max<ssize_t>(length, 0))), "Disk full.")
            << "limit " << limit;
        EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table, old) << "limit " << limit;
        EXPECT_FALSE(fs::exists(HighScoreTempName)) << "limit " << limit;
    }
}

} // namespace
