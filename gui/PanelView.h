#pragma once

#include "form/Controls.h"

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <string>
#include <unordered_map>
#include <vector>

class MainWindow;

// Shows one panel of the form: its colour and bevels, and its pictures, labels and gauges
// painted in their stacking order. Its windowed children are real widgets above them.
// Mouse input goes to the topmost visible, enabled painted control under the pointer.
class PanelView : public QWidget {
public:
    PanelView(Panel& panel, MainWindow& window, QWidget* parent);

    const Panel& panel() const { return panel_; }
    // Compares the painted controls with what was painted last and repaints what changed.
    void SyncPainted();
    // The control a mouse event at this point reaches, or null.
    Control* HitTest(QPoint point) const;
    // The rectangle a painted control covers; auto-size labels follow their text.
    QRect Bounds(const Control& control) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What a painted control looked like when it was last painted.
    struct Painted {
        // Whether the control still looks as recorded here.
        bool Shows(const Control& control) const;
        bool visible = false;
        int left = 0, top = 0, width = 0, height = 0;
        QRect bounds;
        PictureId bitmap = PictureId::None;
        std::vector<Stroke> strokes;
        std::string text;
        Font font;
        int progress = 0;
        bool operator==(const Painted&) const = default;
    };
    Painted Snapshot(const Control& control) const;
    QRect Damage(const Painted& painted) const;
    void PaintPicture(QPainter& painter, const Picture& picture, const QRegion& area);
    void PaintLabel(QPainter& painter, const Label& label);
    void PaintGauge(QPainter& painter, const Gauge& gauge);
    void PaintBevels(QPainter& painter);

    struct TextSize {
        bool measured = false;
        std::string text;
        Font font;
        int width = 0;
        int height = 0;
    };
    mutable std::unordered_map<const Control*, TextSize> textSizes_;

    Panel& panel_;
    MainWindow& window_;
    std::vector<Control*> painted_;
    std::vector<Painted> shown_;
    Control* pressed_ = nullptr;
    Cursor cursor_ = Cursor::Arrow;
};
