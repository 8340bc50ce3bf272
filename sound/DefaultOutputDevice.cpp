#include "sound/DefaultOutputDevice.h"

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// ALSA reports errors through a handler that prints them; ours drops them. OpenAL Soft loads
// ALSA itself when it needs it, and shares this copy of the library.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
}

// OpenAL Soft reads one extra configuration file named by ALSOFT_CONF, after the system's and
// the user's. It gets an in-memory file: whatever that variable named before, then the
// settings the game insists on.
class ForcedSettings {
public:
    ForcedSettings() {
        const char* before = std::getenv("ALSOFT_CONF");
        if (before) previous = before;
        std::string text;
        if (previous) {
            std::ifstream in(*previous);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            text += "\n";
        }
        // 256 frames a period, three periods ahead: about 16 ms of mix in flight at 48 kHz.
        // (OpenAL Soft 1.19 takes no period from a context's ALC_REFRESH on its own devices.)
        text += "[general]\nperiod_size = 256\nperiods = 3\n[pulse]\nspawn-server = false\n";
        fd = memfd_create("dravmoor-alsoft", MFD_CLOEXEC);
        if (fd < 0) return;
        if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return;
        setenv("ALSOFT_CONF", ("/proc/self/fd/" + std::to_string(fd)).c_str(), 1);
    }
    ~ForcedSettings() {
        if (previous)
            setenv("ALSOFT_CONF", previous->c_str(), 1);
        else
            unsetenv("ALSOFT_CONF");
        if (fd >= 0) close(fd);
    }
    ForcedSettings(const ForcedSettings&) = delete;
    ForcedSettings& operator=(const ForcedSettings&) = delete;

private:
    std::optional<std::string> previous;
    int fd = -1;
};

} // namespace

ALCdevice* OpenDefaultOutputDevice() {
    // A log level chosen by whoever runs the game is theirs; by default the library is mute.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    SilenceAlsa();
    // The library reads its configuration on its first call, which is this one.
    const ForcedSettings settings;
    return alcOpenDevice(nullptr);
}
