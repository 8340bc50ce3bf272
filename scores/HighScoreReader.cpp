#include "scores/HighScoreReader.h"

#include "scores/IoErrorText.h"
#include "scores/ShownLineText.h"

#include <algorithm>
#include <cstdint>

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
        return ReadLine([&line](char c) { line += c; }, error);
    }

    // Reads the next line, handing its bytes one by one to take.
    template <class Take> bool ReadLine(Take take, int& error) {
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
            take(c);
        }
    }

    // The file went on past the read limit.
    bool Cut() const { return cut_; }

private:
    bool Next(char& c, int& error) {
        if (atEnd_) return true;
        if (position_ == filled_) {
            // At the limit, one more byte tells whether the file goes on.
            const std::size_t wanted =
                std::max<std::size_t>(std::min(sizeof buffer_, HighScoreReadLimit - consumed_), 1);
            const long count = files_.Read(handle_, buffer_, wanted, error);
            if (count < 0) return false;
            if (count > 0 && consumed_ == HighScoreReadLimit) {
                cut_ = true;
                atEnd_ = true;
                return true;
            }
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
    bool cut_ = false;
};

// A score's number read a byte at a time, so that a score line of any length is judged whole
// while only its beginning is kept for the message.
class ScoreParser {
public:
    void Add(char c) {
        if (bad_) return;
        const bool first = !signed_ && digits_ == 0;
        if (first && (c == '+' || c == '-')) {
            signed_ = true;
            negative_ = c == '-';
        } else if (c >= '0' && c <= '9') {
            ++digits_;
            magnitude_ = std::min<std::uint64_t>(magnitude_ * 10 + std::uint64_t(c - '0'), Beyond);
        } else {
            bad_ = true;
        }
    }

    bool Result(int& score) const {
        if (bad_ || digits_ == 0 || magnitude_ > (negative_ ? Beyond - 1 : Beyond - 2))
            return false;
        score = negative_ ? static_cast<int>(-static_cast<std::int64_t>(magnitude_))
                          : static_cast<int>(magnitude_);
        return true;
    }

private:
    // One above the largest magnitude of 32 bits (that of -2147483648).
    static constexpr std::uint64_t Beyond = std::uint64_t{1} << 31 | 1;
    bool bad_ = false;
    bool signed_ = false;
    bool negative_ = false;
    std::size_t digits_ = 0;
    std::uint64_t magnitude_ = 0;
};

// Reads one score line: its number, and the beginning of its text for the message when it
// is not a number.
bool ReadScoreLine(LineReader& reader, int& score, std::string& message, int& error) {
    ScoreParser parser;
    std::string start;
    bool longer = false;
    const bool read = reader.ReadLine(
        [&](char c) {
            parser.Add(c);
            if (start.size() < ShownLineLength)
                start += c;
            else
                longer = true;
        },
        error);
    if (read && !parser.Result(score))
        // The quote is a character, not a one-character literal: GCC 12 at -O3 sees a false
        // overlap (-Wrestrict) in std::string for the latter.
        message = '\'' + ShownLineText(start, longer) + "' is not a valid integer value.";
    return read;
}

// Reads the twenty lines into load; returns the message for the first failure, or "".
std::string ReadLines(LineReader& reader, HighScoreLoad& load) {
    std::string line;
    int error = 0;
    for (int entry = 1; entry <= HighScoreEntries; ++entry) {
        std::string message;
        if (!ReadScoreLine(reader, load.Table.Scores[entry], message, error))
            return IoErrorText(error) + ".";
        if (!message.empty()) return message;
    }
    for (std::string& row : load.Table.Rows) {
        if (!reader.ReadLine(line, error)) return IoErrorText(error) + ".";
        row = line;
    }
    return {};
}

} // namespace

bool ParseScore(const std::string& text, int& score) {
    ScoreParser parser;
    for (const char c : text) parser.Add(c);
    return parser.Result(score);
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
    load.Cut = reader.Cut();
    files.Close(handle, error);
    return load;
}
