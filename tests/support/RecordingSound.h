#pragma once

#include "sound/SoundPort.h"

#include <string>
#include <vector>

// A sound port that remembers every call, as "once 5", "loop 6", "stop 16".
class RecordingSound : public SoundPort {
public:
    void PlaySoundOnce(int sound) override { calls.push_back("once " + std::to_string(sound)); }
    void PlaySoundLooping(int sound) override { calls.push_back("loop " + std::to_string(sound)); }
    void StopSound(int sound) override { calls.push_back("stop " + std::to_string(sound)); }

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;
};
