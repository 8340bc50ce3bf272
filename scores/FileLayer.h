#pragma once

#include <cstddef>
#include <string>

// The file operations the high-score table needs, so that tests can make each of them
// fail. Every call reports failure by returning false (or -1) and setting error to the
// operating system's error number.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Opens an existing file for reading; returns a handle, or -1.
    virtual int OpenRead(const std::string& name, int& error) = 0;
    // Reads up to size bytes; returns the count (0 at the end), or -1.
    virtual long Read(int handle, char* buffer, std::size_t size, int& error) = 0;
    // Creates or truncates a file for writing without following a link of that name.
    virtual int Create(const std::string& name, int& error) = 0;
    virtual bool Write(int handle, const char* data, std::size_t size, int& error) = 0;
    // Forces what was written onto the disk.
    virtual bool Flush(int handle, int& error) = 0;
    virtual bool Close(int handle, int& error) = 0;
    // Replaces `to` by `from` in one atomic step.
    virtual bool Rename(const std::string& from, const std::string& to, int& error) = 0;
};

// The real file system, in the current working directory.
FileLayer& RealFiles();
