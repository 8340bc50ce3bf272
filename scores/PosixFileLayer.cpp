#include "scores/FileLayer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// As many links as the kernel itself follows before it calls a chain a loop.
constexpr int LinkHops = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Copies the whole of one open file into another.
bool CopyContent(int from, int to, int& error) {
    for (;;) {
        const ssize_t count = ::sendfile(to, from, nullptr, std::size_t{1} << 30);
        if (count == 0) return true;
        if (count < 0 && errno != EINTR) {
            error = errno;
            return false;
        }
    }
}

class PosixFileLayer : public FileLayer {
public:
    int OpenRead(const std::string& name, int& error) override {
        // Non-blocking, so that a FIFO of that name cannot stall the start-up; the type
        // check below then turns it away.
        const int handle = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (handle < 0) {
            error = errno;
            return -1;
        }
        struct stat status {};
        if (::fstat(handle, &status) != 0) {
            error = errno;
        } else if (!S_ISREG(status.st_mode)) {
            error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        } else {
            return handle;
        }
        ::close(handle);
        return -1;
    }

    long Read(int handle, char* buffer, std::size_t size, int& error) override {
        for (;;) {
            const ssize_t count = ::read(handle, buffer, size);
            if (count >= 0) return static_cast<long>(count);
            if (errno != EINTR) {
                error = errno;
                return -1;
            }
        }
    }

    bool ResolveLink(const std::string& name, std::string& target, int& error) override {
        target = name;
        for (int hop = 0;; ++hop) {
            struct stat status {};
            if (::lstat(target.c_str(), &status) != 0) {
                // A missing file is created where the last link points.
                if (errno == ENOENT) break;
                error = errno;
                return false;
            }
            if (!S_ISLNK(status.st_mode)) break;
            if (hop == LinkHops) {
                error = ELOOP;
                return false;
            }
            std::vector<char> text(std::size_t(status.st_size > 0 ? status.st_size : 255) + 1);
            const ssize_t length = ::readlink(target.c_str(), text.data(), text.size());
            if (length < 0 || std::size_t(length) >= text.size()) {
                error = length < 0 ? errno : ENAMETOOLONG;
                return false;
            }
            const std::string next(text.data(), std::size_t(length));
            target = next.starts_with('/') || target.find('/') == std::string::npos
                         ? next
                         : FolderOf(target) + "/" + next;
        }
        if (target == name) return true;
        // Replacing the target needs its folder; a file there that the user cannot write is
        // someone else's, and a link must not let a save replace it.
        const bool present = ::access(target.c_str(), F_OK) == 0;
        if (::access(FolderOf(target).c_str(), W_OK) != 0 ||
            (present && ::access(target.c_str(), W_OK) != 0)) {
            error = errno == ENOENT ? ENOENT : EACCES;
            return false;
        }
        return true;
    }

    int Create(const std::string& name, int& error) override {
        // Under a file-size limit the kernel would end the game with SIGXFSZ in the middle
        // of the writing; ignored, the write fails with EFBIG, which the save reports.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, nullptr);
        // Removing the old entry first and then creating exclusively never follows a link
        // and never truncates a file that a hard link shares with another name.
        if (::unlink(name.c_str()) != 0 && errno != ENOENT) {
            error = errno;
            return -1;
        }
        const int handle =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle < 0) error = errno;
        return handle;
    }

    int CreateUnique(const std::string& prefix, std::string& name, int& error) override {
        std::string pattern = prefix + "XXXXXX";
        const int handle = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (handle < 0) {
            error = errno;
            return -1;
        }
        // The game's files are as open as those Create makes; mkostemp keeps them private.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(handle, 0666 & ~mask);
        name = pattern;
        return handle;
    }

    bool Write(int handle, const char* data, std::size_t size, int& error) override {
        while (size > 0) {
            const ssize_t count = ::write(handle, data, size);
            if (count < 0) {
                if (errno == EINTR) continue;
                error = errno;
                return false;
            }
            data += count;
            size -= static_cast<std::size_t>(count);
        }
        return true;
    }

    bool Flush(int handle, int& error) override {
        while (::fsync(handle) != 0) {
            if (errno != EINTR) {
                error = errno;
                return false;
            }
        }
        return true;
    }

    bool Close(int handle, int& error) override {
        // On Linux the handle is released even when close is interrupted.
        if (::close(handle) != 0 && errno != EINTR) {
            error = errno;
            return false;
        }
        return true;
    }

    bool KeepAside(const std::string& name, const std::string& aside, int& error) override {
        if (::link(name.c_str(), aside.c_str()) == 0) return true;
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != EOPNOTSUPP) {
            error = errno;
            return false;
        }
        // A file system without hard links: a copy, made whole and onto the disk before the
        // save goes on.
        const int from = OpenRead(name, error);
        if (from < 0) return false;
        const int to =
            ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (to < 0) {
            error = errno;
            ::close(from);
            return false;
        }
        const bool copied = CopyContent(from, to, error) && Flush(to, error);
        ::close(from);
        const bool closed = Close(to, error);
        if (copied && closed) return true;
        ::unlink(aside.c_str());
        return false;
    }

    bool Rename(const std::string& from, const std::string& to, int& error) override {
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            error = errno;
            return false;
        }
        return true;
    }

    bool Remove(const std::string& name, int& error) override {
        if (::unlink(name.c_str()) != 0 && errno != ENOENT) {
            error = errno;
            return false;
        }
        return true;
    }

    // The lock lies on the directory itself: it is there as long as the files in it are, a
    // save never deletes it, and no extra file is needed.
    int LockFolder(const std::string& folder, int& error) override {
        const std::string path = folder.empty() ? "." : folder;
        const int handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) {
            error = errno;
            return -1;
        }
        while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
                // A file system without locks: the save goes on unguarded, as it would on a
                // system that has no such locks at all.
                return handle;
            }
            error = errno;
            ::close(handle);
            return -1;
        }
        return handle;
    }

    bool SyncFolder(int folder, int& error) override {
        while (::fsync(folder) != 0) {
            // EINVAL: the file system cannot sync a directory, and its renames are as safe
            // as it makes them.
            if (errno == EINVAL) return true;
            if (errno != EINTR) {
                error = errno;
                return false;
            }
        }
        return true;
    }
};

} // namespace

FileLayer& RealFiles() {
    static PosixFileLayer files;
    return files;
}
