#pragma once

#include "Dsp.h"
#include "sound/Recordings.h"

// One synthesiser per recording of the catalogue; each returns a take at the recording's
// rate, channel count and exact length.
namespace synth {

Take CannonShot(const Recording& r);
Take Fire(const Recording& r);
Take PressMachine(const Recording& r);
Take ChainMachine(const Recording& r);
Take BuildingSite(const Recording& r);
Take Trucks(const Recording& r);
Take Blackbird(const Recording& r);
Take Sparrows(const Recording& r);
Take Explosion(const Recording& r);
Take HeavyMachineGun(const Recording& r);
Take DistantMachineGun(const Recording& r);
Take Reload(const Recording& r);
Take Hit(const Recording& r);
Take ShortDyingCry(const Recording& r);
Take LongDyingCry(const Recording& r);
Take CryOfPain(const Recording& r);
Take DrumMusic(const Recording& r);

inline Take EmptyTake(const Recording& r) {
    return Take(r.Rate, r.Channels, r.Frames());
}

} // namespace synth
