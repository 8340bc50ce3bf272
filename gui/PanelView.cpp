#include "gui/PanelView.h"

#include "gui/Appearance.h"
#include "gui/ControlVisit.h"
#include "gui/PictureStore.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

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
    const QRect design =
        zoom_.Rect(QRect(control.Left, control.Top, control.Width, control.Height));
    return VisitControl(
        control,
        [&](const Label& label) {
            if (!label.AutoSize) return design;
            // Measuring text is costly; a label is measured again only when its text or
            // font changed. It is measured in its zoomed font, the one it is drawn in.
            TextSize& size = textSizes_[&control];
            if (!size.measured || size.text != label.Text || !(size.font == label.font)) {
                const QFontMetrics metrics(ToQFont(label.font, zoom_.Factor()));
                size.text = label.Text;
                size.font = label.font;
                size.width = metrics.horizontalAdvance(QString::fromStdString(label.Text));
                size.height = metrics.height();
                size.measured = true;
            }
            return QRect(design.left(), design.top(), size.width,
                         std::max(design.height(), size.height));
        },
        [&](const Control&) { return design; });
}

void PanelView::SetZoom(const WindowZoom& zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    textSizes_.clear();
    for (Painted& painted : shown_) painted = Painted{};
    update();
}

namespace {
// Where lines run on a picture at the layout position `origin`, on the screen: short pieces
// along each line, so that a long slanting line repaints a band along it and not the whole
// box around it.
QRegion StrokeDamage(const std::vector<Stroke>& strokes, QPoint origin, const WindowZoom& zoom) {
    constexpr int PieceLength = 16;
    QRegion damage;
    for (const Stroke& s : strokes) {
        const int dx = s.x2 - s.x1;
        const int dy = s.y2 - s.y1;
        const int pieces = std::max(1, std::max(std::abs(dx), std::abs(dy)) / PieceLength);
        for (int i = 0; i < pieces; ++i) {
            const QPoint from(s.x1 + dx * i / pieces, s.y1 + dy * i / pieces);
            const QPoint to(s.x1 + dx * (i + 1) / pieces, s.y1 + dy * (i + 1) / pieces);
            damage |=
                zoom.Rect(QRect(from, to).normalized().adjusted(-1, -1, 1, 1).translated(origin));
        }
    }
    return damage;
}
// Calls `paint` on bands of the rectangle low enough that the painter copies and fills each
// on the calling thread: beyond about a hundred lines at once under a clip of several
// rectangles it hands the lines out to worker threads, and waking them costs far more than
// the few small spots a step repaints.
template <class Paint> void InBands(const QRect& rect, const Paint& paint) {
    constexpr int BandHeight = 60;
    for (int top = rect.top(); top <= rect.bottom(); top += BandHeight)
        paint(QRect(rect.left(), top, rect.width(), std::min(BandHeight, rect.bottom() + 1 - top)));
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
            update(StrokeDamage(before.strokes, origin, zoom_) |
                   StrokeDamage(now.strokes, origin, zoom_));
        } else {
            // What was shown and what is to be shown, each on its own: a marker that jumps
            // from out of sight onto a city repaints two small places, not the box of both.
            if (before.body.visible) update(painted.bounds);
            if (now.body.visible) update(bounds);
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
    const QRegion& area = event->region();
    const QColor background = ToQColor(panel_.Color);
    for (const QRect& part : area)
        InBands(part, [&](const QRect& band) { painter.fillRect(band, background); });
    PaintBevels(painter);
    for (std::size_t i = 0; i < painted_.size(); ++i) {
        const Control& control = *painted_[i];
        if (!control.Visible) continue;
        if (!area.intersects(Bounds(control))) continue;
        VisitControl(
            control, [&](const Picture& picture) { PaintPicture(painter, picture, area); },
            [&](const Label& label) { PaintLabel(painter, label); },
            [&](const Gauge& gauge) { PaintGauge(painter, gauge); }, [](const Control&) {});
    }
}

void PanelView::PaintBevels(QPainter& painter) {
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const int width = zoom_.LineWidth();
    auto bevel = [&](QRect r, Bevel kind) {
        if (kind == Bevel::None) return;
        const QColor topLeft = kind == Bevel::Raised ? light : dark;
        const QColor bottomRight = kind == Bevel::Raised ? dark : light;
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), bottomRight);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), bottomRight);
    };
    QRect r = rect();
    if (panel_.BevelOuter != Bevel::None) {
        bevel(r, panel_.BevelOuter);
        r.adjust(width, width, -width, -width);
    }
    bevel(r, panel_.BevelInner);
}

void PanelView::PaintPicture(QPainter& painter, const Picture& picture, const QRegion& area) {
    if (picture.Bitmap == PictureId::None) return;
    const QRect layout(picture.Left, picture.Top, picture.Width, picture.Height);
    const QRect bounds = zoom_.Rect(layout);
    const PictureInfo& info = Info(picture.Bitmap);
    if (pictures_.Get(picture.Bitmap, picture.Transparent).isNull()) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(bounds.adjusted(0, 0, -1, -1));
    } else {
        // A picture that is not stretched shows at its own size, cut off at the control's.
        const QRect drawn =
            picture.Stretch ? bounds
                            : zoom_.Rect(QRect(layout.topLeft(), QSize(info.width, info.height)));
        const QPixmap& shown = pictures_.Sized(picture.Bitmap, picture.Transparent, drawn.size());
        const double ratioX = double(shown.width()) / drawn.width();
        const double ratioY = double(shown.height()) / drawn.height();
        // Only the parts that need painting are copied: a step usually repaints a few small
        // spots of the large map.
        const QRect extent = drawn & bounds;
        for (const QRect& part : area) {
            const QRect target = part & extent;
            if (target.isEmpty()) continue;
            InBands(target, [&](const QRect& band) {
                const QRect source = band.translated(-drawn.topLeft());
                painter.drawPixmap(QRectF(band), shown,
                                   QRectF(source.x() * ratioX, source.y() * ratioY,
                                          source.width() * ratioX, source.height() * ratioY));
            });
        }
    }
    if (!picture.Strokes.empty()) {
        painter.save();
        painter.setClipRect(bounds, Qt::IntersectClip);
        painter.translate(bounds.topLeft());
        double scaleX = zoom_.Factor(), scaleY = zoom_.Factor();
        if (picture.Stretch && info.width > 0 && info.height > 0) {
            scaleX *= double(picture.Width) / info.width;
            scaleY *= double(picture.Height) / info.height;
        }
        painter.scale(scaleX, scaleY);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A line one bitmap pixel wide through the middle of its pixels, its ends covering
        // the end pixels: zoomed, it stays as thick as the pixels it crosses, and lines drawn
        // side by side stay closed.
        for (const Stroke& s : picture.Strokes) {
            painter.setPen(QPen(ToQColor(s.colour), 1, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(s.x1 + 0.5, s.y1 + 0.5), QPointF(s.x2 + 0.5, s.y2 + 0.5));
        }
        painter.restore();
    }
}

void PanelView::PaintLabel(QPainter& painter, const Label& label) {
    const QRect bounds = Bounds(label);
    if (!label.Transparent) painter.fillRect(bounds, ToQColor(panel_.Color));
    painter.setFont(ToQFont(label.font, zoom_.Factor()));
    const int align = (label.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    const QString text = QString::fromStdString(label.Text);
    if (label.Transparent && label.font.colour == Colour::White) {
        // White text laid straight on a picture gets a dark outline, as the island names
        // have, so that it reads on every island's colour.
        painter.setPen(QColor(20, 16, 24));
        const int width = zoom_.LineWidth();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    painter.drawText(bounds.translated(dx * width, dy * width), align, text);
    }
    painter.setPen(ToQColor(label.font.colour));
    painter.drawText(bounds, align, text);
}

void PanelView::PaintGauge(QPainter& painter, const Gauge& gauge) {
    const QRect bounds = zoom_.Rect(QRect(gauge.Left, gauge.Top, gauge.Width, gauge.Height));
    const int width = zoom_.LineWidth();
    const QRect inner = bounds.adjusted(width, width, -width, -width);
    const int progress = std::clamp(gauge.Progress, 0, 100);
    const int filled = inner.width() * progress / 100;
    painter.fillRect(inner, ToQColor(gauge.BackColor));
    painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()),
                     ToQColor(gauge.ForeColor));
    // The black frame around it.
    const QColor frame(0, 0, 0);
    painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), width), frame);
    painter.fillRect(QRect(bounds.left(), bounds.bottom() - width + 1, bounds.width(), width),
                     frame);
    painter.fillRect(QRect(bounds.left(), bounds.top(), width, bounds.height()), frame);
    painter.fillRect(QRect(bounds.right() - width + 1, bounds.top(), width, bounds.height()),
                     frame);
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
