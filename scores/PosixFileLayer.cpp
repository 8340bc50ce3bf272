#include "scores/FileLayer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
};

} // namespace

FileLayer& RealFiles() {
    static PosixFileLayer files;
    return files;
}
