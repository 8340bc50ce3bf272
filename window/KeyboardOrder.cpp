#include "window/KeyboardOrder.h"

#include <algorithm>

namespace {

void Walk(const Panel& panel, std::vector<Control*>& order) {
    std::vector<Control*> children;
    for (Control* child : panel.Children)
        if (child->TabOrder >= 0 && child->Kind != ControlKind::ListBox) children.push_back(child);
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
    for (Control* child : children) {
        order.push_back(child);
        if (child->Kind == ControlKind::Panel) Walk(static_cast<const Panel&>(*child), order);
    }
}

} // namespace

bool CanTakeFocus(const Control& control) {
    if (control.Kind != ControlKind::Button && control.Kind != ControlKind::EditBox &&
        control.Kind != ControlKind::RadioGroup)
        return false;
    for (const Control* c = &control; c; c = c->Parent)
        if (!c->Visible || !c->Enabled) return false;
    return true;
}

bool Inside(const Control& inner, const Control& outer) {
    for (const Control* c = &inner; c; c = c->Parent)
        if (c == &outer) return true;
    return false;
}

std::vector<Control*> KeyboardOrder(const Form& form) {
    std::vector<Control*> order;
    Walk(form.MainForm, order);
    return order;
}
