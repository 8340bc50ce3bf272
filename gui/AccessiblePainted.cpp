#include "gui/AccessiblePainted.h"

#include "gui/Accessibility.h"
#include "gui/AccessibleNames.h"
#include "gui/MainWindow.h"
#include "gui/PanelView.h"

#include <algorithm>

AccessiblePainted::AccessiblePainted(Accessibility& accessibility, PanelView& view,
                                     Control& control)
    : accessibility_(accessibility), view_(&view), control_(control) {}

bool AccessiblePainted::isValid() const {
    return !view_.isNull();
}

QWindow* AccessiblePainted::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePainted::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString AccessiblePainted::text(QAccessible::Text t) const {
    if (!view_) return {};
    Game& game = accessibility_.game();
    switch (t) {
    case QAccessible::Name:
        return accessible::NameOf(game, accessibility_.selection(), control_);
    case QAccessible::Description:
        return accessible::DescriptionOf(game, control_);
    case QAccessible::Value:
        return control_.Kind == ControlKind::Gauge ? currentValue().toString() + "%" : QString();
    default:
        return {};
    }
}

QRect AccessiblePainted::rect() const {
    if (!view_) return {};
    // The view's one mapping of a control onto its pixels, at the window's zoom.
    const QRect local = view_->Bounds(control_);
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role AccessiblePainted::role() const {
    return accessible::RoleOf(control_);
}

bool AccessiblePainted::CanBeChosen() const {
    const std::optional<CityRef> city = accessible::CityOf(accessibility_.game(), control_);
    return city && accessibility_.selection().CanChoose(*city);
}

QAccessible::State AccessiblePainted::state() const {
    QAccessible::State s;
    if (!view_ || !accessible::Shown(control_)) {
        s.invisible = true;
        return s;
    }
    if (control_.Kind == ControlKind::Gauge || control_.Kind == ControlKind::Label)
        s.readOnly = true;
    if (accessible::CityOf(accessibility_.game(), control_)) {
        const bool choosable = CanBeChosen();
        s.disabled = !choosable;
        s.focusable = choosable;
        s.focused = choosable && accessibility_.SelectedCity() == &control_ && view_->hasFocus();
    }
    return s;
}

void* AccessiblePainted::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && control_.Kind == ControlKind::Picture)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::ValueInterface && control_.Kind == ControlKind::Gauge)
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QStringList AccessiblePainted::actionNames() const {
    if (!view_ || !CanBeChosen()) return {};
    return {pressAction()};
}

void AccessiblePainted::doAction(const QString& actionName) {
    if (actionName != pressAction() || !view_ || !CanBeChosen()) return;
    auto& picture = static_cast<Picture&>(control_);
    if (picture.OnClick) accessibility_.window().Dispatch(picture.OnClick);
}

QVariant AccessiblePainted::currentValue() const {
    if (control_.Kind != ControlKind::Gauge) return {};
    return std::clamp(static_cast<const Gauge&>(control_).Progress, 0, 100);
}
