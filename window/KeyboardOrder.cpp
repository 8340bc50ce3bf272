/*
 * Lists a form's controls in keyboard order and tests whether a control is covered, on screen or
 * able to take focus. The list comes from a recursive walk down the panels, while the tests climb
 * the Parent links. The walk ignores Visible and Enabled, so a listed control may be hidden or
 * disabled.
 */
#include "window/KeyboardOrder.h"

#include <algorithm>
#include <tuple>

namespace {

bool IsPanel(const Control& control) {
    return control.Kind == ControlKind::Panel;
}

void Walk(const Panel& panel, std::vector<Control*>& order) {
    std::vector<Control*> children;
    // A panel with a negative TabOrder drops out with everything inside it, since only kept
    // children are walked.
    for (Control* child : panel.Children)
        if (child->TabOrder >= 0) children.push_back(child);
    // A panel beside a column of buttons is read after them, as the eye reads the buttons
    // first; equal places keep the tab numbers' order.
    std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
        // False sorts before true, so a button at Top 200 precedes a panel at Top 10. Tops of 10
        // and 11 count as separate lines.
        return std::tuple(IsPanel(*a), a->Top, a->Left, a->TabOrder) <
               std::tuple(IsPanel(*b), b->Top, b->Left, b->TabOrder);
    });
    for (Control* child : children) {
        order.push_back(child);
        if (IsPanel(*child)) Walk(static_cast<const Panel&>(*child), order);
    }
}

} // namespace

bool Covered(const Control& control) {
    if (!control.Windowed() || !control.Parent) return false;
    const auto& siblings = static_cast<const Panel&>(*control.Parent).Children;
    auto it = std::find(siblings.begin(), siblings.end(), &control);
    if (it == siblings.end()) return false;
    // Later siblings lie above earlier ones, so the search starts just past the control.
    for (++it; it != siblings.end(); ++it) {
        const Control& above = **it;
        if (!above.Windowed() || !above.Visible) continue;
        // Shared edges count as covered, but one sibling must span the whole rectangle alone.
        if (above.Left <= control.Left && above.Top <= control.Top &&
            above.Left + above.Width >= control.Left + control.Width &&
            above.Top + above.Height >= control.Top + control.Height)
            return true;
    }
    return false;
}

bool OnScreen(const Control& control) {
    for (const Control* c = &control; c; c = c->Parent)
        if (!c->Visible || Covered(*c)) return false;
    return true;
}

bool CanTakeFocus(const Control& control) {
    if (control.Kind != ControlKind::Button && control.Kind != ControlKind::EditBox &&
        control.Kind != ControlKind::RadioGroup)
        return false;
    // Cover is tested for the control alone, unlike in OnScreen, which tests its panels too.
    if (Covered(control)) return false;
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
