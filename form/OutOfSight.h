#pragma once

#include "form/Controls.h"

// Markers not in use are not hidden but parked above their panel, out of sight.
inline constexpr int OutOfSight = -100;

inline void ParkOutOfSight(Control& control) {
    control.Top = OutOfSight;
}
