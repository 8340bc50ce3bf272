#pragma once

#include <QColor>
#include <QWidget>

// The frame that shows where the keyboard focus is: a solid black line two layout pixels
// wide, drawn at the window's zoom one layout pixel inside the edge of what it surrounds.
// Black on the grey button face has a contrast of about 13:1, where the style's own focus
// marks are too thin and faint to find. Clicks pass through it.
class FocusFrame : public QWidget {
public:
    // The frame's colour: black keeps its contrast on every face it lies on.
    static QColor Colour() { return Qt::black; }
    // How wide the line is, and how far inside the edge, in layout pixels.
    static constexpr int LayoutWidth = 2;
    static constexpr int LayoutInset = 1;

    explicit FocusFrame(QWidget* parent);

    // Frames the rectangle of the parent at the zoom.
    void Surround(const QRect& rect, double zoom);
    // Frames the widget that has the keyboard focus, if it is a button, a name box or a
    // speed choice; hides otherwise. The frame lies on the panel that holds the widget, above
    // it, where it is no control of its own for assistive technology. Runs after every focus
    // change and every change of look.
    void Follow(QWidget* focus);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int width_ = LayoutWidth;
    int inset_ = LayoutInset;
};
