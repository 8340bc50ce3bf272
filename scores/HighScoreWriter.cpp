#include "scores/HighScoreWriter.h"

#include "scores/IoErrorText.h"

namespace {

std::string Failure(int error) {
    return IoErrorText(error) + ".";
}

// Writes the temporary file whole and onto the disk; a temporary file that failed is
// removed, so that no half table is left lying about.
std::string WriteTemporaryFile(FileLayer& files, const std::string& text) {
    int error = 0;
    const int handle = files.Create(HighScoreTempName, error);
    if (handle < 0) return Failure(error);
    const bool written =
        files.Write(handle, text.data(), text.size(), error) && files.Flush(handle, error);
    int closeError = 0;
    const bool closed = files.Close(handle, closeError);
    if (written && closed) return {};
    int ignored = 0;
    files.Remove(HighScoreTempName, ignored);
    return Failure(written ? closeError : error);
}

// The steps of a save, under the folder's save lock.
std::string WriteLocked(FileLayer& files, int folder, const HighScoreTable& table) {
    std::string message = WriteTemporaryFile(files, FormatHighScoreFile(table));
    if (!message.empty()) return message;
    int error = 0;
    if (!files.Rename(HighScoreTempName, HighScoreFileName, error)) return Failure(error);
    // Until the directory is synced, a power cut can bring back the old entry.
    if (!files.SyncFolder(folder, error)) return Failure(error);
    return {};
}

} // namespace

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
    const int folder = files.LockFolder(error);
    if (folder < 0) return Failure(error);
    std::string message = WriteLocked(files, folder, table);
    // Closing the folder releases the lock; the save's outcome is already decided.
    int ignored = 0;
    files.Close(folder, ignored);
    return message;
}
