#pragma once

#include "form/Controls.h"

#include <QAccessibleInterface>
#include <QPointer>

class Accessibility;
class PanelView;

// One painted control (label, picture, gauge) as assistive technology sees it. A label is a
// static text with the text interface, or a heading on the help page; a count is labelled by
// its caption. A picture is named by what it shows; a city that can be chosen is a button
// whose press action does what a click on it does. A gauge is a read-only progress bar that
// says its strength in its name. A control that is hidden, parked out of sight, covered by
// the panel above its own, or covered by a picture of the same place is not shown.
class AccessiblePainted : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleTextInterface {
public:
    AccessiblePainted(Accessibility& accessibility, PanelView& view, Control& control);

    const Control& control() const { return control_; }
    // The strength a gauge shows, 0 to 100; null for other controls.
    QVariant currentValue() const;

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
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A label's text, read-only, without a caret or a selection.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    bool CanBeChosen() const;
    bool Hidden() const;
    QString LabelText() const;
    // The caption of a count, or the count of a caption; null for other controls.
    const Control* Partner() const;

    Accessibility& accessibility_;
    QPointer<PanelView> view_;
    Control& control_;
};
