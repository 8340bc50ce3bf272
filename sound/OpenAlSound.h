#pragma once

#include "sound/Recordings.h"
#include "sound/SoundPort.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <array>

// The sound port on OpenAL: one source per recording, each buffer in the recording's own
// format. Without a working output it stays silent; no operation ever fails or blocks.
class OpenAlSound : public SoundPort {
public:
    // Opens the default output device (see DefaultOutputDevice.h).
    OpenAlSound();
    // Plays through a context that the caller created and keeps (a loopback device in
    // tests); it is made current here.
    explicit OpenAlSound(ALCcontext* context);
    ~OpenAlSound() override;
    OpenAlSound(const OpenAlSound&) = delete;
    OpenAlSound& operator=(const OpenAlSound&) = delete;

    void PlaySoundOnce(SoundId sound) override;
    void PlaySoundLooping(SoundId sound) override;
    void StopSound(SoundId sound) override;

    // True when the seventeen recordings are loaded on a device.
    bool Audible() const { return loaded; }
    ALCdevice* Device() const { return device; }
    ALuint SourceOf(SoundId sound) const;

private:
    bool Load();
    void Unload();
    ALuint Current(SoundId sound);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool ownsDevice = false;
    bool loaded = false;
    std::array<ALuint, RecordingCount> buffers{};
    std::array<ALuint, RecordingCount> sources{};
};
