/*
 * Checks how the bytes of a high-score file become a table, a message and a flag for a cut file.
 * Small helpers build contents and expected tables, and Load puts the contents into memory files,
 * runs the reader and checks that the file was closed. The first ten lines are scores and the next
 * ten are rows; a bad score stops the load and keeps the scores before it, while missing rows are
 * just empty. Other tests cover number parsing, the quoting of bad lines, read errors and the read
 * limit.
 */
#include "scores/HighScoreReader.h"

#include "scores/HighScoreWriter.h"
#include "support/MemoryFiles.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

// Ends each line with CR LF, the last one too, so the results can be joined to make longer files.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

const std::string Scores = Lines({"50", "40", "30", "20", "10", "9", "8", "7", "6", "5"});
// Index 0 belongs to no entry and stays 0; the ten scores of the file start at index 1.
const std::array<int, 11> ScoresRead = {0, 50, 40, 30, 20, 10, 9, 8, 7, 6, 5};

// Scores left out of a shorter list are 0 by the rules for std::array, and missing rows are filled
// up with empty ones. Table({0, 5, 4}) is therefore what a load that stopped at the third score
// leaves.
HighScoreTable Table(std::array<int, 11> scores, std::vector<std::string> rows = {}) {
    HighScoreTable table;
    table.Scores = scores;
    rows.resize(HighScoreEntries);
    table.Rows = rows;
    return table;
}

// The piece size caps what a single read returns, so the same content can reach the reader in one
// go or byte by byte.
HighScoreLoad Load(const std::string& content, std::size_t piece = 1 << 16) {
    MemoryFiles files;
    files.files[HighScoreFileName] = content;
    files.readPiece = piece;
    HighScoreLoad load = ReadHighScoreFile(files);
    EXPECT_EQ(files.openHandles, 0) << "the file was left open";
    return load;
}

TEST(HighScoreReader, WithoutAFileTheDefaultTableStandsAndNothingIsSaid) {
    MemoryFiles files;
    const HighScoreLoad load = ReadHighScoreFile(files);
    EXPECT_EQ(load.Table, DefaultHighScoreTable());
    EXPECT_EQ(load.Message, "");
    EXPECT_EQ(load.Table.Rows[9], "1000    Inhab.  Cyog  M.O.");

    files.files[HighScoreFileName] = Scores;
    // The file is there with good scores but cannot be opened. The reader treats this like a
    // missing file, with the default table and no message, unlike an error during reading.
    files.failing = MemoryFiles::Step::OpenRead;
    files.failError = EACCES;
    EXPECT_EQ(ReadHighScoreFile(files).Table, DefaultHighScoreTable()) << "an unreadable file";
    EXPECT_EQ(ReadHighScoreFile(files).Message, "");
}

// A CR ends a line and takes at most one LF with it; an LF elsewhere is data, so "a", CR, LF, LF,
// "b" gives the rows "a" and LF "b". Byte 26 ends the data but keeps the part of the line before
// it. A score line that is missing reads as empty text, which is no number, hence the message with
// empty quotes for short files. Lines after the twentieth are ignored.
TEST(HighScoreReader, ReadsFileContentsByTheLineRules) {
    const struct {
        const char* what;
        std::string content;
        HighScoreTable table;
        std::string message;
    } cases[] = {
        {"the program's own twenty lines", FormatHighScoreFile(DefaultHighScoreTable()),
         DefaultHighScoreTable(), ""},
        {"fewer than twenty lines", Scores + Lines({"first", "  second  "}),
         Table(ScoresRead, {"first", "  second  "}), ""},
        {"a last line without its line end", Scores + "first\r\nsecond",
         Table(ScoresRead, {"first", "second"}), ""},
        {"fewer than ten lines", Lines({"5", "4"}), Table({0, 5, 4}),
         "'' is not a valid integer value."},
        {"an empty file", "", Table({}), "'' is not a valid integer value."},
        {"a bad number", Lines({"7", "12a", "3"}) + Scores, Table({0, 7}),
         "'12a' is not a valid integer value."},
        {"a bad number in the set's bytes", Lines({"\xE9t\xE9"}), Table({}),
         "'\u00E9t\u00E9' is not a valid integer value."},
        {"a lone LF in a row", Scores + Lines({"a\nb", "\n"}), Table(ScoresRead, {"a\nb", "\n"}),
         ""},
        {"one LF after a CR belongs to the line end", Scores + "a\r\n\nb\r\n",
         Table(ScoresRead, {"a", "\nb"}), ""},
        {"a CR alone ends a line", "50\r40\r30\r20\r10\r9\r8\r7\r6\r5\ra\rb\r",
         Table(ScoresRead, {"a", "b"}), ""},
        {"a CR directly after a CR is an empty line", Scores + "a\r\rb\r\n",
         Table(ScoresRead, {"a", "", "b"}), ""},
        {"byte 26 in a row ends the data",
         Scores + Lines({"ab\x1A"
                         "cd",
                         "ef"}),
         Table(ScoresRead, {"ab"}), ""},
        {"byte 26 among the scores",
         Lines({"3", "2\x1A"
                     "1"}),
         Table({0, 3, 2}), "'' is not a valid integer value."},
        {"unordered scores", Lines({"3", "70", "-4", "0", "9", "9", "12", "1", "2", "100"}),
         Table({0, 3, 70, -4, 0, 9, 9, 12, 1, 2, 100}), ""},
        {"anything after the twentieth line",
         Scores + Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
         Table(ScoresRead, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), ""},
        {"binary bytes in a row", Scores + Lines({std::string("\0\xFF\x81\t", 4)}),
         Table(ScoresRead, {std::string("\0\xFF\x81\t", 4)}), ""},
    };
    for (const auto& c : cases) {
        // Small pieces split the line ends between reads. Three bytes at a time, "50", CR, LF,
        // "40" arrives as "50" with the CR and then the LF with "40", so the reader must remember
        // the CR across reads.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 16}) {
            const HighScoreLoad load = Load(c.content, piece);
            EXPECT_EQ(load.Table, c.table) << c.what << ", read " << piece << " bytes at a time";
            EXPECT_EQ(load.Message, c.message)
                << c.what << ", read " << piece << " bytes at a time";
        }
    }
}

TEST(HighScoreReader, AcceptsOnlyWholeDecimalNumbersOf32Bits) {
    const struct {
        const char* text;
        bool valid;
        // The lowest int appears below as -2147483647 - 1, because 2147483648 does not fit an int
        // and the minus sign is applied only afterwards.
        int value;
    } cases[] = {
        {"0", true, 0},
        {"57", true, 57},
        {"-3", true, -3},
        {"+12", true, 12},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
    };
    for (const auto& c : cases) {
        // The start value is one that no case expects, so the second check also shows that a
        // rejected text leaves the output untouched.
        int value = -99;
        EXPECT_EQ(ParseScore(c.text, value), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(value, c.valid ? c.value : -99) << '"' << c.text << '"';
    }
}

// The box quotes a bad score line on one line of at most 80 characters, however long the
// line, and still judges the whole line.
TEST(HighScoreReader, QuotesABadNumberShortAndOnOneLine) {
    // Far longer than the 80 quoted characters, so the cases can place the deciding byte where the
    // message no longer shows it.
    const std::string zeros(5000, '0');
    const struct {
        const char* what;
        std::string line;
        std::string message;
    } cases[] = {
        {"80 characters in full", std::string(80, 'x'), "'" + std::string(80, 'x') + "'"},
        {"81 characters cut", std::string(81, 'x'), "'" + std::string(80, 'x') + "\u2026'"},
        {"a megabyte cut", "1" + std::string(1 << 20, 'x'),
         "'1" + std::string(79, 'x') + "\u2026'"},
        {"line feeds marked", "1\n2\n", "'1\u21B52\u21B5'"},
        {"only line feeds", std::string(1000, '\n'),
         "'" +
             [] {
                 // The mark takes several bytes in UTF-8, so a string cannot be filled with it as
                 // with a single char. Eighty marks are expected in full, which shows that the
                 // limit counts characters and not bytes.
                 std::string marks;
                 for (int i = 0; i < 80; ++i) marks += "\u21B5";
                 return marks;
             }() +
             "\u2026'"},
        {"control bytes marked", std::string("a\0\tb\x7F\x81", 6), "'a\uFFFD\uFFFDb\uFFFD\uFFFD'"},
        {"the set's letters decoded", "\xC5\x80\xFF", "'\u00C5\u20AC\u00FF'"},
        {"a long number of too many digits", "1" + zeros, "'1" + zeros.substr(0, 79) + "\u2026'"},
        {"a long number with a bad last byte", zeros + "7x", "'" + zeros.substr(0, 80) + "\u2026'"},
    };
    for (const auto& c : cases) {
        // The good 9 comes first and must survive. The valid scores after the bad line must not be
        // read, so entry 1 is the only one filled.
        const HighScoreLoad load = Load(Lines({"9", c.line}) + Scores);
        EXPECT_EQ(load.Message, c.message + " is not a valid integer value.") << c.what;
        EXPECT_EQ(load.Table, Table({0, 9})) << c.what;
    }
    // A number is judged by its whole line, however long.
    const HighScoreLoad load = Load(Lines({"+" + zeros + "42", "-" + zeros + "2147483648"}));
    EXPECT_EQ(load.Table.Scores[1], 42);
    EXPECT_EQ(load.Table.Scores[2], -2147483647 - 1);
    // Both long numbers were accepted; the message is about the third score line, which the
    // content does not have.
    EXPECT_EQ(load.Message, "'' is not a valid integer value.");
}

TEST(HighScoreReader, AReadErrorKeepsWhatWasReadAndSaysWhy) {
    const std::string content = Scores + Lines({"first", "second", "third"});
    const struct {
        const char* what;
        // Given as the size of the text read before the error. In the first case that is 9 bytes,
        // two whole score lines and the "3" of a third. The unfinished line is dropped, whereas at
        // a normal end of file a last line without its line end still counts.
        std::size_t failsAfter;
        int error;
        HighScoreTable table;
        std::string message;
    } cases[] = {
        {"among the scores", std::string("50\r\n40\r\n3").size(), EIO, Table({0, 50, 40}),
         "I/O error 5."},
        {"among the rows", (Scores + "first\r\nsecond\r\nth").size(), EACCES,
         Table(ScoresRead, {"first", "second"}), "File access denied."},
        {"at the first byte", 0, EIO, Table({}), "I/O error 5."},
    };
    for (const auto& c : cases) {
        MemoryFiles files;
        files.files[HighScoreFileName] = content;
        files.failing = MemoryFiles::Step::Read;
        files.readFailsAfter = c.failsAfter;
        files.failError = c.error;
        const HighScoreLoad load = ReadHighScoreFile(files);
        EXPECT_EQ(load.Table, c.table) << c.what;
        EXPECT_EQ(load.Message, c.message) << c.what;
        // The error path has to close the file as well.
        EXPECT_EQ(files.openHandles, 0) << c.what;
    }
}

TEST(HighScoreReader, LooksAtNoMoreThanTheBeginningOfAHugeFileAndSaysItWasCut) {
    MemoryFiles files;
    // One endless line of digits with no line end. It is too large for an int, so it is quoted as
    // a bad score and cut after 80 characters.
    files.files[HighScoreFileName] = std::string(3 * HighScoreReadLimit, '7');
    HighScoreLoad load = ReadHighScoreFile(files);
    // One byte past the limit may be read, which is enough to learn whether the file goes on.
    EXPECT_LE(files.bytesRead, HighScoreReadLimit + 1);
    // A character, not a one-character literal: GCC 12 sees a false overlap (-Wrestrict).
    EXPECT_EQ(load.Message, '\'' + std::string(80, '7') + "\u2026' is not a valid integer value.");
    EXPECT_EQ(load.Table, Table({}));
    EXPECT_TRUE(load.Cut);

    // The counter adds up over all reads, so it must restart for the second load to be measured
    // alone.
    files.bytesRead = 0;
    files.files[HighScoreFileName] =
        Scores + std::string(2 * HighScoreReadLimit, 'x') + "\r\nnext\r\n";
    load = ReadHighScoreFile(files);
    EXPECT_LE(files.bytesRead, HighScoreReadLimit + 1);
    EXPECT_EQ(load.Message, "");
    // The scores take up the first bytes of the limit, and the row gets what remains. It is kept
    // although its line end was never reached.
    EXPECT_EQ(load.Table,
              Table(ScoresRead, {std::string(HighScoreReadLimit - Scores.size(), 'x')}));
    EXPECT_TRUE(load.Cut) << "the rest of the first row and the second row were left out";
}

// Rows of any length up to the read limit come back whole; only a file that goes on past the
// limit counts as cut, and then only the bytes beyond it are missing.
TEST(HighScoreReader, LongRowsLoadWholeUpToTheReadLimit) {
    const std::size_t mebibyte = std::size_t{1} << 20;
    // Ten rows whose lines fill the file to exactly the limit, the last one longer.
    const std::size_t filling = (HighScoreReadLimit - Scores.size()) / 10 - 2;
    // Each row line takes its text and two bytes for CR LF, which is why 2 is subtracted above and
    // added again below.
    std::vector<std::string> full(10, std::string(filling, 'f'));
    // The division by ten drops a remainder of 0 to 9 bytes; the last row takes it, so that its
    // line end finishes exactly at the limit.
    full[9].append(HighScoreReadLimit - Scores.size() - 10 * (filling + 2), 'l');
    const struct {
        const char* what;
        std::vector<std::string> rows;
    } cases[] = {
        {"a row of a mebibyte before nine short ones",
         {std::string(mebibyte, 'a'), "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        {"ten rows of 200,000 bytes", std::vector<std::string>(10, std::string(200000, 'r'))},
        {"ten rows of a mebibyte", std::vector<std::string>(10, std::string(mebibyte, 'm'))},
        {"rows that fill the file to the limit", full},
    };
    for (const auto& c : cases) {
        const HighScoreTable table = Table(ScoresRead, c.rows);
        MemoryFiles files;
        // The extra text follows the twentieth line. In the last case it even lies past the limit,
        // yet the load does not count as cut because the whole table came before it.
        files.files[HighScoreFileName] = FormatHighScoreFile(table) + "after the last line";
        const HighScoreLoad load = ReadHighScoreFile(files);
        EXPECT_EQ(load.Message, "") << c.what;
        EXPECT_TRUE(load.Table == table) << c.what;
        EXPECT_FALSE(load.Cut) << c.what;
        EXPECT_EQ(files.openHandles, 0) << c.what;
    }

    // Three bytes more in the last row put its last byte and its line end past the limit.
    std::vector<std::string> longer = full;
    longer[9] += "xyz";
    MemoryFiles files;
    files.files[HighScoreFileName] = FormatHighScoreFile(Table(ScoresRead, longer));
    const HighScoreLoad load = ReadHighScoreFile(files);
    EXPECT_EQ(load.Message, "");
    EXPECT_TRUE(load.Cut);
    // Of the three added bytes only "x" and "y" fit; "z", CR and LF lie beyond the limit. Removing
    // the "z" gives the row as the reader must return it.
    longer[9].pop_back();
    EXPECT_TRUE(load.Table == Table(ScoresRead, longer)) << "the row up to the limit";
}

} // namespace
