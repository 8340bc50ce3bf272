#pragma once

#include <QColor>
#include <array>

// The colour of each territory's island, shared by the map, the flags and the window icon.
// Index 1..6 in the territory order; entry 0 is unused.
struct TerritoryColour {
    QColor centre; // the bright heart of the island
    QColor rim;    // the darker coast
};

inline const std::array<TerritoryColour, 7>& TerritoryColours() {
    static const std::array<TerritoryColour, 7> colours{{
        {QColor(0, 0, 0), QColor(0, 0, 0)},
        {QColor(226, 214, 92), QColor(124, 112, 26)}, // Quae, olive-yellow
        {QColor(150, 184, 66), QColor(62, 92, 24)},   // Zaey, olive-green
        {QColor(222, 66, 42), QColor(104, 44, 20)},   // Mordi, red shading to brown
        {QColor(242, 172, 44), QColor(118, 64, 18)},  // Xaib, amber shading to brown
        {QColor(64, 206, 198), QColor(12, 104, 108)}, // Barec, cyan-teal
        {QColor(188, 104, 206), QColor(96, 42, 118)}, // Cyog, violet
    }};
    return colours;
}
