#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// The frame that shows where the keyboard focus is: a solid black line two layout pixels
// wide, drawn at the window's zoom one layout pixel inside the edge of what it surrounds.
// Black on the grey button face has a contrast of about 13:1, where the style's own focus
// marks are too thin and faint to find. It is painted over the framed widget's own painting,
// so that it is no widget of its own: assistive technology sees nothing come and go.
class FocusFrame : public QObject {
public:
    static QColor Colour() { return Qt::black; }
    // How wide the line is, and how far inside the edge, in layout pixels.
    static constexpr int LayoutWidth = 2;
    static constexpr int LayoutInset = 1;

    explicit FocusFrame(QObject* parent) : QObject(parent) {}

    // Frames the rectangle of the widget at the zoom; a null widget frames nothing.
    void Frame(QWidget* widget, const QRect& rect, double zoom);
    // Frames the widget that has the keyboard focus, if it is a button, a name box or a
    // speed choice, at the zoom of the panel it lies on; frames nothing otherwise. Runs after
    // every focus change and every change of look.
    void Follow(QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> on_;
    QRect rect_;
    int width_ = LayoutWidth;
    int inset_ = LayoutInset;
};
