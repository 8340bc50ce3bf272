#include "scores/HighScoreReader.h"
#include "scores/HighScoreWriter.h"
#include "support/ScratchDirectory.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

HighScoreTable NewTable() {
    HighScoreTable table = DefaultHighScoreTable();
    table.Scores[1] = 57;
    table.Rows[0] = "57000   Inhab.  Mordi  \xC5sa";
    return table;
}

using PosixFileLayer = ScratchDirectory;

TEST_F(PosixFileLayer, SavesAndLoadsTheTableInTheWorkingDirectory) {
    EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table, DefaultHighScoreTable());
    ASSERT_EQ(WriteHighScoreFile(RealFiles(), NewTable()).Message, "");
    EXPECT_EQ(Content(HighScoreFileName), FormatHighScoreFile(NewTable()));
    EXPECT_FALSE(fs::exists(HighScoreTempName));
    const HighScoreLoad load = ReadHighScoreFile(RealFiles());
    EXPECT_EQ(load.Table, NewTable());
    EXPECT_EQ(load.Message, "");
}

// A special file must neither block the start-up nor be read as a table; the alarm turns a
// hang into a failure.
TEST_F(PosixFileLayer, ADirectoryOrSpecialFileLoadsTheDefaultsAtOnce) {
    ::alarm(10);
    ASSERT_TRUE(fs::create_directory(HighScoreFileName));
    EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table, DefaultHighScoreTable()) << "a directory";
    fs::remove(HighScoreFileName);

    ASSERT_EQ(::mkfifo(HighScoreFileName, 0600), 0);
    EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table, DefaultHighScoreTable()) << "a FIFO";
    fs::remove(HighScoreFileName);

    fs::create_symlink("/dev/zero", HighScoreFileName);
    EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table, DefaultHighScoreTable()) << "a device";
    EXPECT_EQ(ReadHighScoreFile(RealFiles()).Message, "");
    ::alarm(0);
}

TEST_F(PosixFileLayer, AHugeFileLoadsInBoundedTime) {
    const int handle = ::open(HighScoreFileName, O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(::ftruncate(handle, off_t{1} << 32), 0); // sparse: four gigabytes of zeros
    ::close(handle);
    const HighScoreLoad load = ReadHighScoreFile(RealFiles());
    EXPECT_EQ(load.Table, HighScoreTable{});
    std::string marks;
    for (int i = 0; i < 80; ++i) marks += "\uFFFD"; // the zero bytes, each marked
    EXPECT_EQ(load.Message, "'" + marks + "\u2026' is not a valid integer value.");
}

TEST_F(PosixFileLayer, ASaveNeverWritesThroughALinkOfTheTemporaryName) {
    for (const bool symbolic : {true, false}) {
        Put("victim", "someone else's file");
        if (symbolic)
            fs::create_symlink("victim", HighScoreTempName);
        else
            fs::create_hard_link("victim", HighScoreTempName);
        ASSERT_EQ(WriteHighScoreFile(RealFiles(), NewTable()).Message, "") << symbolic;
        EXPECT_EQ(Content("victim"), "someone else's file") << symbolic;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(HighScoreFileName))) << symbolic;
        EXPECT_EQ(Content(HighScoreFileName), FormatHighScoreFile(NewTable())) << symbolic;
        fs::remove(HighScoreFileName);
    }
}

// The listing of the working directory, to see that a save leaves nothing behind.
std::set<std::string> Entries() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
    return names;
}

TEST_F(PosixFileLayer, AReplacementThatFailsIsReportedAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(fs::create_directory(HighScoreFileName));
    Put(fs::path(HighScoreFileName) / "keep", "x"); // a directory with content cannot be replaced
    for (int save = 1; save <= 2; ++save) {
        EXPECT_EQ(WriteHighScoreFile(RealFiles(), NewTable()).Message, "File access denied.");
        EXPECT_EQ(Entries(), std::set<std::string>{HighScoreFileName}) << "save " << save;
        EXPECT_EQ(Content(fs::path(HighScoreFileName) / "keep"), "x");
    }
}

// Something a save may not remove under the temporary name must not block every later save.
TEST_F(PosixFileLayer, ADirectoryOfTheTemporaryNameDoesNotBlockTheSave) {
    Put(HighScoreFileName, FormatHighScoreFile(DefaultHighScoreTable()));
    ASSERT_TRUE(fs::create_directory(HighScoreTempName));
    Put(fs::path(HighScoreTempName) / "keep", "x");
    for (int save = 1; save <= 2; ++save) {
        HighScoreTable table = NewTable();
        table.Scores[1] += save;
        EXPECT_EQ(WriteHighScoreFile(RealFiles(), table).Message, "") << "save " << save;
        EXPECT_EQ(Content(HighScoreFileName), FormatHighScoreFile(table)) << "save " << save;
        EXPECT_EQ(Entries(), (std::set<std::string>{HighScoreFileName, HighScoreTempName}))
            << "save " << save;
        EXPECT_EQ(Content(fs::path(HighScoreTempName) / "keep"), "x");
    }
    struct stat status {};
    ASSERT_EQ(::stat(HighScoreFileName, &status), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "the file is as open as one Create makes";
}

// A linked high-score file is loaded through the link and saved where it leads, however many
// links lead there; the links stay links, and nothing is left in either folder.
TEST_F(PosixFileLayer, ALinkedFileIsUpdatedWhereTheLinkLeads) {
    ASSERT_TRUE(fs::create_directory("shared"));
    Put("shared/dravmoor.txt", FormatHighScoreFile(DefaultHighScoreTable()));
    for (const bool twoLinks : {false, true}) {
        if (twoLinks) {
            fs::create_symlink("dravmoor.txt", "shared/current");
            fs::create_symlink("shared/current", HighScoreFileName);
        } else {
            fs::create_symlink(fs::absolute("shared/dravmoor.txt"), HighScoreFileName);
        }
        HighScoreTable table = NewTable();
        table.Scores[2] = twoLinks ? 2 : 1;
        ASSERT_EQ(ReadHighScoreFile(RealFiles()).Table.Scores[1], twoLinks ? 57 : 10);
        EXPECT_EQ(WriteHighScoreFile(RealFiles(), table).Message, "") << twoLinks;
        EXPECT_TRUE(fs::is_symlink(HighScoreFileName)) << twoLinks;
        EXPECT_EQ(Content("shared/dravmoor.txt"), FormatHighScoreFile(table)) << twoLinks;
        EXPECT_EQ(ReadHighScoreFile(RealFiles()).Table, table) << twoLinks;
        EXPECT_EQ(Entries(), (std::set<std::string>{"shared", HighScoreFileName})) << twoLinks;
        fs::remove(HighScoreFileName);
    }
    EXPECT_TRUE(fs::is_symlink("shared/current"));

    fs::create_symlink("shared/missing.txt", HighScoreFileName);
    EXPECT_EQ(WriteHighScoreFile(RealFiles(), NewTable()).Message, "")
        << "a link to a file not yet there creates it";
    EXPECT_EQ(Content("shared/missing.txt"), FormatHighScoreFile(NewTable()));
    fs::remove(HighScoreFileName);

    fs::create_symlink("nowhere/missing.txt", HighScoreFileName);
    EXPECT_EQ(WriteHighScoreFile(RealFiles(), NewTable()).Message, "File not found.");
    EXPECT_TRUE(fs::is_symlink(HighScoreFileName));
    fs::remove(HighScoreFileName);

    fs::create_symlink(HighScoreFileName, HighScoreFileName);
    EXPECT_EQ(WriteHighScoreFile(RealFiles(), NewTable()).Message, "Invalid filename.")
        << "a link to itself";
    EXPECT_TRUE(fs::is_symlink(HighScoreFileName));
}

// The old file kept aside is the whole file, under the first free name beside the file it
// lies in, and the names already taken keep what they held.
TEST_F(PosixFileLayer, TheOldFileIsKeptAsideWholeBesideIt) {
    ASSERT_TRUE(fs::create_directory("shared"));
    const std::string old = FormatHighScoreFile(DefaultHighScoreTable()) + std::string(100000, 'x');
    Put("shared/scores", old);
    fs::create_symlink("shared/scores", HighScoreFileName);
    Put("shared/scores.bak", "an earlier one");
    const HighScoreSave save = WriteHighScoreFile(RealFiles(), NewTable(), true);
    EXPECT_EQ(save.Message, "");
    EXPECT_EQ(save.KeptAs, "shared/scores.bak2");
    EXPECT_EQ(Content("shared/scores.bak2"), old);
    EXPECT_EQ(Content("shared/scores.bak"), "an earlier one");
    EXPECT_EQ(Content("shared/scores"), FormatHighScoreFile(NewTable()));
    EXPECT_EQ(Entries(), (std::set<std::string>{"shared", HighScoreFileName}));
}

// Runs save as another user (nobody) in the working directory, and hands back what it said.
// The kernel's checks, not root's leave, decide what that user may do.
std::string SaveAsAnotherUser(const HighScoreTable& table) {
    int report[2];
    if (::pipe(report) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const std::string message = WriteHighScoreFile(RealFiles(), table).Message;
        ::_exit(::write(report[1], message.data(), message.size()) < 0 ? 3 : 0);
    }
    ::close(report[1]);
    std::string message;
    char buffer[256];
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, std::size_t(count));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the saving user failed";
    return message;
}

// In a sticky folder such as /tmp, only a file's owner may replace or remove it. A save of
// another user's high-score file fails and leaves nothing behind; another user's temporary
// file gives way to a fresh name.
TEST_F(PosixFileLayer, ASaveInAStickyFolderAmongAnotherUsersFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as a second user";
    ASSERT_EQ(::chmod(".", 01777), 0);
    const std::string old = FormatHighScoreFile(DefaultHighScoreTable());
    Put(HighScoreFileName, old);
    EXPECT_EQ(SaveAsAnotherUser(NewTable()), "File access denied.");
    EXPECT_EQ(Content(HighScoreFileName), old);
    EXPECT_EQ(Entries(), std::set<std::string>{HighScoreFileName});

    fs::remove(HighScoreFileName);
    Put(HighScoreTempName, "root's leftover");
    EXPECT_EQ(SaveAsAnotherUser(NewTable()), "");
    EXPECT_EQ(Content(HighScoreFileName), FormatHighScoreFile(NewTable()));
    EXPECT_EQ(Content(HighScoreTempName), "root's leftover");
    EXPECT_EQ(Entries(), (std::set<std::string>{HighScoreFileName, HighScoreTempName}));
}

// A link must not let a save replace a file that its user could not write, nor write into
// a folder they could not write; the link and the target stay as they were.
TEST_F(PosixFileLayer, ALinkToWhereTheUserCannotWriteIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as a second user";
    ASSERT_EQ(::chmod(".", 0777), 0);
    const std::string old = FormatHighScoreFile(DefaultHighScoreTable());
    ASSERT_TRUE(fs::create_directory("root-only"));
    Put("root-only/scores", old);
    ASSERT_TRUE(fs::create_directory("open"));
    ASSERT_EQ(::chmod("open", 0777), 0);
    Put("open/roots-scores", old);
    ASSERT_EQ(::chmod("open/roots-scores", 0644), 0);
    for (const char* target : {"root-only/scores", "open/roots-scores", "root-only/new"}) {
        fs::create_symlink(target, HighScoreFileName);
        EXPECT_EQ(SaveAsAnotherUser(NewTable()), "File access denied.") << target;
        EXPECT_TRUE(fs::is_symlink(HighScoreFileName)) << target;
        EXPECT_EQ(Entries(), (std::set<std::string>{HighScoreFileName, "open", "root-only"}))
            << target;
        fs::remove(HighScoreFileName);
    }
    EXPECT_EQ(Content("root-only/scores"), old);
    EXPECT_EQ(Content("open/roots-scores"), old);
    EXPECT_EQ(fs::directory_iterator("open")->path().filename(), "roots-scores");
    EXPECT_FALSE(fs::exists("root-only/new"));
}

} // namespace
