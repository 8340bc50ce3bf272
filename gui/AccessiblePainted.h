#pragma once

#include "form/Controls.h"

#include <QAccessibleInterface>
#include <QPointer>

class Accessibility;
class PanelView;

// One painted control (label, picture, gauge) as assistive technology sees it: a static
// text, a named picture, or a progress bar with its value. A city that can be chosen has a
// press action that does what a click on it does.
class AccessiblePainted : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface {
public:
    AccessiblePainted(Accessibility& accessibility, PanelView& view, Control& control);

    const Control& control() const { return control_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    bool CanBeChosen() const;

    Accessibility& accessibility_;
    QPointer<PanelView> view_;
    Control& control_;
};
