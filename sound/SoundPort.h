#pragma once

// The three ways the game plays one of its seventeen sounds (0..16). Each sound has one
// voice: starting it again cuts it off; different sounds play together.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Stop the sound, rewind it and play it once to its end.
    virtual void PlaySoundOnce(int sound) = 0;
    // Stop the sound, then loop it endlessly from where it stopped.
    virtual void PlaySoundLooping(int sound) = 0;
    // Stop the sound, keeping its position.
    virtual void StopSound(int sound) = 0;
};
