#include "gui/PanelView.h"

#include "gui/Appearance.h"
#include "gui/ControlVisit.h"
#include "gui/PictureStore.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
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
            const LaidOutText& laid = LaidOut(label);
            return QRect(design.left(), design.top(), laid.width,
                         std::max(design.height(), laid.height));
        },
        [&](const Control&) { return design; });
}

void PanelView::SetZoom(const WindowZoom& zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    laidOut_.clear();
    for (Painted& painted : shown_) painted = Painted{};
    update();
}

namespace {
// Where lines drawn through `transform` run on the screen: short pieces along each line, so
// that a long slanting line repaints a band along it and not the whole box around it. Each
// piece follows the line exactly and reaches a whole bitmap pixel past it on every side,
// more than its pen and square ends cover, plus a screen pixel for the rasterizer's rounding.
QRegion StrokeDamage(const std::vector<Stroke>& strokes, const QTransform& transform) {
    constexpr int PieceLength = 16;
    QRegion damage;
    for (const Stroke& s : strokes) {
        const QPointF from(s.x1 + 0.5, s.y1 + 0.5);
        const QPointF along(s.x2 - s.x1, s.y2 - s.y1);
        const int pieces =
            std::max(1, std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) / PieceLength);
        for (int i = 0; i < pieces; ++i) {
            const QRectF piece(from + along * (double(i) / pieces),
                               from + along * (double(i + 1) / pieces));
            damage |= transform.mapRect(piece.normalized().adjusted(-1, -1, 1, 1))
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
        }
    }
    return damage;
}
// A line one bitmap pixel wide through the middle of its pixels, its ends covering the end
// pixels: zoomed, it stays as thick as the pixels it crosses, and lines drawn side by side
// stay closed. It is filled as this outline rather than stroked with a pen, because the
// painter shortens a stroked line to the clip first, which moves the pixels along its edges:
// a repaint of a small spot would then not match the line drawn whole.
QPolygonF StrokeOutline(const Stroke& s) {
    const QPointF from(s.x1 + 0.5, s.y1 + 0.5);
    const QPointF to(s.x2 + 0.5, s.y2 + 0.5);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // Half a pixel along the line and across it; a line of one point is that pixel.
    const QPointF along = length > 0 ? (to - from) * (0.5 / length) : QPointF(0.5, 0);
    const QPointF across(-along.y(), along.x());
    return QPolygonF(
        {from - along - across, to + along - across, to + along + across, from - along + across});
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
        const QRect bounds = Ink(control);
        if (now.body == before.body) {
            // Lines drawn on, or wiped off, the map (only pictures carry lines): repaint just
            // where they run.
            const QTransform transform = StrokeTransform(static_cast<const Picture&>(control));
            update(
                (StrokeDamage(before.strokes, transform) | StrokeDamage(now.strokes, transform)) &
                bounds);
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
    // The panel's colour shows only where no opaque picture lies over it: most of a step's
    // repaint lies on the map, whose picture covers it wholly.
    QRegion uncovered = area;
    for (const Control* control : painted_)
        VisitControl(
            *control,
            [&](const Picture& picture) {
                if (Covers(picture)) uncovered -= Bounds(picture);
            },
            [](const Control&) {});
    const QColor background = ToQColor(panel_.Color);
    for (const QRect& part : uncovered)
        InBands(part, [&](const QRect& band) { painter.fillRect(band, background); });
    PaintBevels(painter);
    for (std::size_t i = 0; i < painted_.size(); ++i) {
        const Control& control = *painted_[i];
        if (!control.Visible) continue;
        if (!area.intersects(Ink(control))) continue;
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

bool PanelView::Covers(const Picture& picture) {
    if (!picture.Visible || !picture.Stretch || picture.Transparent ||
        picture.Bitmap == PictureId::None || pictures_.Get(picture.Bitmap, false).isNull())
        return false;
    return !pictures_.Sized(picture.Bitmap, false, Bounds(picture).size()).hasAlphaChannel();
}

QTransform PanelView::StrokeTransform(const Picture& picture) const {
    const QRect bounds =
        zoom_.Rect(QRect(picture.Left, picture.Top, picture.Width, picture.Height));
    const PictureInfo& info = Info(picture.Bitmap);
    double scaleX = zoom_.Factor(), scaleY = zoom_.Factor();
    if (picture.Stretch && info.width > 0 && info.height > 0) {
        scaleX *= double(picture.Width) / info.width;
        scaleY *= double(picture.Height) / info.height;
    }
    return QTransform::fromTranslate(bounds.left(), bounds.top()).scale(scaleX, scaleY);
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
        painter.setTransform(StrokeTransform(picture), true);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        for (const Stroke& s : picture.Strokes) {
            painter.setBrush(ToQColor(s.colour));
            painter.drawPolygon(StrokeOutline(s));
        }
        painter.restore();
    }
}

PanelView::LaidOutText& PanelView::LaidOut(const Label& label) const {
    // Laying text out is costly, and a label's text seldom changes: each label's text is laid
    // out and measured once, in the zoomed font it is drawn in, for as long as it stays.
    LaidOutText& laid = laidOut_[&label];
    if (!laid.layout || laid.text != label.Text || !(laid.font == label.font)) {
        laid.text = label.Text;
        laid.font = label.font;
        laid.layout = std::make_unique<QTextLayout>(
            QString::fromStdString(label.Text), QFont(ToQFont(label.font, zoom_.Factor()), this));
        laid.layout->setCacheEnabled(true);
        laid.layout->beginLayout();
        QTextLine line = laid.layout->createLine();
        if (line.isValid()) {
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
        }
        laid.layout->endLayout();
        const QFontMetricsF metrics(laid.layout->font());
        laid.width = line.isValid() ? int(std::lround(line.horizontalAdvance())) : 0;
        laid.height = QFontMetrics(laid.layout->font()).height();
        // Glyphs may reach past the line's advance and its height: what their ink covers,
        // from the line's top left.
        laid.ink = line.isValid()
                       ? line.naturalTextRect() |
                             metrics.boundingRect(laid.layout->text()).translated(0, line.ascent())
                       : QRectF();
        laid.drawn = QImage();
    }
    return laid;
}

QRect PanelView::CharacterBounds(const Label& label, int offset) const {
    const QTextLayout& layout = *LaidOut(label).layout;
    if (offset < 0 || offset >= layout.text().size() || !layout.lineCount()) return {};
    const QTextLine line = layout.lineAt(0);
    const QPointF origin = TextOrigin(label, Bounds(label));
    const qreal from = line.cursorToX(offset);
    const qreal to = line.cursorToX(offset + 1);
    return QRectF(origin.x() + std::min(from, to), origin.y(), std::abs(to - from), line.height())
        .toAlignedRect();
}

QPointF PanelView::TextOrigin(const Label& label, const QRect& bounds) const {
    const QTextLayout& layout = *LaidOut(label).layout;
    const qreal advance = layout.lineCount() ? layout.lineAt(0).horizontalAdvance() : 0;
    return QPointF(bounds.left() + (label.Centred ? (bounds.width() - advance) / 2 : 0),
                   bounds.top());
}

bool PanelView::Outlined(const Label& label) {
    return label.Transparent && label.font.colour == Colour::White;
}

QRect PanelView::TextInk(const Label& label, const QRect& bounds) const {
    const QRectF ink = LaidOut(label).ink;
    if (ink.isEmpty()) return QRect();
    const int reach = (Outlined(label) ? zoom_.LineWidth() : 0) + 1;
    return ink.translated(TextOrigin(label, bounds))
        .toAlignedRect()
        .adjusted(-reach, -reach, reach, reach);
}

QRect PanelView::Ink(const Control& control) const {
    const QRect bounds = Bounds(control);
    return VisitControl(
        control, [&](const Label& label) { return bounds | TextInk(label, bounds); },
        [&](const Control&) { return bounds; });
}

void PanelView::PaintLabel(QPainter& painter, const Label& label) {
    const QRect bounds = Bounds(label);
    if (!label.Transparent) painter.fillRect(bounds, ToQColor(panel_.Color));
    LaidOutText& laid = LaidOut(label);
    const QRect ink = TextInk(label, bounds);
    if (laid.layout->lineCount() == 0 || ink.isEmpty()) return;
    // The text is drawn into an image of its ink once, from where it starts within a pixel,
    // and copied from then on: an outlined label draws its glyphs nine times.
    const QPointF from = TextOrigin(label, bounds) - QPointF(ink.topLeft());
    const qreal ratio = devicePixelRatioF();
    if (laid.drawn.isNull() || laid.drawnFrom != from || laid.drawn.devicePixelRatio() != ratio) {
        laid.drawn =
            QImage((QSizeF(ink.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        laid.drawn.setDevicePixelRatio(ratio);
        laid.drawn.fill(Qt::transparent);
        laid.drawnFrom = from;
        QPainter text(&laid.drawn);
        if (Outlined(label)) {
            // White text laid straight on a picture gets a dark outline, as the island names
            // have, so that it reads on every island's colour.
            text.setPen(QColor(20, 16, 24));
            const int width = zoom_.LineWidth();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy) laid.layout->draw(&text, from + QPointF(dx * width, dy * width));
        }
        text.setPen(ToQColor(label.font.colour));
        laid.layout->draw(&text, from);
    }
    painter.drawImage(ink.topLeft(), laid.drawn);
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
