#pragma once

#include "form/Form.h"

#include <vector>

// Whether a later shown windowed sibling lies over the whole of the control, as "Save" lies
// over "Close" and the speed choice over the activity buttons: it can then be neither seen
// nor reached.
bool Covered(const Control& control);

// Whether the control can be seen: it and every panel around it shown, none covered.
bool OnScreen(const Control& control);

// Whether the control can take the keyboard focus now: a button, edit box or radio group
// that is shown, enabled and not covered, inside panels that are shown and enabled.
bool CanTakeFocus(const Control& control);

// Whether `inner` is `outer` or lies inside it.
bool Inside(const Control& inner, const Control& outer);

// The window's keyboard order, which follows the screen: depth first through the panels,
// each panel listed before its children. Within a panel its buttons, boxes and choices come
// first, line by line from the top and left to right within a line, then its inner panels
// in the same order. Controls without a tab number (labels, pictures, gauges) are left out;
// the list box is in it, so that the keyboard can read its rows where it stands.
std::vector<Control*> KeyboardOrder(const Form& form);
