#include "gui/PanelView.h"

#include "gui/Appearance.h"
#include "gui/ControlVisit.h"
#include "gui/PictureStore.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

PanelView::PanelView(Panel& panel, HandlerDispatch dispatch, PictureStore& pictures,
                     QWidget* parent)
    : QWidget(parent), panel_(panel), dispatch_(std::move(dispatch)), pictures_(pictures) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (Control* child : panel.Children)
        if (!child->Windowed()) painted_.push_back(child);
    shown_.resize(painted_.size());
}

QRect PanelView::Bounds(const Control& control) const {
    const QRect design(control.Left, control.Top, control.Width, control.Height);
    return VisitControl(
        control,
        [&](const Label& label) {
            if (!label.AutoSize) return design;
            // Measuring text is costly; a label is measured again only when its text or
            // font changed.
            TextSize& size = textSizes_[&control];
            if (!size.measured || size.text != label.Text || !(size.font == label.font)) {
                const QFontMetrics metrics(ToQFont(label.font));
                size.text = label.Text;
                size.font = label.font;
                size.width = metrics.horizontalAdvance(QString::fromStdString(label.Text));
                size.height = metrics.height();
                size.measured = true;
            }
            return QRect(label.Left, label.Top, size.width, std::max(label.Height, size.height));
        },
        [&](const Control&) { return design; });
}

namespace {
QRect StrokeBounds(const std::vector<Stroke>& strokes, QPoint origin) {
    QRect bounds;
    for (const Stroke& s : strokes) {
        bounds |= QRect(QPoint(std::min(s.x1, s.x2), std::min(s.y1, s.y2)),
                        QPoint(std::max(s.x1, s.x2), std::max(s.y1, s.y2)))
                      .adjusted(-1, -1, 1, 1)
                      .translated(origin);
    }
    return bounds;
}
} // namespace

void PanelView::SyncPainted() {
    for (std::size_t i = 0; i < painted_.size(); ++i) {
        const Control& control = *painted_[i];
        Painted& painted = shown_[i];
        Describe(control, painted.next);
        const ControlLook& before = painted.look;
        const ControlLook& now = painted.next;
        if (now == before) continue;
        const QRect bounds = Bounds(control);
        if (now.body == before.body) {
            // Lines drawn on, or wiped off, the map: repaint just where they run.
            const QPoint origin(control.Left, control.Top);
            update(StrokeBounds(before.strokes, origin) | StrokeBounds(now.strokes, origin));
        } else {
            // What was shown and what is to be shown.
            update((before.body.visible ? painted.bounds : QRect()) |
                   (now.body.visible ? bounds : QRect()));
        }
        std::swap(painted.look, painted.next);
        painted.bounds = bounds;
    }
}

Control* PanelView::HitTest(QPoint point) const {
    for (auto it = painted_.rbegin(); it != painted_.rend(); ++it) {
        Control* control = *it;
        if (control->Visible && control->Enabled && Bounds(*control).contains(point))
            return control;
    }
    return nullptr;
}

void PanelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), ToQColor(panel_.Color));
    PaintBevels(painter);
    const QRect area = event->rect();
    for (std::size_t i = 0; i < painted_.size(); ++i) {
        const Control& control = *painted_[i];
        if (!control.Visible) continue;
        if (!Bounds(control).intersects(area)) continue;
        VisitControl(
            control,
            [&](const Picture& picture) { PaintPicture(painter, picture, event->region()); },
            [&](const Label& label) { PaintLabel(painter, label); },
            [&](const Gauge& gauge) { PaintGauge(painter, gauge); }, [](const Control&) {});
    }
}

void PanelView::PaintBevels(QPainter& painter) {
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    auto bevel = [&](QRect r, Bevel kind) {
        if (kind == Bevel::None) return;
        const QColor topLeft = kind == Bevel::Raised ? light : dark;
        const QColor bottomRight = kind == Bevel::Raised ? dark : light;
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    QRect r = rect();
    if (panel_.BevelOuter != Bevel::None) {
        bevel(r, panel_.BevelOuter);
        r.adjust(1, 1, -1, -1);
    }
    bevel(r, panel_.BevelInner);
}

void PanelView::PaintPicture(QPainter& painter, const Picture& picture, const QRegion& area) {
    const QRect bounds(picture.Left, picture.Top, picture.Width, picture.Height);
    if (picture.Bitmap != PictureId::None) {
        const QPixmap& pixmap = pictures_.Get(picture.Bitmap, picture.Transparent);
        const PictureInfo& info = Info(picture.Bitmap);
        if (pixmap.isNull()) {
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(bounds.adjusted(0, 0, -1, -1));
        } else {
            const QPixmap& shown =
                picture.Stretch
                    ? pictures_.Stretched(picture.Bitmap, picture.Transparent, bounds.size())
                    : pixmap;
            // Only the parts that need painting are copied: a step usually repaints a few
            // small spots of the large map.
            const QRect extent =
                QRect(bounds.topLeft(), shown.deviceIndependentSize().toSize()) & bounds;
            const qreal ratio = shown.devicePixelRatio();
            for (const QRect& part : area) {
                const QRect target = part & extent;
                if (target.isEmpty()) continue;
                const QRect source = target.translated(-bounds.topLeft());
                painter.drawPixmap(QRectF(target), shown,
                                   QRectF(source.x() * ratio, source.y() * ratio,
                                          source.width() * ratio, source.height() * ratio));
            }
        }
        if (!picture.Strokes.empty()) {
            painter.save();
            painter.setClipRect(bounds, Qt::IntersectClip);
            painter.translate(bounds.topLeft());
            if (picture.Stretch && info.width > 0 && info.height > 0)
                painter.scale(double(bounds.width()) / info.width,
                              double(bounds.height()) / info.height);
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (const Stroke& s : picture.Strokes) {
                painter.setPen(QPen(ToQColor(s.colour), 0));
                painter.drawLine(s.x1, s.y1, s.x2, s.y2);
            }
            painter.restore();
        }
    }
}

void PanelView::PaintLabel(QPainter& painter, const Label& label) {
    const QRect bounds = Bounds(label);
    if (!label.Transparent) painter.fillRect(bounds, ToQColor(panel_.Color));
    painter.setFont(ToQFont(label.font));
    const int align = (label.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    const QString text = QString::fromStdString(label.Text);
    if (label.Transparent && label.font.colour == Colour::White) {
        // White text laid straight on a picture gets a dark outline, as the island names
        // have, so that it reads on every island's colour.
        painter.setPen(QColor(20, 16, 24));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) painter.drawText(bounds.translated(dx, dy), align, text);
    }
    painter.setPen(ToQColor(label.font.colour));
    painter.drawText(bounds, align, text);
}

void PanelView::PaintGauge(QPainter& painter, const Gauge& gauge) {
    const QRect bounds(gauge.Left, gauge.Top, gauge.Width, gauge.Height);
    const QRect inner = bounds.adjusted(1, 1, -1, -1);
    const int progress = std::clamp(gauge.Progress, 0, 100);
    const int filled = inner.width() * progress / 100;
    painter.fillRect(inner, ToQColor(gauge.BackColor));
    painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()),
                     ToQColor(gauge.ForeColor));
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(bounds.adjusted(0, 0, -1, -1));
}

void PanelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = HitTest(event->position().toPoint());
}

void PanelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    Control* control = HitTest(event->position().toPoint());
    Control* pressed = pressed_;
    pressed_ = nullptr;
    if (!control || control != pressed) return;
    VisitControl(
        *control,
        [&](Picture& picture) {
            if (picture.OnClick) dispatch_(picture.OnClick);
        },
        [](Control&) {});
}

void PanelView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = nullptr;
    Control* control = HitTest(event->position().toPoint());
    if (!control) return;
    VisitControl(
        *control,
        [&](Label& label) {
            if (label.OnDblClick) dispatch_(label.OnDblClick);
        },
        [](Control&) {});
}

void PanelView::mouseMoveEvent(QMouseEvent* event) {
    Control* control = HitTest(event->position().toPoint());
    Cursor wanted = Cursor::Arrow;
    if (control)
        VisitControl(
            *control,
            [&](Picture& picture) {
                wanted = picture.cursor;
                if (picture.OnMouseMove) dispatch_(picture.OnMouseMove);
            },
            [](Control&) {});
    if (wanted != cursor_) {
        cursor_ = wanted;
        setCursor(wanted == Cursor::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
    }
}
