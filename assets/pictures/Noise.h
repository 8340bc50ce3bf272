#pragma once

#include <cstdint>

// Deterministic value noise: the same coordinates and seed give the same value on every run,
// so the generated pictures never change between builds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Smooth noise in -1..1 with features about one unit apart.
    double At(double x, double y) const;
    // Several octaves of At, features about `scale` units apart; roughly -1..1.
    double Fractal(double x, double y, double scale, int octaves) const;

private:
    // A hash of a lattice point in 0..1.
    double Lattice(int x, int y) const;

    std::uint32_t seed_;
};

// A small deterministic random sequence for scattering details (dots, speckles, towers).
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t Next();
    // Uniform in [low, high).
    double Between(double low, double high);

private:
    std::uint32_t state_;
};
