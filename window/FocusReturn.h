#pragma once

#include "form/Form.h"

#include <map>

// Gives the keyboard focus back when the control holding it disappears: a panel that took
// the focus closes, or its focused button is hidden or disabled. The focus returns to the
// control that had it before the focus entered that panel, if it can still take it;
// otherwise to the first control after it in the keyboard order that can, within its own
// panel if one there can. While a game is
// in progress it never falls to "New Game" unless it was there before, since Enter there
// would throw the game away.
class FocusReturn {
public:
    explicit FocusReturn(Form& form) : form_(form) {}

    // Runs after every event, once the handlers have changed the form.
    void AfterEvent();

private:
    void Remember(Control* before, Control& now);
    void Return(Control& lost);
    bool GameInProgress() const;

    Form& form_;
    Control* last_ = nullptr;
    // For each panel the focus entered, the control that had the focus before.
    std::map<const Control*, Control*> before_;
};
