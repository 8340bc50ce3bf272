/*
 * Presents a panel's painted controls and real child widgets as one numbered list of children.
 * Painted() takes the first part from the window's Accessibility, and Widgets() gathers the second
 * afresh at each call. childCount(), child() and indexOfChild() must keep to that same order, or
 * an index from one would be wrong in another. Hit tests and focus do not use the numbering: they
 * go by stacking and by the selected city.
 */
#include "gui/AccessiblePanel.h"

#include "gui/Accessibility.h"
#include "gui/AccessibleNames.h"
#include "gui/AccessiblePainted.h"
#include "gui/PanelView.h"

#include <algorithm>

AccessiblePanel::AccessiblePanel(PanelView& view, Accessibility& accessibility)
    : QAccessibleWidget(&view, accessible::PanelRole(view.panel())), view_(view),
      accessibility_(&accessibility) {}

bool AccessiblePanel::isValid() const {
    return QAccessibleWidget::isValid() && accessibility_;
}

const std::vector<AccessiblePainted*>& AccessiblePanel::Painted() const {
    // The result is a reference, so the empty case needs a list that outlives the call.
    static const std::vector<AccessiblePainted*> none;
    return accessibility_ ? accessibility_->PaintedOf(view_) : none;
}

std::vector<QWidget*> AccessiblePanel::Widgets() const {
    std::vector<QWidget*> widgets;
    // Direct children only: what lies in an inner panel is listed by that panel.
    for (QWidget* child : view_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !Accessibility::IsDecoration(*child)) widgets.push_back(child);
    return widgets;
}

int AccessiblePanel::childCount() const {
    return static_cast<int>(Painted().size() + Widgets().size());
}

QAccessibleInterface* AccessiblePanel::child(int index) const {
    const auto& painted = Painted();
    // Must come before the size test, which a negative index would pass.
    if (index < 0) return nullptr;
    if (index < static_cast<int>(painted.size())) return painted[index];
    const std::vector<QWidget*> widgets = Widgets();
    // With 5 painted controls, index 6 gives w = 1, the second widget; indexOfChild() turns it
    // back into 5 + 1.
    const std::size_t w = index - painted.size();
    return w < widgets.size() ? QAccessible::queryAccessibleInterface(widgets[w]) : nullptr;
}

int AccessiblePanel::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    const auto& painted = Painted();
    const auto it = std::find(painted.begin(), painted.end(), child);
    if (it != painted.end()) return static_cast<int>(it - painted.begin());
    const std::vector<QWidget*> widgets = Widgets();
    // Widgets are matched by their object; a painted control of another panel has none, which
    // gives -1.
    const auto w = std::find(widgets.begin(), widgets.end(), child->object());
    return w == widgets.end() ? -1 : static_cast<int>(painted.size() + (w - widgets.begin()));
}

QAccessibleInterface* AccessiblePanel::childAt(int x, int y) const {
    const QPoint point(x, y);
    // Real widgets lie above the painted controls, later ones above earlier ones.
    const std::vector<QWidget*> widgets = Widgets();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(*it);
        if (iface && !iface->state().invisible && iface->rect().contains(point)) return iface;
    }
    // Among the painted ones the topmost in stacking order.
    const auto& children = view_.panel().Children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        AccessiblePainted* iface = accessibility_ ? accessibility_->InterfaceOf(**it) : nullptr;
        if (iface && !iface->state().invisible && iface->rect().contains(point)) return iface;
    }
    return nullptr;
}

QAccessibleInterface* AccessiblePanel::focusChild() const {
    if (view_.hasFocus() && accessibility_) {
        // The view itself holds the focus here, so its focused child is the painted selected city,
        // or none without a selection.
        if (const Control* city = accessibility_->SelectedCity())
            if (AccessiblePainted* iface = accessibility_->InterfaceOf(*city)) return iface;
        return nullptr;
    }
    return QAccessibleWidget::focusChild();
}

QString AccessiblePanel::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return accessible::PanelName(view_.panel());
    return QAccessibleWidget::text(t);
}
