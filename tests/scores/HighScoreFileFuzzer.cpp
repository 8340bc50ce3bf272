#include "scores/HighScoreReader.h"
#include "scores/HighScoreRow.h"
#include "scores/HighScoreWriter.h"
#include "scores/ShownLineText.h"
#include "scores/Windows1252.h"
#include "support/MemoryFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Feeds arbitrary files to the high-score reader. The first byte chooses how many bytes one
// read hands out, the second where a read error strikes (when its top bit is set); the rest
// is the file.
namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

HighScoreLoad LoadFrom(const std::string& content, std::size_t piece, std::size_t failAfter,
                       bool failing) {
    MemoryFiles files;
    files.files[HighScoreFileName] = content;
    files.readPiece = piece;
    if (failing) {
        files.failing = MemoryFiles::Step::Read;
        files.readFailsAfter = failAfter;
    }
    HighScoreLoad load = ReadHighScoreFile(files);
    Require(files.openHandles == 0, "the file is closed");
    Require(files.bytesRead <= HighScoreReadLimit + 1,
            "the read stays within its limit and one byte that tells whether the file goes on");
    return load;
}

HighScoreLoad SaveAndLoad(const HighScoreTable& table) {
    MemoryFiles files;
    Require(WriteHighScoreFile(files, table).Message.empty(), "a save to a working store succeeds");
    return LoadFrom(files.files[HighScoreFileName], 1 << 16, 0, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t piece = data[0] >= 128 ? std::size_t{1} << 16 : 1 + data[0] % 32;
    const bool failing = (data[1] & 0x80) != 0;
    const std::size_t failAfter = (data[1] & 0x7F) * std::size_t{4};
    const std::string content(reinterpret_cast<const char*>(data) + 2, size - 2);

    const HighScoreLoad load = LoadFrom(content, piece, failAfter, failing);
    Require(load.Table.Rows.size() == HighScoreEntries, "ten rows");
    for (const std::string& row : load.Table.Rows)
        Require(row.find_first_of("\r\x1A") == std::string::npos, "no row holds a line end");
    Require(load.Message.empty() || load.Message.back() == '.', "a message ends with a full stop");
    Require(load.Message.size() <= 3 * (ShownLineLength + 1) + 40, "a message is short");
    Require(load.Message.find('\n') == std::string::npos, "a message is one line");
    Require(failing || load.Message.empty() ||
                load.Message.ends_with("' is not a valid integer value."),
            "without read errors only a bad number is reported");

    // Whatever the reader gives, a save writes it back byte for byte.
    const HighScoreLoad again = SaveAndLoad(load.Table);
    Require(again.Message.empty(), "a saved table reads back without a message");
    Require(again.Table == load.Table, "a saved table reads back unchanged");

    // The input as a typed name: the row keeps the file's twenty lines.
    HighScoreTable table = load.Table;
    table.Rows[0] = BuildHighScoreRow(load.Table.Scores[1], "Mordi", content);
    const HighScoreLoad named = SaveAndLoad(table);
    Require(named.Table == table, "a row built from any name survives a save");

    Require(EncodeWindows1252(DecodeWindows1252(content)) == content,
            "decoding and encoding again gives back the bytes");
    return 0;
}
