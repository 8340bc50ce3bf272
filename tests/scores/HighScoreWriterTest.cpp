#include "scores/HighScoreWriter.h"

#include "scores/HighScoreReader.h"
#include "support/FreeRandom.h"
#include "support/MemoryFiles.h"

#include <gtest/gtest.h>

namespace {

HighScoreTable NewTable() {
    HighScoreTable table = DefaultHighScoreTable();
    table.Scores[1] = 57;
    table.Rows[0] = "57000   Inhab.  Mordi  Kim";
    return table;
}

TEST(HighScoreWriter, WritesTwentyLinesEachEndedByCrLf) {
    HighScoreTable table = DefaultHighScoreTable();
    table.Scores[10] = -5;
    table.Rows[3] = "";
    table.Rows[4] = "a\nb";
    EXPECT_EQ(FormatHighScoreFile(table), "10\r\n9\r\n8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n-5\r\n"
                                          "10000   Inhab.  Mordi  K.M.\r\n"
                                          "9000    Inhab.  Quae  K.M.\r\n"
                                          "8000    Inhab.  Barec  B.O.\r\n"
                                          "\r\n"
                                          "a\nb\r\n"
                                          "5000    Inhab.  Zaey  L.U.\r\n"
                                          "4000    Inhab.  Xaib  F.Y.\r\n"
                                          "3000    Inhab.  Quae  S.K.\r\n"
                                          "2000    Inhab.  Mordi  N.B.\r\n"
                                          "1000    Inhab.  Cyog  M.O.\r\n");
}

TEST(HighScoreWriter, ASaveReplacesTheFileAndLeavesNoTemporaryFile) {
    const std::string old = FormatHighScoreFile(DefaultHighScoreTable());
    for (const bool leftover : {false, true}) {
        MemoryFiles files;
        files.files[HighScoreFileName] = old;
        if (leftover) files.files[HighScoreTempName] = "an earlier save that was never renamed";
        EXPECT_EQ(WriteHighScoreFile(files, NewTable()), "");
        EXPECT_EQ(files.files[HighScoreFileName], FormatHighScoreFile(NewTable()));
        EXPECT_EQ(files.files.count(HighScoreTempName), 0u);
        EXPECT_EQ(files.openHandles, 0) << "a file or the folder's lock was left open";
        EXPECT_EQ(files.unlockedChanges, 0) << "a step ran outside the save lock";
    }
    MemoryFiles files;
    EXPECT_EQ(WriteHighScoreFile(files, NewTable()), "") << "the first save creates the file";
    EXPECT_EQ(files.files[HighScoreFileName], FormatHighScoreFile(NewTable()));
}

TEST(HighScoreWriter, AFailingStepIsReportedAndLeavesTheOldFileIntact) {
    using Step = MemoryFiles::Step;
    const std::string old = FormatHighScoreFile(DefaultHighScoreTable());
    const std::string table = FormatHighScoreFile(NewTable());
    // What the step leaves: the file on disk, and the temporary file (none when the failure
    // came before the rename, the new table when the rename failed).
    const struct {
        Step step;
        int error;
        const char* message;
        const std::string& file;
        const char* temporary;
    } cases[] = {
        {Step::Lock, EBUSY, "File access denied.", old, nullptr},
        {Step::Lock, EACCES, "File access denied.", old, nullptr},
        {Step::Create, EACCES, "File access denied.", old, nullptr},
        {Step::Create, EMFILE, "Too many open files.", old, nullptr},
        {Step::Write, ENOSPC, "Disk full.", old, nullptr},
        {Step::Write, EFBIG, "Disk full.", old, nullptr},
        {Step::Write, EIO, "I/O error 5.", old, nullptr},
        {Step::Flush, EIO, "I/O error 5.", old, nullptr},
        {Step::Close, EDQUOT, "Disk full.", old, nullptr},
        {Step::Rename, EBUSY, "File access denied.", old, table.c_str()},
        {Step::Rename, ENAMETOOLONG, "Invalid filename.", old, table.c_str()},
        {Step::SyncFolder, EIO, "I/O error 5.", table, nullptr},
    };
    for (const auto& c : cases) {
        MemoryFiles files;
        files.files[HighScoreFileName] = old;
        files.failing = c.step;
        files.failError = c.error;
        EXPECT_EQ(WriteHighScoreFile(files, NewTable()), c.message) << int(c.step);
        EXPECT_EQ(files.files[HighScoreFileName], c.file) << int(c.step);
        if (c.temporary)
            EXPECT_EQ(files.files[HighScoreTempName], c.temporary) << int(c.step);
        else
            EXPECT_EQ(files.files.count(HighScoreTempName), 0u) << int(c.step);
        EXPECT_EQ(files.openHandles, 0) << int(c.step);
        EXPECT_EQ(files.unlockedChanges, 0) << int(c.step);
    }
}

TEST(HighScoreWriter, EveryTableTheReaderCanGiveSurvivesASaveByteForByte) {
    FreeRandom random(11);
    for (int round = 0; round < 200; ++round) {
        HighScoreTable table;
        for (int entry = 1; entry <= HighScoreEntries; ++entry)
            table.Scores[entry] = static_cast<int>(unsigned(random.below(1 << 16)) << 16 |
                                                   unsigned(random.below(1 << 16)));
        for (std::string& row : table.Rows) {
            row.resize(random.below(30));
            for (char& c : row) {
                do c = static_cast<char>(random.below(256));
                while (c == '\r' || c == 26);
            }
        }
        MemoryFiles files;
        ASSERT_EQ(WriteHighScoreFile(files, table), "");
        const HighScoreLoad load = ReadHighScoreFile(files);
        ASSERT_EQ(load.Message, "");
        ASSERT_EQ(load.Table, table) << "round " << round;
    }
}

} // namespace
