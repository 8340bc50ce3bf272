#pragma once

#include "sound/OpenAlSound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <memory>
#include <vector>

// The game's sound port playing into OpenAL Soft's loopback device: the real mix, rendered on
// demand, without audio hardware. Stereo 32-bit float at 22,050 frames a second.
class LoopbackMix {
public:
    static constexpr int Rate = 22050;

    LoopbackMix();
    ~LoopbackMix();
    LoopbackMix(const LoopbackMix&) = delete;
    LoopbackMix& operator=(const LoopbackMix&) = delete;

    OpenAlSound& Sound() { return *sound; }
    // Mixes the next `frames` frames and appends them (left, right interleaved) to Heard().
    void Render(int frames);
    const std::vector<float>& Heard() const { return heard; }

    // Output frames a recording lasts at the loopback rate.
    static constexpr int LengthOf(int sound) {
        const Recording& r = Recordings[static_cast<std::size_t>(sound)];
        return static_cast<int>((r.Frames() * Rate + r.Rate - 1) / r.Rate);
    }

private:
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unique_ptr<OpenAlSound> sound;
    std::vector<float> heard;
};

// Points OpenAL Soft at a configuration of our own that fixes every setting that changes the
// rendering, and hides the user's; must run before the first OpenAL call of the process.
void PinAudioLibraryConfiguration();
