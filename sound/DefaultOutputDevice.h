#pragma once

#include <AL/alc.h>

// Opens the default output device the way the game wants it: nothing reaches the terminal
// (OpenAL Soft's log is off, ALSA's error messages are swallowed), no sound server is ever
// started, and the mixing period is short, so that a sound is heard about 15 ms after its
// call instead of about 50. Returns null when there is no device.
ALCdevice* OpenDefaultOutputDevice();
