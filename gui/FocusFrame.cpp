#include "gui/FocusFrame.h"

#include "gui/Accessibility.h"
#include "gui/PanelView.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Accessibility::MarkAsDecoration(*this);
    hide();
}

void FocusFrame::Surround(const QRect& rect, double zoom) {
    width_ = std::max(LayoutWidth, int(std::lround(LayoutWidth * zoom)));
    inset_ = std::max(LayoutInset, int(std::lround(LayoutInset * zoom)));
    if (geometry() != rect) setGeometry(rect);
    raise();
    if (isHidden()) show();
    update();
}

void FocusFrame::Follow(QWidget* focus) {
    const bool framed = focus && focus->isVisible() &&
                        (qobject_cast<QAbstractButton*>(focus) || qobject_cast<QLineEdit*>(focus));
    if (!framed) {
        if (!isHidden()) hide();
        return;
    }
    PanelView* panel = nullptr;
    for (QWidget* w = focus->parentWidget(); w && !panel; w = w->parentWidget())
        panel = dynamic_cast<PanelView*>(w);
    if (!panel) {
        if (!isHidden()) hide();
        return;
    }
    if (parentWidget() != panel) setParent(panel);
    Surround(QRect(focus->mapTo(panel, QPoint(0, 0)), focus->size()), panel->Zoom().Factor());
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(inset_, inset_, -inset_, -inset_);
    // Four bars rather than a stroked rectangle: whole pixels at every zoom.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width_), Colour());
    painter.fillRect(QRect(outer.left(), outer.bottom() - width_ + 1, outer.width(), width_),
                     Colour());
    painter.fillRect(QRect(outer.left(), outer.top(), width_, outer.height()), Colour());
    painter.fillRect(QRect(outer.right() - width_ + 1, outer.top(), width_, outer.height()),
                     Colour());
}
