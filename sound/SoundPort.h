#pragma once

#include "sound/SoundId.h"

// The three ways the game plays one of its seventeen sounds. Each sound has one
// voice: starting it again cuts it off; different sounds play together.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Stop the sound, rewind it and play it once to its end.
    virtual void PlaySoundOnce(SoundId sound) = 0;
    // Stop the sound, then loop it endlessly from where it stopped.
    virtual void PlaySoundLooping(SoundId sound) = 0;
    // Stop the sound, keeping its position.
    virtual void StopSound(SoundId sound) = 0;
};
