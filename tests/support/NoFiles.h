/*
 * Every operation goes through one private helper that sets ENOENT and returns -1, so the code
 * under test sees each file call fail in the same way. No state is kept between calls, and the
 * string outputs of the link and unique-name calls are left untouched.
 */
#pragma once

#include "scores/FileLayer.h"

#include <cerrno>
#include <cstddef>
#include <string>

// A file system without files that refuses to keep any, so that a won game never touches
// the developer's high-score file.
class NoFiles : public FileLayer {
public:
    int OpenRead(const std::string&, int& error) override { return Refuse(error); }
    long Read(int, char*, std::size_t, int& error) override { return Refuse(error); }
    bool ResolveLink(const std::string&, std::string&, int& error) override {
        return Refuse(error) == 0;
    }
    int Create(const std::string&, int& error) override { return Refuse(error); }
    int CreateUnique(const std::string&, std::string&, int& error) override {
        return Refuse(error);
    }
    bool Write(int, const char*, std::size_t, int& error) override { return Refuse(error) == 0; }
    bool Flush(int, int& error) override { return Refuse(error) == 0; }
    bool Close(int, int& error) override { return Refuse(error) == 0; }
    bool KeepAside(const std::string&, const std::string&, int& error) override {
        return Refuse(error) == 0;
    }
    bool Rename(const std::string&, const std::string&, int& error) override {
        return Refuse(error) == 0;
    }
    bool Remove(const std::string&, int& error) override { return Refuse(error) == 0; }
    int LockFolder(const std::string&, int& error) override { return Refuse(error); }
    bool SyncFolder(int, int& error) override { return Refuse(error) == 0; }

private:
    // The int operations pass the -1 on as their result. The bool ones compare it with 0, and -1
    // == 0 is false, so both kinds report failure.
    static int Refuse(int& error) {
        error = ENOENT;
        return -1;
    }
};
