#include "scores/HighScoreWriter.h"

#include "scores/IoErrorText.h"

#include <cerrno>

namespace {

// How many names the old file is offered before keeping it aside gives up: the first free
// one of name.bak, name.bak2 ... name.bak9.
constexpr int AsideNames = 9;

std::string Failure(int error) {
    return IoErrorText(error) + ".";
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the temporary file: "hscr.$$$" in the file's folder, or, when something that a
// save may not replace holds that name (a directory, another user's file in a sticky
// folder), a fresh name beside it, so that nothing left lying there blocks every later save.
int CreateTemporary(FileLayer& files, const std::string& folder, std::string& name, int& error) {
    name = InFolder(folder, HighScoreTempName);
    const int handle = files.Create(name, error);
    // Only a name that is taken calls for another; any other failure would meet that one too.
    if (handle >= 0 || (error != EISDIR && error != EPERM && error != EEXIST)) return handle;
    int uniqueError = 0;
    const int unique = files.CreateUnique(InFolder(folder, std::string(HighScoreTempName) + "."),
                                          name, uniqueError);
    if (unique < 0) name.clear();
    return unique;
}

// Writes the temporary file whole and onto the disk; a temporary file that failed is
// removed, so that no half table is left lying about.
std::string WriteTemporaryFile(FileLayer& files, const std::string& folder, const std::string& text,
                               std::string& name) {
    int error = 0;
    const int handle = CreateTemporary(files, folder, name, error);
    if (handle < 0) return Failure(error);
    const bool written =
        files.Write(handle, text.data(), text.size(), error) && files.Flush(handle, error);
    int closeError = 0;
    const bool closed = files.Close(handle, closeError);
    if (written && closed) return {};
    int ignored = 0;
    files.Remove(name, ignored);
    return Failure(written ? closeError : error);
}

// Gives the old file a second name before the save replaces it. No old file is nothing to
// keep.
std::string KeepOldFile(FileLayer& files, const std::string& target, std::string& keptAs) {
    int error = 0;
    for (int number = 1; number <= AsideNames; ++number) {
        const std::string aside = target + ".bak" + (number == 1 ? "" : std::to_string(number));
        if (files.KeepAside(target, aside, error)) {
            keptAs = aside;
            return {};
        }
        if (error == ENOENT) return {};
        if (error != EEXIST) break;
    }
    return "The old high-score file could not be kept aside, so the high scores were not "
           "saved: " +
           (error == EEXIST ? std::string("every name for it is taken") : IoErrorText(error)) + ".";
}

// The steps of a save, under the folder's save lock.
std::string WriteLocked(FileLayer& files, int lock, const std::string& target,
                        const HighScoreTable& table, bool keepOld, std::string& keptAs) {
    if (keepOld) {
        std::string message = KeepOldFile(files, target, keptAs);
        if (!message.empty()) return message;
    }
    std::string temporary;
    std::string message =
        WriteTemporaryFile(files, FolderOf(target), FormatHighScoreFile(table), temporary);
    if (!message.empty()) return message;
    int error = 0;
    if (!files.Rename(temporary, target, error)) {
        int ignored = 0;
        files.Remove(temporary, ignored);
        return Failure(error);
    }
    // Until the directory is synced, a power cut can bring back the old entry.
    if (!files.SyncFolder(lock, error)) return Failure(error);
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

HighScoreSave WriteHighScoreFile(FileLayer& files, const HighScoreTable& table, bool keepOld) {
    HighScoreSave save;
    int error = 0;
    std::string target;
    if (!files.ResolveLink(HighScoreFileName, target, error)) {
        save.Message = Failure(error);
        return save;
    }
    const int lock = files.LockFolder(FolderOf(target), error);
    if (lock < 0) {
        save.Busy = error == EWOULDBLOCK;
        if (!save.Busy) save.Message = Failure(error);
        return save;
    }
    save.Message = WriteLocked(files, lock, target, table, keepOld, save.KeptAs);
    // Closing the folder releases the lock; the save's outcome is already decided.
    int ignored = 0;
    files.Close(lock, ignored);
    return save;
}
