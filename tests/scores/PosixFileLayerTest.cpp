#include "scores/HighScoreReader.h"
#include "scores/HighScoreWriter.h"
#include "support/ScratchDirectory.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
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
    ASSERT_EQ(WriteHighScoreFile(RealFiles(), NewTable()), "");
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
        ASSERT_EQ(WriteHighScoreFile(RealFiles(), NewTable()), "") << symbolic;
        EXPECT_EQ(Content("victim"), "someone else's file") << symbolic;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(HighScoreFileName))) << symbolic;
        EXPECT_EQ(Content(HighScoreFileName), FormatHighScoreFile(NewTable())) << symbolic;
        fs::remove(HighScoreFileName);
    }
}

TEST_F(PosixFileLayer, AReplacementThatFailsIsReportedAndTheNewTableWaitsInTheTemporaryFile) {
    ASSERT_TRUE(fs::create_directory(HighScoreFileName));
    Put(fs::path(HighScoreFileName) / "keep", "x"); // a directory with content cannot be replaced
    EXPECT_EQ(WriteHighScoreFile(RealFiles(), NewTable()), "File access denied.");
    EXPECT_EQ(Content(HighScoreTempName), FormatHighScoreFile(NewTable()));
    EXPECT_TRUE(fs::is_directory(HighScoreFileName));
}

TEST_F(PosixFileLayer, ATemporaryNameThatCannotBeCreatedIsReported) {
    Put(HighScoreFileName, FormatHighScoreFile(DefaultHighScoreTable()));
    ASSERT_TRUE(fs::create_directory(HighScoreTempName));
    EXPECT_EQ(WriteHighScoreFile(RealFiles(), NewTable()), "File access denied.");
    EXPECT_EQ(Content(HighScoreFileName), FormatHighScoreFile(DefaultHighScoreTable()));
}

} // namespace
