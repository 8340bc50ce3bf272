/*
 * Moves the keyboard focus and lists the window's controls depth first from MainForm, which is
 * itself left out.
 */
#include "form/Form.h"

namespace {

void collect(const Panel& panel, std::vector<Control*>& out) {
    for (Control* child : panel.Children) {
        out.push_back(child);
        if (child->Kind == ControlKind::Panel) collect(static_cast<const Panel&>(*child), out);
    }
}

} // namespace

void Form::SetFocus(Control& control) {
    if (Focused == &control) return;
    Control* previous = Focused;
    // Set before the exit handler runs, so a handler that reads Focused already finds the new
    // control.
    Focused = &control;
    if (previous && previous->Kind == ControlKind::EditBox) {
        auto& box = static_cast<EditBox&>(*previous);
        if (box.OnExit) box.OnExit();
    }
}

std::vector<Control*> Form::AllControls() const {
    std::vector<Control*> all;
    collect(MainForm, all);
    return all;
}
