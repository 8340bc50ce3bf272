#pragma once

#include <AL/alc.h>

// Opens the default output device so that nothing reaches the terminal and no sound server is
// started: OpenAL Soft's log is turned off, its PulseAudio backend is told not to spawn a
// server, and ALSA's error messages are swallowed. Returns null when there is no device.
ALCdevice* OpenDefaultDeviceQuietly();
