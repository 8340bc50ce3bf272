/*
 * Produces repeatable noise and random numbers with no state beyond the seed or the sequence
 * itself. Fractal sums calls of At, which blends four hashed Lattice values; Scatter instead
 * advances its state with each draw, so the order of calls matters.
 */
#include "assets/pictures/Noise.h"

#include <cmath>

namespace {

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double Smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double Noise::Lattice(int x, int y) const {
    // The row is hashed with the seed before the column joins in, so swapping x and y does not
    // simply mirror the pattern.
    const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                                Mix(static_cast<std::uint32_t>(y) + seed_ * 0x85EBCA77u));
    return static_cast<double>(h) / 4294967295.0;
}

double Noise::At(double x, double y) const {
    // Floor, unlike a plain cast, keeps negative coordinates continuous: -0.25 falls in cell -1 at
    // fraction 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double a = Lattice(ix, iy);
    const double b = Lattice(ix + 1, iy);
    const double c = Lattice(ix, iy + 1);
    const double d = Lattice(ix + 1, iy + 1);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return (top + (bottom - top) * ty) * 2.0 - 1.0;
}

double Noise::Fractal(double x, double y, double scale, int octaves) const {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double frequency = 1.0 / scale;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that the lattices do not line up.
        sum += weight * At(x * frequency + octave * 17.31, y * frequency - octave * 9.77);
        total += weight;
        weight *= 0.5;
        frequency *= 2.0;
    }
    // Dividing by the summed weights (1.75 for three octaves) keeps the result within -1..1.
    return sum / total;
}

std::uint32_t Scatter::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Scatter::Between(double low, double high) {
    // The divisor is one above the largest draw, so `high` itself is left out.
    return low + (high - low) * (static_cast<double>(Next()) / 4294967296.0);
}
