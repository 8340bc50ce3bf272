#include "gui/LayoutGeometry.h"

#include <QWidget>

// The panels show the layout one to one: a layout pixel is a pixel of the widget.
QRect LayoutToWidget(const QWidget&, const QRect& layout) {
    return layout;
}

QPoint WidgetToLayout(const QWidget&, const QPoint& point) {
    return point;
}
