#pragma once

#include <cstddef>
#include <string>

// The file operations the high-score table needs, so that tests can make each of them
// fail. Every call reports failure by returning false (or -1) and setting error to the
// operating system's error number. A folder of "" is the working directory.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Opens an existing regular file for reading; returns a handle, or -1. A directory, a
    // FIFO or a device counts as a file that cannot be opened, and opening never blocks.
    virtual int OpenRead(const std::string& name, int& error) = 0;
    // Reads up to size bytes; returns the count (0 at the end), or -1.
    virtual long Read(int handle, char* buffer, std::size_t size, int& error) = 0;
    // The file a save of name replaces: name itself, or the end of the chain of symbolic
    // links it starts, so that a linked file is updated where it lies. A link whose target
    // the user could not write, or whose target's folder they could not write, is refused
    // (EACCES), so that a link never leads a save somewhere the user has no say.
    virtual bool ResolveLink(const std::string& name, std::string& target, int& error) = 0;
    // Creates a new, empty file for writing in place of whatever had that name. A link of
    // that name is replaced, never followed, so the write cannot land in another file.
    virtual int Create(const std::string& name, int& error) = 0;
    // Creates a new, empty file whose name is prefix followed by characters that make it
    // unused; name receives it.
    virtual int CreateUnique(const std::string& prefix, std::string& name, int& error) = 0;
    // Writes all of data.
    virtual bool Write(int handle, const char* data, std::size_t size, int& error) = 0;
    // Forces what was written onto the disk.
    virtual bool Flush(int handle, int& error) = 0;
    virtual bool Close(int handle, int& error) = 0;
    // Gives the content of the existing file name a second name, aside, on the disk; an
    // existing aside is never replaced (EEXIST).
    virtual bool KeepAside(const std::string& name, const std::string& aside, int& error) = 0;
    // Replaces `to` by `from` in one atomic step: `to` is always either the old or the new
    // file, never missing.
    virtual bool Rename(const std::string& from, const std::string& to, int& error) = 0;
    virtual bool Remove(const std::string& name, int& error) = 0;
    // Takes the folder's save lock, which every save holds from creating the temporary file
    // to the synced rename, so that saves of several running copies follow one another.
    // Never waits: while another copy holds the lock it fails with EWOULDBLOCK. Returns a
    // handle that Close releases.
    virtual int LockFolder(const std::string& folder, int& error) = 0;
    // Forces the directory's entries, a rename among them, onto the disk; folder is the
    // handle of LockFolder.
    virtual bool SyncFolder(int folder, int& error) = 0;
};

// The real file system, in the current working directory.
FileLayer& RealFiles();
