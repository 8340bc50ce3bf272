#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

class Accessibility;
class AccessiblePainted;
class PanelView;

// A panel as assistive technology sees it: its painted controls first, in reading order,
// then its real child widgets (buttons, list, name box, inner panels).
class AccessiblePanel : public QAccessibleWidget {
public:
    AccessiblePanel(PanelView& view, Accessibility& accessibility);

    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

private:
    const std::vector<AccessiblePainted*>& Painted() const;
    std::vector<QWidget*> Widgets() const;

    PanelView& view_;
    // The window's accessibility goes before its panels when the window is destroyed.
    QPointer<Accessibility> accessibility_;
};
