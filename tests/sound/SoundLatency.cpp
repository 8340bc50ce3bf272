// Measures how long a sound takes from the call that starts it to its first audible sample at
// the sound server, as the game opens the device. The figure is an upper bound: it includes
// the monitor's own capture delay.
// Needs a running PulseAudio server; argument: the monitor source of its sink. Prints figures.

#include "sound/DefaultOutputDevice.h"
#include "sound/OpenAlSound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reads the sink's monitor through parecord and notes when audible samples arrive.
class Listener {
public:
    // Starts parecord with its standard output joined to a pipe, then a thread that reads the raw
    // samples from the other end. If the pipe cannot be made or parecord cannot be spawned, the
    // stream stays null and Ok() returns false.
    explicit Listener(const std::string& monitor) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string device = "--device=" + monitor;
        const char* args[] = {"parecord",     "--raw",        "--format=s16le",
                              "--rate=48000", "--channels=2", "--latency-msec=1",
                              device.c_str(), nullptr};
        const bool spawned = posix_spawnp(&recorder, "parecord", &actions, nullptr,
                                          const_cast<char* const*>(args), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the write end: while it is open, the reader gets
        // no end of file when parecord exits, and the join in the destructor could hang.
        close(fds[1]);
        if (!spawned) {
            close(fds[0]);
            return;
        }
        pipe = fdopen(fds[0], "r");
        reader = std::thread([this] { Read(); });
    }
    // The order matters. Ending parecord closes the write end, which wakes a blocked fread with
    // end of file, so the thread can be joined; the stream is closed after the join, when the
    // reader no longer uses it.
    ~Listener() {
        running = false;
        if (recorder > 0) {
            kill(recorder, SIGINT);
            waitpid(recorder, nullptr, 0);
        }
        if (reader.joinable()) reader.join();
        if (pipe) std::fclose(pipe);
    }
    bool Ok() const { return pipe != nullptr; }
    void Arm() {
        heardAt = Clock::time_point{};
        armed = true;
    }
    // Also true before the first Arm(), because armed starts false.
    bool Heard() const { return !armed; }
    Clock::time_point HeardAt() const { return heardAt; }

private:
    void Read() {
        // 96 values are 48 stereo frames, 1 ms at 48000 Hz, so an arrival is timed to the block
        // and not to the sample.
        std::vector<std::int16_t> chunk(96);
        while (running) {
            const std::size_t got =
                std::fread(chunk.data(), sizeof(std::int16_t), chunk.size(), pipe);
            if (got == 0) break;
            const auto arrival = Clock::now();
            // Blocks are still read and dropped while unarmed, so that old sound does not pile up
            // in the pipe and pass for a new one.
            if (!armed) continue;
            // 64 of 32768 is about 54 dB below full scale; anything quieter counts as silence.
            for (std::size_t i = 0; i < got; ++i)
                if (std::abs(chunk[i]) > 64) {
                    // The time is stored before armed is cleared, so a caller that sees Heard()
                    // turn true finds the time already in place.
                    heardAt = arrival;
                    armed = false;
                    break;
                }
        }
    }
    pid_t recorder = -1;
    FILE* pipe = nullptr;
    std::thread reader;
    std::atomic<bool> running{true};
    std::atomic<bool> armed{false};
    Clock::time_point heardAt;
};

void Measure(const char* label, SoundPort& sound, Listener& listener) {
    std::vector<double> delays;
    for (int round = 0; round < 15; ++round) {
        listener.Arm();
        const auto called = Clock::now();
        sound.PlaySoundOnce(SoundId::Hit);
        // A round gives up after 200 sleeps of at least 1 ms. It then adds no delay, and the count
        // printed at the end shows how many rounds were heard.
        for (int wait = 0; wait < 200 && !listener.Heard(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (listener.Heard())
            delays.push_back(
                std::chrono::duration<double, std::milli>(listener.HeardAt() - called).count());
        // A tail still sounding at the next Arm() would be taken for the start of the next round.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    std::sort(delays.begin(), delays.end());
    if (delays.empty()) {
        std::printf("%-32s nothing heard\n", label);
        return;
    }
    // The median is the middle of the sorted delays: index 7 of 15, or the upper of the two middle
    // ones for an even count.
    std::printf(
        "%-32s call to first audible sample: median %.1f ms, min %.1f, max %.1f (%zu of 15)\n",
        label, delays[delays.size() / 2], delays.front(), delays.back(), delays.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <monitor source>\n", argv[0]);
        return 2;
    }
    Listener listener(argv[1]);
    if (!listener.Ok()) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    {
        OpenAlSound sound;
        if (!sound.Audible()) {
            std::fprintf(stderr, "no sound device\n");
            return 1;
        }
        ALCint refresh = 0;
        alcGetIntegerv(sound.Device(), ALC_REFRESH, 1, &refresh);
        ALdouble offsetLatency[2] = {};
        // The latency is asked of a source, so one is set playing for the query.
        sound.PlaySoundLooping(SoundId::Birds);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        alGetSourcedvSOFT(sound.SourceOf(SoundId::Birds), AL_SEC_OFFSET_LATENCY_SOFT,
                          offsetLatency);
        sound.StopSound(SoundId::Birds);
        // Lets the birds leave the monitor first; otherwise their last samples would be timed as
        // the first hit.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::printf("game's context: %d mixing periods a second, device latency reported %.1f ms\n",
                    refresh, offsetLatency[1] * 1000);
        Measure("game's context:", sound, listener);
    }
    return 0;
}
