#pragma once

#include <QImage>
#include <QProxyStyle>

class QStyleOptionButton;

// The standard widgets' style at the window's zoom. The base style's metrics (indicator sizes,
// frame and focus frame widths, margins, spacing) are multiplied by the zoom, and its frames,
// indicators and button bevels are drawn at the zoomed size with lines as thick as the zoom
// makes them, so that every standard widget grows as one piece with its text. At zoom 1 it is
// the base style, unchanged.
class ZoomedStyle : public QProxyStyle {
public:
    // Takes ownership of the base style.
    explicit ZoomedStyle(QStyle* base);

    double Zoom() const { return zoom_; }
    // Takes a new zoom. Widgets keep some metrics (a frame's width, for one); every widget of
    // the application refreshes them, once per change.
    void SetZoom(double zoom);
    // The application's style, made a zoomed one over the style it had if it is not one yet.
    static ZoomedStyle& OfApplication();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // A length of the layout at the zoom.
    int Zoomed(int layout) const;
    // The base style's drawing of the element at the layout size of the option's rectangle.
    template <class Option>
    QImage AtLayoutSize(PrimitiveElement element, const Option& option,
                        const QWidget* widget) const;
    // The base style's drawing of the element at the layout size, stretched by the zoom.
    void DrawAtLayoutSize(PrimitiveElement element, const QStyleOption& option, QPainter* painter,
                          const QWidget* widget) const;
    // A plain frame at the zoomed size, each side in the colour the base style gives it.
    void DrawPlainFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
    // A button bevel at the zoomed size, in the colours the base style gives it.
    void DrawBevel(const QStyleOptionButton& option, QPainter* painter,
                   const QWidget* widget) const;

    double zoom_ = 1;
    // While the base style draws at the layout size, it sees its own metrics and drawing.
    mutable int atLayoutSize_ = 0;
};
