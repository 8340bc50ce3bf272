#include "scores/FileLayer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// How long a save waits for another copy's save to finish; a save takes milliseconds, so
// only a program that keeps the lock makes it run out.
constexpr auto LockPatience = std::chrono::seconds(5);
constexpr auto LockRetry = std::chrono::milliseconds(5);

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
    int LockFolder(int& error) override {
        const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) {
            error = errno;
            return -1;
        }
        const auto deadline = std::chrono::steady_clock::now() + LockPatience;
        while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
                // A file system without locks: the save goes on unguarded, as it would on a
                // system that has no such locks at all.
                return folder;
            }
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                error = errno == EWOULDBLOCK ? EBUSY : errno;
                ::close(folder);
                return -1;
            }
            std::this_thread::sleep_for(LockRetry);
        }
        return folder;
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
