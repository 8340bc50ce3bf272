/*
 * Builds the signed distance from two squared distance transforms, one to the nearest outside
 * pixel and one to the nearest inside pixel. Squared distance splits into a vertical and a
 * horizontal part, so each transform runs down the columns and then along the rows, and roots are
 * taken only at the end.
 */
#include "assets/pictures/DistanceField.h"

#include <cmath>
#include <limits>

namespace {

// Finite on purpose: infinity minus infinity in meet would give NaN. If a shape has no seed pixel
// at all, distances come out near a million.
constexpr double Far = 1e12;

// One dimension of the squared distance transform by lower envelopes of parabolas.
void Transform1D(const std::vector<double>& f, std::vector<double>& d, int n, std::vector<int>& v,
                 std::vector<double>& z) {
    // Where the parabolas rooted at q and p cross, with q > p. For equal f, q = 4 and p = 0 meet
    // at 16 / 8 = 2, halfway.
    const auto meet = [&f](int q, int p) {
        return ((f[q] + static_cast<double>(q) * q) - (f[p] + static_cast<double>(p) * p)) /
               (2.0 * (q - p));
    };
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        // A parabola whose stretch begins at or beyond the new crossing is hidden, so it is
        // dropped. The minus infinity in z[0] stops k from going below 0.
        double s = meet(q, v[k]);
        while (s <= z[k]) s = meet(q, v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
}

// Squared distance from every pixel to the nearest pixel whose inside flag is `seedValue`.
std::vector<double> SquaredDistanceTo(const std::vector<std::uint8_t>& inside, bool seedValue,
                                      int width, int height) {
    std::vector<double> grid(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = (inside[i] != 0) == seedValue ? 0.0 : Far;
    const int longest = width > height ? width : height;
    // z has one more entry than v because it also holds the end of the last stretch.
    std::vector<double> f(longest), d(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) f[y] = grid[static_cast<std::size_t>(y) * width + x];
        Transform1D(f, d, height, v, z);
        for (int y = 0; y < height; ++y) grid[static_cast<std::size_t>(y) * width + x] = d[y];
    }
    for (int y = 0; y < height; ++y) {
        double* row = &grid[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) f[x] = row[x];
        Transform1D(f, d, width, v, z);
        for (int x = 0; x < width; ++x) row[x] = d[x];
    }
    return grid;
}

} // namespace

DistanceField::DistanceField(const std::vector<std::uint8_t>& inside, int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height) {
    // The edge case shows the sign: an inside pixel beside an outside one gets 1 - 0.5 = 0.5, and
    // that neighbour gets 0.5 - 1 = -0.5.
    const std::vector<double> toOutside = SquaredDistanceTo(inside, false, width, height);
    const std::vector<double> toInside = SquaredDistanceTo(inside, true, width, height);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // Measured between pixel centres, so the edge lies half a pixel from either side.
        values_[i] = static_cast<float>(inside[i] != 0 ? std::sqrt(toOutside[i]) - 0.5
                                                       : 0.5 - std::sqrt(toInside[i]));
    }
}
