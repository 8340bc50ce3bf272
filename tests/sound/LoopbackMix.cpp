/*
 * Runs the game's sound port on an OpenAL Soft loopback device, so that tests can pull the mix as
 * samples. The constructor pins the library's configuration, then opens device, context and sound
 * port in that order; Render appends to one growing buffer, and the destructor takes everything
 * down in reverse.
 */
#include "LoopbackMix.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

void PinAudioLibraryConfiguration() {
    static bool pinned = false;
    if (pinned) return;
    pinned = true;
    // The process id keeps test programs running at the same time from sharing a folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dravmoor-alsoft-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before the library can read it.
    const std::filesystem::path conf = dir / "alsoft.conf";
    // Read after the system's file, so these win over anything it says.
    std::ofstream(conf) << "[general]\n"
                           "channels = stereo\n"
                           "sample-type = float32\n"
                           "frequency = 22050\n"
                           "stereo-mode = speakers\n"
                           "hrtf = false\n"
                           "cf_level = 0\n"
                           "resampler = linear\n"
                           "output-limiter = false\n"
                           "dither = false\n"
                           "front-stablizer = false\n"
                           "volume-adjust = 0\n"
                           "sources = 256\n"
                           "disable-cpu-exts = all\n"
                           "drivers = null\n"
                           "[decoder]\n"
                           "hq-mode = false\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    // No user configuration: home and XDG folders point at the empty scratch folder.
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", dir.c_str(), 1);
    setenv("ALSOFT_LOGLEVEL", "1", 1);
}

LoopbackMix::LoopbackMix() {
    PinAudioLibraryConfiguration();
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) {
        ADD_FAILURE() << "no loopback device";
        return;
    }
    // Must agree with Render, which reserves two floats for each frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    context = alcCreateContext(device, attributes);
    if (!context) {
        ADD_FAILURE() << "no loopback context";
        return;
    }
    sound = std::make_unique<OpenAlSound>(context);
    if (!sound->Audible()) ADD_FAILURE() << "recordings not loaded on the loopback device";
}

LoopbackMix::~LoopbackMix() {
    // The sound port goes first, while its context still exists; the context is then released as
    // current before it is destroyed, and the device closes last because it can't close with a
    // context left on it.
    sound.reset();
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

void LoopbackMix::Render(int frames) {
    const std::size_t start = heard.size();
    // Resizing comes before data() is taken, as it may move the buffer. Two calls of 100 frames
    // fill floats 0..199 and 200..399; without a device the new part stays zero.
    heard.resize(start + static_cast<std::size_t>(frames) * 2);
    if (device) alcRenderSamplesSOFT(device, heard.data() + start, frames);
}
