#pragma once

#include "form/Form.h"

// What the resets of the window share: start-up, a new game and the start of every engine
// step each begin from a cleared map and add only what is their own.

// The hover frame, which can stand anywhere on the map, is parked sideways too.
void ParkHoverMark(Form& f);

// The hover frame and every territory's people and fire markers out of sight.
void ParkMarkers(Form& f);

// The city panel without a skyline or an inhabitant count.
void HideCityView(Form& f);

// The clean map back, the city panel emptied and the markers parked.
void ClearMap(Form& f);

// The map cleared and every territory shown at full strength with an empty status line;
// no territory named, no speed choice, the activities closed.
void ResetWindow(Form& f);
