#include "scores/HighScoreReader.h"

#include "scores/IoErrorText.h"
#include "scores/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

constexpr char CarriageReturn = 13;
constexpr char LineFeed = 10;
constexpr char EndOfData = 26; // ends the data as the physical end of the file does

// Reads the file line by line: a line ends at CR, and one LF directly after the CR
// belongs to that line end; a lone LF is text.
class LineReader {
public:
    LineReader(FileLayer& files, int handle) : files_(files), handle_(handle) {}

    // Reads the next line; a line past the end reads as empty. Returns false on a read
    // error, with error set.
    bool ReadLine(std::string& line, int& error) {
        line.clear();
        for (;;) {
            char c;
            if (!Next(c, error)) return false;
            if (atEnd_) return true;
            if (skipLineFeed_) {
                skipLineFeed_ = false;
                if (c == LineFeed) continue;
            }
            if (c == EndOfData) {
                atEnd_ = true;
                return true;
            }
            if (c == CarriageReturn) {
                skipLineFeed_ = true;
                return true;
            }
            line += c;
        }
    }

private:
    bool Next(char& c, int& error) {
        if (atEnd_) return true;
        if (position_ == filled_) {
            const std::size_t wanted = std::min(sizeof buffer_, HighScoreReadLimit - consumed_);
            const long count = wanted == 0 ? 0 : files_.Read(handle_, buffer_, wanted, error);
            if (count < 0) return false;
            if (count == 0) {
                atEnd_ = true;
                return true;
            }
            position_ = 0;
            filled_ = static_cast<std::size_t>(count);
            consumed_ += filled_;
        }
        c = buffer_[position_++];
        return true;
    }

    FileLayer& files_;
    const int handle_;
    char buffer_[4096];
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    std::size_t consumed_ = 0;
    bool atEnd_ = false;
    bool skipLineFeed_ = false;
};

// Reads the twenty lines into load; returns the message for the first failure, or "".
std::string ReadLines(LineReader& reader, HighScoreLoad& load) {
    std::string line;
    int error = 0;
    for (int entry = 1; entry <= HighScoreEntries; ++entry) {
        if (!reader.ReadLine(line, error)) return IoErrorText(error) + ".";
        // The quote is a character, not a one-character literal: GCC 12 at -O3 sees a false
        // overlap (-Wrestrict) in std::string for the latter.
        if (!ParseScore(line, load.Table.Scores[entry]))
            return '\'' + DecodeWindows1252(line) + "' is not a valid integer value.";
    }
    for (std::string& row : load.Table.Rows) {
        if (!reader.ReadLine(line, error)) return IoErrorText(error) + ".";
        row = line;
    }
    return {};
}

} // namespace

bool ParseScore(const std::string& text, int& score) {
    std::string_view digits = text;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return false;
    }
    int value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, status] = std::from_chars(digits.data(), last, value);
    if (status != std::errc() || end != last) return false;
    score = value;
    return true;
}

HighScoreLoad ReadHighScoreFile(FileLayer& files) {
    HighScoreLoad load;
    int error = 0;
    const int handle = files.OpenRead(HighScoreFileName, error);
    if (handle < 0) {
        load.Table = DefaultHighScoreTable();
        return load;
    }
    LineReader reader(files, handle);
    load.Message = ReadLines(reader, load);
    files.Close(handle, error);
    return load;
}
