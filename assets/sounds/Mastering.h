#pragma once

#include "Dsp.h"

namespace synth {

// The last stage of every recording: removes any offset from silence, rises from and falls to
// exact silence at its edges, and brings its integrated loudness to `targetLufs`, holding
// the peaks under full scale with a look-ahead limiter where the target asks for more.
void Master(Take& take, double targetLufs);

// Integrated loudness (EBU R128) of a take, in LUFS.
double MeasureLoudness(const Take& take);

} // namespace synth
