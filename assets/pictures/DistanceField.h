#pragma once

#include <cstdint>
#include <vector>

// Signed Euclidean distance to the edge of a shape on a pixel grid: positive inside the
// shape, negative outside, in pixels. The map uses it to shade each island from its coast
// inward and to roughen and soften the coastlines.
class DistanceField {
public:
    DistanceField(const std::vector<std::uint8_t>& inside, int width, int height);

    float At(int x, int y) const { return values_[static_cast<std::size_t>(y) * width_ + x]; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    std::vector<float> values_;
};
