#pragma once

#include "form/Form.h"

#include <vector>

// Whether the control can take the keyboard focus now: a button, edit box or radio group
// that is shown and enabled, inside panels that are shown and enabled.
bool CanTakeFocus(const Control& control);

// Whether `inner` is `outer` or lies inside it.
bool Inside(const Control& inner, const Control& outer);

// The window's keyboard order: depth first through the panels, each panel listed before its
// children and the children of a panel by their tab numbers. Controls without a tab number
// (labels, pictures, gauges, the list box) are left out.
std::vector<Control*> KeyboardOrder(const Form& form);
