#pragma once

// The mix of the sound library: every recording is mastered to the loudness of its role, so
// that the actions of the game stand above the ambience and no loop drowns an effect.

#include "sound/Recordings.h"

#include <array>
#include <string_view>

enum class SoundRole { Effect, Music, Battle, Cry, AmbientLoop };

struct RoleTarget {
    SoundRole role;
    std::string_view name;
    double lufs; // integrated loudness, EBU R128
};

// The one table of targets. The effects of the player's actions lead; the music sits a
// little under them; the distant battle and its cries lie behind; the bird loops, which
// play for ever, stay quietest.
inline constexpr RoleTarget RoleTargets[] = {
    {SoundRole::Effect, "effect", -16.0},
    {SoundRole::Music, "music", -19.0},
    {SoundRole::Battle, "battle", -22.0},
    {SoundRole::Cry, "cry", -23.0},
    {SoundRole::AmbientLoop, "ambient loop", -26.0},
};

// The role of each recording, by number.
inline constexpr std::array<SoundRole, RecordingCount> RecordingRoles{{
    SoundRole::Effect,      // 105mmcn1: cannon shot
    SoundRole::Effect,      // Fire
    SoundRole::Effect,      // Indust_4: propaganda won
    SoundRole::Effect,      // Indust_3: propaganda lost
    SoundRole::Effect,      // Constr_5: launch pad
    SoundRole::Effect,      // Truck_1: factory
    SoundRole::AmbientLoop, // Birds_1
    SoundRole::AmbientLoop, // Birds_2
    SoundRole::Effect,      // Explomed: the player is hit
    SoundRole::Battle,      // 50_cal
    SoundRole::Battle,      // 50clmgs1
    SoundRole::Battle,      // Ladda
    SoundRole::Battle,      // Hit_c
    SoundRole::Cry,         // Die_f
    SoundRole::Cry,         // Die_k
    SoundRole::Cry,         // Plpain04
    SoundRole::Music,       // Dunkidru
}};

constexpr const RoleTarget& TargetOf(SoundRole role) {
    for (const RoleTarget& target : RoleTargets)
        if (target.role == role) return target;
    return RoleTargets[0];
}

constexpr const RoleTarget& TargetOfRecording(int number) {
    return TargetOf(RecordingRoles[static_cast<std::size_t>(number)]);
}

// The edges of every recording: it starts and ends on silence and rises from it, and falls
// to it, no faster than a straight ramp over this time.
inline constexpr double EdgeRampSeconds = 0.002;
// The fade the mastering applies at the start, comfortably slower than that ramp.
inline constexpr double MasterFadeInSeconds = 0.006;
// The highest sample a mastered recording reaches.
inline constexpr double MasterPeak = 0.97;
