/*
 * Draws the focus frame from inside the framed widget's own paint event. Follow() picks the widget
 * and its panel's zoom, Frame() moves the event filter and asks for repaints, and eventFilter()
 * does the drawing. The filter sits on one widget at a time.
 */
#include "gui/FocusFrame.h"

#include "gui/PanelView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

void FocusFrame::Frame(QWidget* widget, const QRect& rect, double zoom) {
    // Zoom 1.5 gives a line of 3 pixels and an inset of 2; below zoom 1 the layout sizes stand.
    const int width = std::max(LayoutWidth, int(std::lround(LayoutWidth * zoom)));
    const int inset = std::max(LayoutInset, int(std::lround(LayoutInset * zoom)));
    // Follow() runs after every update, so an unchanged frame must not cause a repaint.
    if (widget == on_ && rect == rect_ && width == width_ && inset == inset_) return;
    if (on_) {
        on_->removeEventFilter(this);
        on_->update(rect_);
    }
    on_ = widget;
    rect_ = rect;
    width_ = width;
    inset_ = inset;
    if (!on_) return;
    on_->installEventFilter(this);
    on_->update(rect_);
}

void FocusFrame::Follow(QWidget* focus) {
    const bool framed = focus && focus->isVisible() &&
                        (qobject_cast<QAbstractButton*>(focus) || qobject_cast<QLineEdit*>(focus));
    const PanelView* panel = nullptr;
    // A radio button's parent is its group box, so the panel may be several steps up.
    for (QWidget* w = framed ? focus->parentWidget() : nullptr; w && !panel; w = w->parentWidget())
        panel = dynamic_cast<const PanelView*>(w);
    if (!panel) {
        Frame(nullptr, {}, 1);
        return;
    }
    Frame(focus, focus->rect(), panel->Zoom().Factor());
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != on_ || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    // The widget paints itself first, then the frame goes over it, within the same paint.
    QWidget* widget = on_;
    // Without this the event sent below would come straight back to this filter, without end.
    widget->removeEventFilter(this);
    QCoreApplication::sendEvent(widget, event);
    widget->installEventFilter(this);
    QPainter painter(widget);
    painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
    const QRect outer = rect_.adjusted(inset_, inset_, -inset_, -inset_);
    // Four bars rather than a stroked rectangle: whole pixels at every zoom.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width_), Colour());
    // QRect::bottom() is the last row inside: for bottom 28 and width 2 the bar starts at 27 and
    // fills rows 27 and 28.
    painter.fillRect(QRect(outer.left(), outer.bottom() - width_ + 1, outer.width(), width_),
                     Colour());
    painter.fillRect(QRect(outer.left(), outer.top(), width_, outer.height()), Colour());
    painter.fillRect(QRect(outer.right() - width_ + 1, outer.top(), width_, outer.height()),
                     Colour());
    // The widget has already painted; a second delivery would paint over the frame.
    return true;
}
