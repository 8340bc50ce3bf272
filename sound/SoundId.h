#pragma once

// The seventeen sounds of the game, by their number in the sound library (Recordings.h).
enum class SoundId {
    Cannon = 0,         // a bomb is launched
    Burning = 1,        // a warehouse burns down; a territory is wiped out
    PeopleWon = 2,      // propaganda: inhabitants won
    PeopleLost = 3,     // propaganda: inhabitants lost
    Construction = 4,   // a launch pad is activated
    Trucks = 5,         // a factory builds
    Birds = 6,          // bird song, ambient
    MoreBirds = 7,      // another bird song, ambient
    Explosion = 8,      // a bomb hits the player's territory
    MachineGun = 9,     // a machine-gun burst, ambient
    MoreGunfire = 10,   // another machine-gun burst, ambient
    Reloading = 11,     // ambient
    Hit = 12,           // ambient
    DyingCry = 13,      // ambient
    OtherDyingCry = 14, // ambient
    CryOfPain = 15,     // ambient
    Music = 16,         // the music track
};

constexpr int SoundNumber(SoundId sound) {
    return static_cast<int>(sound);
}
