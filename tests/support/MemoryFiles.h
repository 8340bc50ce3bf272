#pragma once

#include "scores/FileLayer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <string>

// A file system in memory whose operations a test can make fail, one step at a time.
class MemoryFiles : public FileLayer {
public:
    enum class Step {
        None,
        OpenRead,
        Read,
        Resolve,
        Create,
        CreateUnique,
        Write,
        Flush,
        Close,
        KeepAside,
        Rename,
        Lock,
        SyncFolder
    };

    std::map<std::string, std::string> files;
    // Names that something other than a file holds (a directory, another user's file), which
    // Create cannot replace.
    std::set<std::string> blocked;
    // Symbolic links, by name, to the name they point at.
    std::map<std::string, std::string> links;
    // The folder whose lock the last save took.
    std::string lockedFolder;
    // The step that fails, with this error number; a read fails once this many bytes were
    // handed out.
    Step failing = Step::None;
    int failError = EIO;
    std::size_t readFailsAfter = 0;
    // The largest piece one read hands out, to cross the reader's buffer at every place.
    std::size_t readPiece = 1 << 16;
    std::size_t bytesRead = 0;
    int openHandles = 0;
    // Changes to the files made while the save lock was not held.
    int unlockedChanges = 0;

    int OpenRead(const std::string& name, int& error) override {
        if (Fails(Step::OpenRead, error)) return -1;
        const auto file = files.find(name);
        if (file == files.end()) {
            error = ENOENT;
            return -1;
        }
        return Open(name, 0);
    }

    long Read(int handle, char* buffer, std::size_t size, int& error) override {
        Handle& h = handles_.at(handle);
        const std::string& content = files.at(h.name);
        std::size_t count = std::min({size, readPiece, content.size() - h.position});
        if (failing == Step::Read) {
            if (h.position >= readFailsAfter) {
                error = failError;
                return -1;
            }
            count = std::min(count, readFailsAfter - h.position);
        }
        std::memcpy(buffer, content.data() + h.position, count);
        h.position += count;
        bytesRead += count;
        return static_cast<long>(count);
    }

    bool ResolveLink(const std::string& name, std::string& target, int& error) override {
        if (Fails(Step::Resolve, error)) return false;
        target = name;
        for (auto link = links.find(target); link != links.end(); link = links.find(target))
            target = link->second;
        return true;
    }

    int Create(const std::string& name, int& error) override {
        if (Fails(Step::Create, error)) return -1;
        if (blocked.count(name)) {
            error = EISDIR;
            return -1;
        }
        CountUnlocked();
        files[name].clear();
        return Open(name, 0);
    }

    int CreateUnique(const std::string& prefix, std::string& name, int& error) override {
        if (Fails(Step::CreateUnique, error)) return -1;
        CountUnlocked();
        int number = 0;
        do name = prefix + std::to_string(++number);
        while (files.count(name) || blocked.count(name));
        files[name].clear();
        return Open(name, 0);
    }

    bool Write(int handle, const char* data, std::size_t size, int& error) override {
        CountUnlocked();
        if (Fails(Step::Write, error)) {
            // A failing write may leave part of the data behind.
            files.at(handles_.at(handle).name).append(data, size / 2);
            return false;
        }
        files.at(handles_.at(handle).name).append(data, size);
        return true;
    }

    bool Flush(int, int& error) override { return !Fails(Step::Flush, error); }

    bool Close(int handle, int& error) override {
        if (handle == lockHandle_) lockHandle_ = 0;
        handles_.erase(handle);
        --openHandles;
        return !Fails(Step::Close, error);
    }

    bool KeepAside(const std::string& name, const std::string& aside, int& error) override {
        if (Fails(Step::KeepAside, error)) return false;
        CountUnlocked();
        const auto file = files.find(name);
        if (file == files.end() || files.count(aside) || blocked.count(aside)) {
            error = file == files.end() ? ENOENT : EEXIST;
            return false;
        }
        files[aside] = file->second;
        return true;
    }

    bool Rename(const std::string& from, const std::string& to, int& error) override {
        if (Fails(Step::Rename, error)) return false;
        CountUnlocked();
        const auto file = files.find(from);
        if (file == files.end()) {
            error = ENOENT;
            return false;
        }
        files[to] = file->second;
        files.erase(from);
        return true;
    }

    bool Remove(const std::string& name, int&) override {
        CountUnlocked();
        files.erase(name);
        return true;
    }

    int LockFolder(const std::string& folder, int& error) override {
        if (Fails(Step::Lock, error)) return -1;
        lockedFolder = folder;
        lockHandle_ = Open(".", 0);
        return lockHandle_;
    }

    bool SyncFolder(int folder, int& error) override {
        if (folder != lockHandle_) {
            error = EBADF;
            return false;
        }
        return !Fails(Step::SyncFolder, error);
    }

private:
    struct Handle {
        std::string name;
        std::size_t position;
    };

    bool Fails(Step step, int& error) const {
        if (failing != step) return false;
        error = failError;
        return true;
    }

    void CountUnlocked() {
        if (lockHandle_ == 0) ++unlockedChanges;
    }

    int Open(const std::string& name, std::size_t position) {
        handles_[++lastHandle_] = {name, position};
        ++openHandles;
        return lastHandle_;
    }

    std::map<int, Handle> handles_;
    int lastHandle_ = 2;
    int lockHandle_ = 0;
};
