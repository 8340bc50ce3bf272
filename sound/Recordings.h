#pragma once

#include "sound/SoundId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// One recording of the sound library: uncompressed PCM, 8-bit samples unsigned (silence 128),
// 16-bit samples signed little-endian, stereo frames left then right.
struct Recording {
    int Number;
    std::string_view Name;
    int Rate;         // frames per second
    int Bits;         // 8 or 16
    int Channels;     // 1 or 2
    int Milliseconds; // length

    constexpr std::int64_t Frames() const {
        return (static_cast<std::int64_t>(Rate) * Milliseconds + 500) / 1000;
    }
    constexpr std::size_t Bytes() const {
        return static_cast<std::size_t>(Frames()) * Channels * (Bits / 8);
    }
    constexpr double Seconds() const { return static_cast<double>(Frames()) / Rate; }
};

inline constexpr int RecordingCount = SoundNumber(SoundId::Music) + 1;

// The seventeen sounds of the game, by number (SoundId.h names them).
inline constexpr std::array<Recording, RecordingCount> Recordings{{
    {0, "105mmcn1", 22050, 8, 2, 2330},    // cannon shot: a bomb is launched
    {1, "Fire", 11025, 16, 1, 3360},       // a warehouse burns; a territory is wiped out
    {2, "Indust_4", 11025, 8, 1, 2540},    // machinery: propaganda wins inhabitants
    {3, "Indust_3", 11025, 8, 1, 1970},    // machinery: propaganda loses inhabitants
    {4, "Constr_5", 11025, 8, 1, 5180},    // building: a launch pad is activated
    {5, "Truck_1", 11025, 8, 1, 8060},     // trucks: a factory builds
    {6, "Birds_1", 11025, 8, 1, 4000},     // bird song, ambient
    {7, "Birds_2", 11025, 8, 1, 2000},     // another bird song, ambient
    {8, "Explomed", 11025, 16, 1, 3710},   // explosion: a bomb hits the player
    {9, "50_cal", 22050, 8, 2, 1360},      // machine-gun burst, ambient
    {10, "50clmgs1", 22050, 8, 2, 1380},   // another machine-gun burst, ambient
    {11, "Ladda", 13284, 8, 1, 600},       // reloading, ambient
    {12, "Hit_c", 11025, 8, 1, 260},       // a hit, ambient
    {13, "Die_f", 11025, 8, 1, 470},       // a dying cry, ambient
    {14, "Die_k", 11025, 8, 1, 590},       // another dying cry, ambient
    {15, "Plpain04", 11025, 8, 1, 410},    // a cry of pain, ambient
    {16, "Dunkidru", 11025, 8, 1, 192000}, // the music track
}};

// Where recording n starts in the embedded block: the recordings lie there in catalogue order.
constexpr std::size_t RecordingOffset(int number) {
    std::size_t offset = 0;
    for (int n = 0; n < number; ++n) offset += Recordings[static_cast<std::size_t>(n)].Bytes();
    return offset;
}

inline constexpr std::size_t RecordingsTotalBytes = RecordingOffset(RecordingCount);

// The PCM data of recording n (0..16), embedded in the program at build time.
std::span<const std::uint8_t> RecordingData(int number);
