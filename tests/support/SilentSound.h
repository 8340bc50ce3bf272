#pragma once

#include "sound/SoundPort.h"

// A sound port that plays nothing, for tests and benchmarks that are not about sound.
class SilentSound : public SoundPort {
public:
    void PlaySoundOnce(SoundId) override {}
    void PlaySoundLooping(SoundId) override {}
    void StopSound(SoundId) override {}
};
