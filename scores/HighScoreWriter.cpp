#include "scores/HighScoreWriter.h"

#include "scores/IoErrorText.h"

std::string FormatHighScoreFile(const HighScoreTable& table) {
    std::string text;
    for (int entry = 1; entry <= HighScoreEntries; ++entry)
        text += std::to_string(table.Scores[entry]) + "\r\n";
    for (std::size_t row = 0; row < HighScoreEntries; ++row) {
        if (row < table.Rows.size()) text += table.Rows[row];
        text += "\r\n";
    }
    return text;
}

std::string WriteHighScoreFile(FileLayer& files, const HighScoreTable& table) {
    int error = 0;
    const int handle = files.Create(HighScoreTempName, error);
    if (handle < 0) return IoErrorText(error) + ".";
    const std::string text = FormatHighScoreFile(table);
    if (!files.Write(handle, text.data(), text.size(), error) || !files.Flush(handle, error)) {
        int ignored = 0;
        files.Close(handle, ignored);
        return IoErrorText(error) + ".";
    }
    if (!files.Close(handle, error) || !files.Rename(HighScoreTempName, HighScoreFileName, error))
        return IoErrorText(error) + ".";
    return {};
}
