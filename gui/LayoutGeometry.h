#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The one place where a rectangle of the layout (a control's Left, Top, Width and Height
// in its panel) becomes a rectangle of the panel's widget, and back. Everything that
// places something over a painted control, or tells others where one is, goes through here.
QRect LayoutToWidget(const QWidget& view, const QRect& layout);
QPoint WidgetToLayout(const QWidget& view, const QPoint& point);
