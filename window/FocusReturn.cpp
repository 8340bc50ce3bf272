#include "window/FocusReturn.h"

#include "window/KeyboardOrder.h"

#include <algorithm>

namespace {

// The map holds the focus itself while it waits for a city; it can keep it while it is
// shown and open. A list that only shows is read from the keyboard while it can be seen.
bool CanHoldFocus(const Control& control) {
    if (control.Kind == ControlKind::ListBox)
        return OnScreen(control) && (!control.Parent || CanHoldFocus(*control.Parent));
    if (control.Kind != ControlKind::Panel) return CanTakeFocus(control);
    for (const Control* c = &control; c; c = c->Parent)
        if (!c->Visible || !c->Enabled) return false;
    return true;
}

} // namespace

void FocusReturn::AfterEvent() {
    Control* now = form_.Focused;
    if (now && now != last_) Remember(last_, *now);
    if (now && !CanHoldFocus(*now)) Return(*now);
    last_ = form_.Focused;
}

void FocusReturn::Remember(Control* before, Control& now) {
    // Every panel around the new focus (the map holds the focus itself) that the old focus
    // was outside of.
    for (Control* panel = now.Kind == ControlKind::Panel ? &now : now.Parent; panel;
         panel = panel->Parent) {
        if (before && Inside(*before, *panel)) break;
        before_[panel] = before;
    }
}

bool FocusReturn::GameInProgress() const {
    // "Factory" is usable exactly while the player's territory lives, and the computer's
    // timer runs exactly while a game without a living player goes on.
    return form_.Bygg.Enabled || form_.DatorTimer.Enabled();
}

void FocusReturn::Return(Control& lost) {
    // The part of the window that closed: the outermost hidden or disabled panel around the
    // lost control, or the control itself.
    Control* closed = &lost;
    for (Control* c = lost.Parent; c; c = c->Parent)
        if (!c->Visible || !c->Enabled) closed = c;
    // What the focus returns to is remembered by the closed panel, or by the panel around
    // the closed control.
    Control* holder = closed->Kind == ControlKind::Panel ? closed : closed->Parent;
    Control* target = nullptr;
    for (Control* panel = holder; panel && !target; panel = panel->Parent) {
        auto it = before_.find(panel);
        if (it != before_.end() && it->second && !Inside(*it->second, *closed)) target = it->second;
    }
    if (!target) target = closed;
    if (CanHoldFocus(*target)) {
        form_.SetFocus(*target);
        return;
    }

    const std::vector<Control*> order = KeyboardOrder(form_);
    auto start = std::find(order.begin(), order.end(), target);
    const std::size_t from = start == order.end() ? 0 : (start - order.begin()) + 1;
    const bool keepOffNewGame = GameInProgress();
    // First among the target's neighbours, so that a disabled activity hands the focus to
    // another activity; then anywhere.
    for (const Control* group : {static_cast<const Control*>(target->Parent),
                                 static_cast<const Control*>(&form_.MainForm)}) {
        for (std::size_t i = 0; group && i < order.size(); ++i) {
            Control* candidate = order[(from + i) % order.size()];
            if (!Inside(*candidate, *group) || !CanTakeFocus(*candidate)) continue;
            if (keepOffNewGame && candidate == &form_.Nytt) continue;
            form_.SetFocus(*candidate);
            return;
        }
    }
}
