#pragma once

#include <QRect>
#include <QSize>
#include <array>

struct Form;

// The one zoom of the whole window: the layout's pixels drawn as this many of the window's
// (device-independent) pixels. The form model never sees it; the window maps positions
// out to the screen with it and the pointer back into the layout.
class WindowZoom {
public:
    // The zooms the window chooses from, largest first.
    static constexpr std::array<double, 8> Choices{4, 3, 2.5, 2, 1.75, 1.5, 1.25, 1};

    WindowZoom() = default;
    explicit WindowZoom(double factor) : factor_(factor) {}
    double Factor() const { return factor_; }
    bool operator==(const WindowZoom&) const = default;

    // A layout position on the screen. Every choice is a multiple of 1/4, so this is exact.
    int Scale(int layout) const;
    // The screen pixels that show the given layout pixels: neighbouring rectangles stay
    // neighbours, and a screen pixel lies in the zoomed rectangle exactly when the layout
    // pixel it shows lies in the layout's rectangle.
    QRect Rect(const QRect& layout) const;
    // How thick a line one layout pixel wide is drawn: never thinner than one pixel.
    int LineWidth() const;
    // The layout size a window of this size holds, whole layout pixels.
    QSize LayoutSize(QSize window) const;

private:
    double factor_ = 1;
};

// Whether the sizing rule, run on the form's current size, left the command, status and map
// panels wholly inside the window.
bool LayoutFits(const Form& form);
