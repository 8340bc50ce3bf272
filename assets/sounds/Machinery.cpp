#include "Sounds.h"

// Industry and transport: a stamping press, a chain-driven machine, a building site and
// trucks.

namespace synth {
namespace {

// A metal part struck hard: a short noise burst exciting inharmonic partials.
void AddClank(Take& take, double start, double level, double pitch, Noise& noise) {
    const double rate = take.rate;
    const std::vector<Mode> metal = {{pitch, 0.5, 0.09},
                                     {pitch * 2.76, 0.35, 0.06},
                                     {pitch * 4.57, 0.25, 0.04},
                                     {pitch * 6.41, 0.18, 0.025},
                                     {pitch * 0.53, 0.4, 0.05}};
    Biquad burst = BandPass(rate, pitch * 3, 1.0);
    const auto first = static_cast<std::int64_t>(start * rate);
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.3 * rate); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double x = Modes(metal, t) + 0.8 * burst(noise.White()) * Decay(t, 0.006);
        take.Add(first + i, 0, level * x);
    }
}

// A heavy thump of a press or a dropped load.
void AddThump(Take& take, double start, double level, Noise& noise) {
    const double rate = take.rate;
    Biquad low = LowPass(rate, 500);
    Oscillator body;
    const auto first = static_cast<std::int64_t>(start * rate);
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.3 * rate); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double x = body.Sine(55 + 40 * Decay(t, 0.03), rate) * Strike(t, 0.002, 0.08) +
                         0.8 * low(noise.White()) * Decay(t, 0.03);
        take.Add(first + i, 0, level * x);
    }
}

} // namespace

Take PressMachine(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    Noise noise(81);
    Oscillator motor;
    Oscillator whine;
    Biquad motorTone = LowPass(rate, 500, 1.2);
    Drift wobble(82, rate, 4);
    for (std::int64_t i = 0; i < take.Frames(); ++i) {
        const double t = take.Time(i);
        double x = 0.35 * motorTone(motor.Saw(52 + 1.5 * wobble.Next(), rate));
        x += 0.05 * whine.Sine(830 + 12 * std::sin(TwoPi * 6 * t), rate);
        x += 0.03 * noise.White();
        take.At(i, 0) = x;
    }
    // The press cycle: stamp, clank of the return, a hiss of steam every second cycle.
    for (int cycle = 0; cycle < 6; ++cycle) {
        const double t0 = 0.05 + cycle * 0.41;
        AddThump(take, t0, 0.9, noise);
        AddClank(take, t0 + 0.01, 0.55, 410, noise);
        AddClank(take, t0 + 0.21, 0.28, 620, noise);
        if (cycle % 2 == 1) {
            Biquad steam = HighPass(rate, 2500);
            const auto first = static_cast<std::int64_t>((t0 + 0.24) * rate);
            for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.16 * rate); ++i)
                take.Add(first + i, 0,
                         0.25 * steam(noise.White()) * Window(i / rate, 0.16, 0.01, 0.1));
        }
    }
    Normalise(take, 0.92);
    FadeOut(take, 0.2);
    return take;
}

Take ChainMachine(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    const double length = take.Time(take.Frames());
    Noise noise(91);
    Oscillator motor;
    Biquad motorTone = LowPass(rate, 700, 2.0);
    for (std::int64_t i = 0; i < take.Frames(); ++i) {
        const double t = take.Time(i);
        // The motor spins up, then runs steady.
        const double speed = 40 + 48 * (1 - Decay(t, 0.35));
        double x = 0.09 * motorTone(motor.Pulse(speed, rate, 0.3));
        take.At(i, 0) = x * Window(t, length, 0.05, 0.2);
    }
    // The chain, in front of the motor: links clattering over a sprocket, each a steel ring
    // and a scrape, their pace following the motor.
    double t = 0.06;
    int links = 0;
    while (t < length - 0.1) {
        const double speed = 9 + 17 * (1 - Decay(t, 0.35));
        const double ring = noise.Range(1700, 2500);
        const std::vector<Mode> steel = {
            {ring, 0.5, 0.012}, {ring * 1.47, 0.35, 0.008}, {ring * 0.62, 0.3, 0.015}};
        Biquad scrape = BandPass(rate, noise.Range(2200, 3600), 2.5);
        // Every other link strikes harder, as a chain of inner and outer plates does.
        const double level = noise.Range(0.7, 1.0) * (links % 2 ? 0.65 : 1.0);
        const auto first = static_cast<std::int64_t>(t * rate);
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.05 * rate); ++i) {
            const double u = static_cast<double>(i) / rate;
            take.Add(first + i, 0,
                     level * (Modes(steel, u) + 0.9 * scrape(noise.White()) * Decay(u, 0.004)));
        }
        t += (1 + noise.Range(-0.12, 0.12)) / speed;
        ++links;
    }
    AddThump(take, 0.02, 0.8, noise);
    AddClank(take, 0.9, 0.4, 300, noise);
    AddThump(take, 1.3, 0.7, noise);
    AddClank(take, 1.31, 0.35, 520, noise);
    Normalise(take, 0.92);
    FadeOut(take, 0.15);
    return take;
}

Take BuildingSite(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    Noise noise(101);
    // Hammer blows on nails in timber: the wood's body plus the ring of the nail.
    auto hammer = [&](double start, double level) {
        const std::vector<Mode> wood = {{190, 0.6, 0.05}, {430, 0.4, 0.035}, {745, 0.3, 0.02}};
        const double ring = noise.Range(1900, 2300);
        const std::vector<Mode> nail = {{ring, 0.25, 0.05}, {ring * 1.58, 0.15, 0.03}};
        Biquad hit = BandPass(rate, 1200, 0.8);
        const auto first = static_cast<std::int64_t>(start * rate);
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.25 * rate); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double x = Modes(wood, t) + Modes(nail, t) + hit(noise.White()) * Decay(t, 0.004);
            take.Add(first + i, 0, level * x);
        }
    };
    const std::vector<double> firstNails = {0.1, 0.42, 0.74, 1.06, 1.22};
    for (double t : firstNails) hammer(t + noise.Range(-0.02, 0.02), noise.Range(0.7, 1.0));
    // A saw: strokes of band-passed noise, the teeth buzzing on the push.
    Biquad teeth = BandPass(rate, 2900, 1.6);
    Biquad chips = BandPass(rate, 1500, 2.5);
    for (std::int64_t i = static_cast<std::int64_t>(1.5 * rate);
         i < static_cast<std::int64_t>(3.5 * rate); ++i) {
        const double t = take.Time(i) - 1.5;
        const double stroke = std::pow(std::abs(std::sin(Pi * 2.1 * t)), 1.5);
        const double buzz = 0.65 + 0.35 * std::sin(TwoPi * (230 + 60 * stroke) * t);
        const double w = noise.White();
        take.Add(i, 0,
                 Window(t, 2.0, 0.05, 0.1) * stroke * buzz * (0.5 * teeth(w) + 0.3 * chips(w)));
    }
    // A plank dropped on the pile, then more nails.
    AddThump(take, 3.55, 0.9, noise);
    AddClank(take, 3.57, 0.12, 240, noise);
    const std::vector<double> lastNails = {3.9, 4.2, 4.5, 4.66};
    for (double t : lastNails) hammer(t + noise.Range(-0.02, 0.02), noise.Range(0.7, 1.0));
    // The site behind it all: a distant engine and voices of work.
    Biquad distance = LowPass(rate, 250, 0.7);
    for (std::int64_t i = 0; i < take.Frames(); ++i) take.Add(i, 0, 0.25 * distance(noise.White()));
    Normalise(take, 0.92);
    FadeOut(take, 0.2);
    return take;
}

Take Trucks(const Recording& r) {
    Take take = EmptyTake(r);
    const double rate = r.Rate;
    const double length = take.Time(take.Frames());
    struct Truck {
        std::uint64_t seed;
        double start;
        double level;
        double rpmScale;
    };
    // Firing frequency of a six-cylinder diesel, Hz, along the drive: idle, first gear,
    // a change, second gear, then away into the distance.
    auto firing = [](double t) {
        if (t < 1.4) return 36.0;
        if (t < 3.8) return 36 + 48 * (1 - std::exp(-(t - 1.4) / 0.9));
        if (t < 4.2) return 82 - 30 * (t - 3.8) / 0.4;
        return 52 + 34 * (1 - std::exp(-(t - 4.2) / 1.2));
    };
    const std::vector<Truck> trucks = {{111, 0.0, 1.0, 1.0}, {112, 1.1, 0.55, 0.93}};
    for (const Truck& truck : trucks) {
        Noise noise(truck.seed);
        Biquad exhaust = BandPass(rate, 120, 1.5);
        Biquad pipe = LowPass(rate, 450, 0.9);
        Biquad road = LowPass(rate, 260, 0.7);
        Biquad knock = BandPass(rate, 1700, 2.0);
        Biquad block = BandPass(rate, 520, 1.4);
        Biquad distance;
        double phase = 0;
        double kick = 0;
        for (std::int64_t i = 0; i < take.Frames(); ++i) {
            const double t = take.Time(i) - truck.start;
            if (t < 0) continue;
            const double f = firing(t) * truck.rpmScale;
            phase += f / rate;
            if (phase >= 1) {
                phase -= 1;
                kick = noise.Range(0.7, 1.0); // each combustion a little different
            }
            kick *= std::exp(-1 / (0.006 * rate));
            const double throttle = t > 1.4 && t < 3.8 ? 1.0 : (t > 4.2 ? 0.85 : 0.6);
            const double away = t < 5.5 ? 1.0 : std::exp(-(t - 5.5) / 1.4);
            if (i % 32 == 0) distance.Set(Biquad::Kind::LowPass, rate, 400 + 2600 * away, 0.7);
            const double w = noise.White();
            // Combustion pulses through the exhaust, the knock of the injection, the road.
            double x = 2.0 * exhaust(kick * (1 + 0.2 * w)) + 1.2 * pipe(kick);
            // The engine block's clatter carries the truck through small speakers.
            x += 0.8 * knock(w) * kick + 1.4 * block(kick * (1 + 0.3 * w));
            x *= 0.6 + 0.4 * throttle;
            x += 0.4 * road(w) * std::min(1.0, f / 80);
            take.At(i, 0) +=
                truck.level * distance(x) * away * Window(t + truck.start, length, 0.3, 0.3);
        }
    }
    // The first truck's air brakes let go before it pulls away.
    Noise air(113);
    Biquad hiss = HighPass(rate, 2200);
    for (std::int64_t i = static_cast<std::int64_t>(0.8 * rate);
         i < static_cast<std::int64_t>(1.3 * rate); ++i)
        take.Add(i, 0, 0.5 * hiss(air.White()) * Strike(take.Time(i) - 0.8, 0.01, 0.12));
    Normalise(take, 0.92);
    FadeOut(take, 0.3);
    return take;
}

} // namespace synth
