/*
 * Turns each sound call into one text entry, in call order, so that a test can compare the whole
 * list.
 */
#pragma once

#include "sound/SoundPort.h"

#include <string>
#include <vector>

// A sound port that remembers every call, as "once 5", "loop 6", "stop 16".
class RecordingSound : public SoundPort {
public:
    void PlaySoundOnce(SoundId sound) override { Record("once ", sound); }
    void PlaySoundLooping(SoundId sound) override { Record("loop ", sound); }
    void StopSound(SoundId sound) override { Record("stop ", sound); }

    // Swapping with an empty vector leaves nothing behind, so the next check sees only later
    // calls.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;

private:
    void Record(const char* operation, SoundId sound) {
        calls.push_back(operation + std::to_string(SoundNumber(sound)));
    }
};
