/*
 * Checks how a high-score table becomes file text and how a save puts that text in place of the
 * old file, on files held in memory. A test fills the files map, may choose a step to fail through
 * failing and failError, calls WriteHighScoreFile, and then compares the returned Message, Busy
 * and KeptAs and the files left behind. Expected contents come from FormatHighScoreFile, whose
 * layout one test spells out literally. The counters openHandles and unlockedChanges must end at
 * 0: a save closes what it opened and changes files under the folder's lock.
 */
#include "scores/HighScoreWriter.h"

#include "scores/HighScoreReader.h"
#include "support/FreeRandom.h"
#include "support/MemoryFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Differs from the default table in its first entry, so old and new contents can be told apart.
// Scores counts from 1 and Rows from 0: Scores[1] and Rows[0] belong to the same entry.
HighScoreTable NewTable() {
    HighScoreTable table = DefaultHighScoreTable();
    table.Scores[1] = 57;
    table.Rows[0] = "57000   Inhab.  Mordi  Kim";
    return table;
}

// The ten scores come first, then the ten rows. An empty row still takes up its line, and a bare
// LF inside a row is written unchanged, since CR LF is what ends a line.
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
    // The second round starts with a temporary file already there: it must neither stop the save
    // nor survive it.
    for (const bool leftover : {false, true}) {
        MemoryFiles files;
        files.files[HighScoreFileName] = old;
        if (leftover) files.files[HighScoreTempName] = "an earlier save that was never renamed";
        EXPECT_EQ(WriteHighScoreFile(files, NewTable()).Message, "");
        EXPECT_EQ(files.files[HighScoreFileName], FormatHighScoreFile(NewTable()));
        // Asks count, because operator[] would itself add an empty entry under the missing name.
        EXPECT_EQ(files.files.count(HighScoreTempName), 0u);
        EXPECT_EQ(files.openHandles, 0) << "a file or the folder's lock was left open";
        EXPECT_EQ(files.unlockedChanges, 0) << "a step ran outside the save lock";
    }
    MemoryFiles files;
    EXPECT_EQ(WriteHighScoreFile(files, NewTable()).Message, "")
        << "the first save creates the file";
    EXPECT_EQ(files.files[HighScoreFileName], FormatHighScoreFile(NewTable()));
}

TEST(HighScoreWriter, AFailingStepIsReportedAndLeavesTheOldFileIntact) {
    using Step = MemoryFiles::Step;
    const std::string old = FormatHighScoreFile(DefaultHighScoreTable());
    // What the file holds when SyncFolder fails: the rename has already happened by then, so the
    // new table is in place although the save reports an error.
    const std::string table = FormatHighScoreFile(NewTable());
    // What the step leaves: the file on disk, and the temporary file (none: a failed save
    // removes its own).
    const struct {
        Step step;
        int error;
        const char* message;
        // Refers to old or table above, which therefore have to outlive the cases.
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
        {Step::Resolve, EACCES, "File access denied.", old, nullptr},
        {Step::Rename, EBUSY, "File access denied.", old, nullptr},
        {Step::Rename, ENAMETOOLONG, "Invalid filename.", old, nullptr},
        {Step::SyncFolder, EIO, "I/O error 5.", table, nullptr},
    };
    for (const auto& c : cases) {
        MemoryFiles files;
        files.files[HighScoreFileName] = old;
        files.failing = c.step;
        files.failError = c.error;
        const HighScoreSave save = WriteHighScoreFile(files, NewTable());
        EXPECT_EQ(save.Message, c.message) << int(c.step);
        // EBUSY from the lock is an ordinary failure with a message; EWOULDBLOCK, in the next
        // test, is what sets Busy instead.
        EXPECT_FALSE(save.Busy) << int(c.step);
        EXPECT_EQ(files.files[HighScoreFileName], c.file) << int(c.step);
        if (c.temporary)
            EXPECT_EQ(files.files[HighScoreTempName], c.temporary) << int(c.step);
        else
            EXPECT_EQ(files.files.count(HighScoreTempName), 0u) << int(c.step);
        // A save that stops halfway must still close its file and give up the lock, whichever step
        // failed.
        EXPECT_EQ(files.openHandles, 0) << int(c.step);
        EXPECT_EQ(files.unlockedChanges, 0) << int(c.step);
    }
}

// Another copy holding the lock is no failure: the save touches nothing and can be tried
// again, and the try after the lock came free saves.
TEST(HighScoreWriter, ALockHeldByAnotherCopyLeavesEverythingForALaterTry) {
    const std::string old = FormatHighScoreFile(DefaultHighScoreTable());
    MemoryFiles files;
    files.files[HighScoreFileName] = old;
    files.failing = MemoryFiles::Step::Lock;
    files.failError = EWOULDBLOCK;
    // Asks for the old file to be kept aside as well. The empty KeptAs below shows that the lock
    // comes first: without it not even that copy is made.
    HighScoreSave save = WriteHighScoreFile(files, NewTable(), true);
    EXPECT_TRUE(save.Busy);
    EXPECT_EQ(save.Message, "");
    EXPECT_EQ(save.KeptAs, "");
    // Compares the whole map, so a stray temporary or kept-aside file would show up too.
    EXPECT_EQ(files.files, (std::map<std::string, std::string>{{HighScoreFileName, old}}));
    EXPECT_EQ(files.openHandles, 0);

    files.failing = MemoryFiles::Step::None;
    save = WriteHighScoreFile(files, NewTable());
    EXPECT_FALSE(save.Busy);
    EXPECT_EQ(save.Message, "");
    EXPECT_EQ(files.files[HighScoreFileName], FormatHighScoreFile(NewTable()));
}

// When the temporary name is held by something a save may not replace, the save writes a
// temporary file of a fresh name beside it, and leaves that one behind no more than its own.
TEST(HighScoreWriter, ATemporaryNameThatIsTakenGivesWayToAFreshOne) {
    // One save that succeeds, one that fails while the fresh file is being written, and one that
    // fails when it is to be renamed; the latter two must remove a file whose name they had to
    // make up.
    for (const MemoryFiles::Step failing :
         {MemoryFiles::Step::None, MemoryFiles::Step::Write, MemoryFiles::Step::Rename}) {
        MemoryFiles files;
        const std::string old = FormatHighScoreFile(DefaultHighScoreTable());
        files.files[HighScoreFileName] = old;
        files.blocked.insert(HighScoreTempName);
        files.failing = failing;
        const HighScoreSave save = WriteHighScoreFile(files, NewTable());
        const bool saved = failing == MemoryFiles::Step::None;
        // failError is not set in this loop; the double's own default is what comes out as error
        // 5.
        EXPECT_EQ(save.Message, saved ? "" : "I/O error 5.") << int(failing);
        EXPECT_EQ(files.files[HighScoreFileName], saved ? FormatHighScoreFile(NewTable()) : old)
            << int(failing);
        // The fresh name is not known here, so the files are counted: one means the high-score
        // file alone is left.
        EXPECT_EQ(files.files.size(), 1u) << "a temporary file was left behind, " << int(failing);
        EXPECT_EQ(files.unlockedChanges, 0) << int(failing);
        EXPECT_EQ(files.openHandles, 0) << int(failing);
    }

    // Here the fresh name cannot be created either, so the save has nowhere to write and must end
    // without leaving a file.
    MemoryFiles files;
    files.blocked.insert(HighScoreTempName);
    files.failing = MemoryFiles::Step::CreateUnique;
    files.failError = EROFS;
    EXPECT_EQ(WriteHighScoreFile(files, NewTable()).Message, "File access denied.")
        << "with no other name to use, the first failure is told";
    EXPECT_TRUE(files.files.empty());
}

// A high-score file that is a link is replaced where the link leads: the temporary file,
// the lock and the rename are in the target's folder, and the link stays a link.
TEST(HighScoreWriter, ALinkedFileIsReplacedWhereTheLinkLeads) {
    const struct {
        const char* target;
        // The part of the target before its last slash, except that a target directly under the
        // root gives "/" and not an empty name.
        const char* folder;
        const char* temporary;
    } cases[] = {
        {"scores/dravmoor.txt", "scores", "scores/hscr.$$$"},
        {"/home/kim/highscr.qwe", "/home/kim", "/home/kim/hscr.$$$"},
        {"/highscr.qwe", "/", "/hscr.$$$"},
    };
    for (const auto& c : cases) {
        MemoryFiles files;
        // Two links in a row, so following just the first would end at "link" instead of the
        // target.
        files.links[HighScoreFileName] = "link";
        files.links["link"] = c.target;
        files.files[c.target] = "the old table";
        EXPECT_EQ(WriteHighScoreFile(files, NewTable()).Message, "") << c.target;
        EXPECT_EQ(files.files[c.target], FormatHighScoreFile(NewTable())) << c.target;
        EXPECT_EQ(files.lockedFolder, c.folder) << c.target;
        EXPECT_EQ(files.files.count(c.temporary), 0u) << c.target;
        // One file in all: the table was not also written under the name of either link.
        EXPECT_EQ(files.files.size(), 1u) << c.target;
        // Both links are still there; a rename onto the link's own name would have replaced it.
        EXPECT_EQ(files.links.size(), 2u) << c.target;
    }
}

// A file the loader could not read whole is kept aside before the save replaces it, under
// the first free name; when there is none, or keeping fails, nothing is replaced.
TEST(HighScoreWriter, TheOldFileIsKeptAsideWhenAsked) {
    const std::string old = "a file longer than the loader reads";
    const struct {
        const char* what;
        // Names that exist before the save. The candidates are .bak and then .bak2 to .bak9, so
        // nine taken names leave none.
        std::vector<std::string> taken;
        MemoryFiles::Step failing;
        const char* keptAs;
        const char* message;
    } cases[] = {
        {"a free name", {}, MemoryFiles::Step::None, "highscr.qwe.bak", ""},
        {"the first two names taken",
         {"highscr.qwe.bak", "highscr.qwe.bak2"},
         MemoryFiles::Step::None,
         "highscr.qwe.bak3",
         ""},
        {"every name taken",
         {"highscr.qwe.bak", "highscr.qwe.bak2", "highscr.qwe.bak3", "highscr.qwe.bak4",
          "highscr.qwe.bak5", "highscr.qwe.bak6", "highscr.qwe.bak7", "highscr.qwe.bak8",
          "highscr.qwe.bak9"},
         MemoryFiles::Step::None,
         "",
         "The old high-score file could not be kept aside, so the high scores were not saved: "
         "every name for it is taken."},
        {"a disk that is full",
         {},
         MemoryFiles::Step::KeepAside,
         "",
         "The old high-score file could not be kept aside, so the high scores were not saved: "
         "I/O error 5."},
    };
    for (const auto& c : cases) {
        MemoryFiles files;
        files.files[HighScoreFileName] = old;
        for (const std::string& name : c.taken) files.files[name] = "an earlier one";
        files.failing = c.failing;
        const HighScoreSave save = WriteHighScoreFile(files, NewTable(), true);
        EXPECT_EQ(save.Message, c.message) << c.what;
        EXPECT_EQ(save.KeptAs, c.keptAs) << c.what;
        // A case that expects a name in keptAs expects the save to succeed; an empty one means the
        // old file must still be in place.
        const bool kept = *c.keptAs != 0;
        EXPECT_EQ(files.files[HighScoreFileName], kept ? FormatHighScoreFile(NewTable()) : old)
            << c.what;
        if (kept) {
            EXPECT_EQ(files.files[c.keptAs], old) << c.what;
        }
        // Earlier kept files must not be overwritten, also when no free name is found.
        for (const std::string& name : c.taken)
            EXPECT_EQ(files.files[name], "an earlier one") << c.what;
        // The names taken, the high-score file, and one more if the old file was kept: 2 + 1 + 1 =
        // 4 with two names taken, 9 + 1 + 0 = 10 with all of them taken. A leftover temporary file
        // would break the sum.
        EXPECT_EQ(files.files.size(), c.taken.size() + 1 + kept) << c.what;
        EXPECT_EQ(files.unlockedChanges, 0) << c.what;
    }

    // Asking to keep a file that does not exist is no error: the save goes ahead and leaves the
    // new table as the sole file.
    MemoryFiles files;
    EXPECT_EQ(WriteHighScoreFile(files, NewTable(), true).KeptAs, "")
        << "without an old file there is nothing to keep";
    EXPECT_EQ(files.files.size(), 1u);
}

// Saves random tables and reads them back, which ties the writer's format to the reader's: a
// change to one that the other does not follow fails here.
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
                // Draws again on CR, which ends a line, and on 26, which ends the data: a row
                // holding either could not come back whole. LF stays in, as it does not end a line
                // by itself.
                do c = static_cast<char>(random.below(256));
                while (c == '\r' || c == 26);
            }
        }
        MemoryFiles files;
        ASSERT_EQ(WriteHighScoreFile(files, table).Message, "");
        const HighScoreLoad load = ReadHighScoreFile(files);
        ASSERT_EQ(load.Message, "");
        ASSERT_EQ(load.Table, table) << "round " << round;
    }
}

} // namespace
