#pragma once

#include "form/Controls.h"
#include "gui/ControlLook.h"
#include "gui/WindowZoom.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTextLayout>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class PictureStore;

// Runs one of the game's handlers and shows its effects.
using HandlerDispatch = std::function<void(const std::function<void()>& handler)>;

// Shows one panel of the form: its colour and bevels, and its pictures, labels and gauges
// painted in their stacking order. Its windowed children are real widgets above them.
// Mouse input goes to the topmost visible, enabled painted control under the pointer.
// Everything is drawn at the window's zoom; the view's own coordinates are the window's.
class PanelView : public QWidget {
public:
    PanelView(Panel& panel, HandlerDispatch dispatch, PictureStore& pictures, QWidget* parent);

    const Panel& panel() const { return panel_; }
    // Compares the painted controls with what was painted last and repaints what changed.
    void SyncPainted();
    // Draws everything anew at another zoom.
    void SetZoom(const WindowZoom& zoom);
    const WindowZoom& Zoom() const { return zoom_; }
    // The control a mouse event at this point of the view reaches, or null.
    Control* HitTest(QPoint point) const;
    // The rectangle of the view a painted control covers; auto-size labels follow their text.
    QRect Bounds(const Control& control) const;
    // Where the label draws the character at `offset` of its text, in the view; empty past
    // its end.
    QRect CharacterBounds(const Label& label, int offset) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What a painted control looked like when it was last painted, and where; `next` is
    // where its look is described anew, kept to reuse its storage.
    struct Painted {
        ControlLook look;
        ControlLook next;
        QRect bounds;
    };
    // Whether the picture paints every pixel of its bounds with an opaque one.
    bool Covers(const Picture& picture);
    // How the lines drawn on a picture's bitmap map onto the view.
    QTransform StrokeTransform(const Picture& picture) const;
    void PaintPicture(QPainter& painter, const Picture& picture, const QRegion& area);
    void PaintLabel(QPainter& painter, const Label& label);
    void PaintGauge(QPainter& painter, const Gauge& gauge);
    void PaintBevels(QPainter& painter);

    // A label's text laid out in its zoomed font, as last drawn: its size, where its glyphs'
    // ink lies from the text's top left, and the text drawn once, outline included, with
    // where it was drawn from, so that a repaint copies it rather than drawing glyphs again.
    struct LaidOutText {
        std::string text;
        Font font;
        std::unique_ptr<QTextLayout> layout;
        int width = 0;
        int height = 0;
        QRectF ink;
        QImage drawn;
        QPointF drawnFrom;
    };
    LaidOutText& LaidOut(const Label& label) const;
    // Where a label's text starts in its bounds.
    QPointF TextOrigin(const Label& label, const QRect& bounds) const;
    // White text straight on a picture, drawn with a dark outline.
    static bool Outlined(const Label& label);
    // All that painting the control may touch: a label's text and outline may reach past
    // its bounds.
    QRect Ink(const Control& control) const;
    // Where a label's text and outline may draw, in the view; empty for no text.
    QRect TextInk(const Label& label, const QRect& bounds) const;

    WindowZoom zoom_;
    mutable std::unordered_map<const Control*, LaidOutText> laidOut_;

    Panel& panel_;
    HandlerDispatch dispatch_;
    PictureStore& pictures_;
    std::vector<Control*> painted_;
    std::vector<Painted> shown_;
    Control* pressed_ = nullptr;
    Cursor cursor_ = Cursor::Arrow;
};
