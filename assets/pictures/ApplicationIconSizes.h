#pragma once

#include <array>

// The sizes, in pixels, at which the application icon is drawn: the desktop's icon theme
// takes each of them, and the window offers them all.
inline constexpr std::array<int, 8> ApplicationIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
