/*
 * Given a context, both constructors call Load, which uploads the recordings and ties each to its
 * source; if that fails, Unload releases what was made and the object stays silent. The play and
 * stop operations get their source through Current, where 0 means nothing to do. Recordings,
 * buffers and sources share one index, the recording's number.
 */
#include "sound/OpenAlSound.h"

#include "sound/DefaultOutputDevice.h"

namespace {

ALenum FormatOf(const Recording& r) {
    if (r.Channels == 2) return r.Bits == 16 ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8;
    return r.Bits == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8;
}

} // namespace

OpenAlSound::OpenAlSound() : device(OpenDefaultOutputDevice()), ownsDevice(true) {
    if (!device) return;
    context = alcCreateContext(device, nullptr);
    if (!context || !Load()) Unload();
}

OpenAlSound::OpenAlSound(ALCcontext* context) : context(context) {
    if (!context) return;
    device = alcGetContextsDevice(context);
    if (!Load()) Unload();
}

OpenAlSound::~OpenAlSound() {
    Unload();
}

bool OpenAlSound::Load() {
    if (!alcMakeContextCurrent(context)) return false;
    // Clears an error left by earlier calls, which the check below would otherwise blame on
    // alGenBuffers.
    alGetError();
    alGenBuffers(RecordingCount, buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        buffers.fill(0);
        return false;
    }
    alGenSources(RecordingCount, sources.data());
    if (alGetError() != AL_NO_ERROR) {
        sources.fill(0);
        return false;
    }
    for (const Recording& r : Recordings) {
        const auto n = static_cast<std::size_t>(r.Number);
        const std::span<const std::uint8_t> pcm = RecordingData(r.Number);
        if (pcm.size() != r.Bytes()) return false;
        alBufferData(buffers[n], FormatOf(r), pcm.data(), static_cast<ALsizei>(pcm.size()), r.Rate);
        // Every sound is heard as recorded: no distance, no direction but its own channels.
        alSourcei(sources[n], AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(sources[n], AL_ROLLOFF_FACTOR, 0);
        alSourcei(sources[n], AL_BUFFER, static_cast<ALint>(buffers[n]));
    }
    // One check covers the whole loop, since OpenAL keeps the first error until it is read.
    loaded = alGetError() == AL_NO_ERROR;
    return loaded;
}

// The handles are reset at the end so that the destructor can run this again after a failed Load.
void OpenAlSound::Unload() {
    if (context && alcMakeContextCurrent(context)) {
        // Sources go first, because a buffer still attached to a source cannot be deleted. Testing
        // element 0 suffices, since Load zeroes the array when generation fails.
        if (sources[0]) alDeleteSources(RecordingCount, sources.data());
        if (buffers[0]) alDeleteBuffers(RecordingCount, buffers.data());
    }
    sources.fill(0);
    buffers.fill(0);
    loaded = false;
    if (ownsDevice) {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        device = nullptr;
    } else if (context && alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    context = nullptr;
}

ALuint OpenAlSound::SourceOf(SoundId sound) const {
    const int number = SoundNumber(sound);
    if (!loaded || number < 0 || number >= RecordingCount) return 0;
    return sources[static_cast<std::size_t>(number)];
}

ALuint OpenAlSound::Current(SoundId sound) {
    const ALuint source = SourceOf(sound);
    // Another context may have become current since the last call, and source names are valid only
    // in their own.
    if (source && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    return source;
}

// OpenAL's pause is the game's stop: the position stays. A play on a playing source starts
// it over, and the looping flag outlives a stop, so each operation sets what it needs.

void OpenAlSound::PlaySoundOnce(SoundId sound) {
    const ALuint source = Current(sound);
    if (!source) return;
    // Rewinding makes a paused source start at its beginning instead of resuming.
    alSourceRewind(source);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcePlay(source);
}

void OpenAlSound::PlaySoundLooping(SoundId sound) {
    const ALuint source = Current(sound);
    if (!source) return;
    // Pausing first lets a source that is already playing go on from its position when it is
    // played below.
    alSourcePause(source);
    alSourcei(source, AL_LOOPING, AL_TRUE);
    alSourcePlay(source);
}

void OpenAlSound::StopSound(SoundId sound) {
    const ALuint source = Current(sound);
    if (!source) return;
    alSourcePause(source);
}
