#include "gui/ZoomedStyle.h"

#include "gui/WindowZoom.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The metrics that are lengths on the screen: they grow with the text. Icon sizes stay, since
// the window's pictures are zoomed by the window itself.
bool IsLength(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_MenuButtonIndicator:
    case QStyle::PM_ButtonShiftHorizontal:
    case QStyle::PM_ButtonShiftVertical:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_SpinBoxFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
    case QStyle::PM_TextCursorWidth:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_ScrollView_ScrollBarSpacing:
    case QStyle::PM_HeaderMargin:
    case QStyle::PM_ToolTipLabelFrameWidth:
        return true;
    default:
        return false;
    }
}

// The primitives whose lines and shapes the base style draws directly, so that drawn at the
// layout size under the zoom they come out as vector drawing at the zoomed size.
bool DrawnUnderZoom(QStyle::PrimitiveElement element) {
    switch (element) {
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameGroupBox:
        return true;
    default:
        return false;
    }
}

// A copy of an option of the kind it is, so that the base style finds what it casts it to.
template <class Kind, class Use> bool WithCopy(const QStyleOption& option, Use use) {
    const auto* kind = qstyleoption_cast<const Kind*>(&option);
    if (!kind) return false;
    Kind copy(*kind);
    use(copy);
    return true;
}

} // namespace

template <class Option>
QImage ZoomedStyle::AtLayoutSize(PrimitiveElement element, const Option& option,
                                 const QWidget* widget) const {
    const QSize layout(std::max(3, static_cast<int>(std::lround(option.rect.width() / zoom_))),
                       std::max(3, static_cast<int>(std::lround(option.rect.height() / zoom_))));
    QImage image(layout, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Option copy(option);
    copy.rect = image.rect();
    QPainter onLayout(&image);
    ++atLayoutSize_;
    QProxyStyle::drawPrimitive(element, &copy, &onLayout, widget);
    --atLayoutSize_;
    return image;
}

ZoomedStyle::ZoomedStyle(QStyle* base) : QProxyStyle(base) {}

ZoomedStyle& ZoomedStyle::OfApplication() {
    if (auto* zoomed = dynamic_cast<ZoomedStyle*>(QApplication::style())) return *zoomed;
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base) base = QStyleFactory::create(QStringLiteral("Fusion"));
    auto* zoomed = new ZoomedStyle(base);
    QApplication::setStyle(zoomed);
    return *zoomed;
}

void ZoomedStyle::SetZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->style() != this) continue;
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &change);
        widget->update();
    }
}

int ZoomedStyle::Zoomed(int layout) const {
    return std::max(1, WindowZoom(zoom_).Scale(layout));
}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (zoom_ == 1 || atLayoutSize_ || base <= 0 || !IsLength(metric)) return base;
    return Zoomed(base);
}

int ZoomedStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                               Qt::Orientation orientation, const QStyleOption* option,
                               const QWidget* widget) const {
    const int base = QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget);
    if (zoom_ == 1 || atLayoutSize_ || base <= 0) return base;
    return Zoomed(base);
}

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (zoom_ != 1 && !atLayoutSize_ && option && !option->rect.isEmpty()) {
        if (element == PE_PanelButtonCommand) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                DrawBevel(*button, painter, widget);
                return;
            }
        }
        if (element == PE_Frame) {
            DrawPlainFrame(*option, painter, widget);
            return;
        }
        if (DrawnUnderZoom(element)) {
            DrawAtLayoutSize(element, *option, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ZoomedStyle::DrawAtLayoutSize(PrimitiveElement element, const QStyleOption& option,
                                   QPainter* painter, const QWidget* widget) const {
    const QRect zoomed = option.rect;
    const QSize layout(std::max(1, static_cast<int>(std::lround(zoomed.width() / zoom_))),
                       std::max(1, static_cast<int>(std::lround(zoomed.height() / zoom_))));
    // What the base style measures of the text (a group box's title) is measured at the
    // layout size too.
    QFont font = widget ? widget->font() : QApplication::font();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() / zoom_))));
    else
        font.setPointSizeF(font.pointSizeF() / zoom_);
    const QFontMetrics metrics(font);
    const auto draw = [&](QStyleOption& copy) {
        copy.rect = QRect(QPoint(0, 0), layout);
        copy.fontMetrics = metrics;
        painter->save();
        painter->translate(zoomed.topLeft());
        // Stretched to fill the zoomed rectangle exactly, whatever the rounding of its size.
        painter->scale(double(zoomed.width()) / layout.width(),
                       double(zoomed.height()) / layout.height());
        ++atLayoutSize_;
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        --atLayoutSize_;
        painter->restore();
    };
    // A frame's line widths come from the zoomed metrics; the layout's are drawn.
    const bool copied =
        WithCopy<QStyleOptionFrame>(
            option,
            [&](QStyleOptionFrame& frame) {
                frame.lineWidth = static_cast<int>(std::lround(frame.lineWidth / zoom_));
                frame.midLineWidth = static_cast<int>(std::lround(frame.midLineWidth / zoom_));
                draw(frame);
            }) ||
        WithCopy<QStyleOptionFocusRect>(option, draw) || WithCopy<QStyleOptionButton>(option, draw);
    if (!copied) {
        QStyleOption copy(option);
        draw(copy);
    }
}

void ZoomedStyle::DrawPlainFrame(const QStyleOption& option, QPainter* painter,
                                 const QWidget* widget) const {
    // The base style draws a plain frame as a one-pixel rectangle without smoothing, which
    // stretched would lose half its width outside the frame. Its colour is taken from its frame
    // at the layout size, and the frame drawn as bands as wide as a zoomed line.
    const QRect zoomed = option.rect;
    const QImage layout = AtLayoutSize(PE_Frame, option, widget);
    const int width = layout.width();
    const int height = layout.height();
    const int line = WindowZoom(zoom_).LineWidth();
    const auto band = [&](int x, int y, const QRect& on) {
        const QColor colour = layout.pixelColor(x, y);
        if (colour.alpha() > 0) painter->fillRect(on, colour);
    };
    band(width / 2, 0, QRect(zoomed.left(), zoomed.top(), zoomed.width(), line));
    band(width / 2, height - 1,
         QRect(zoomed.left(), zoomed.bottom() + 1 - line, zoomed.width(), line));
    band(0, height / 2,
         QRect(zoomed.left(), zoomed.top() + line, line, zoomed.height() - 2 * line));
    band(width - 1, height / 2,
         QRect(zoomed.right() + 1 - line, zoomed.top() + line, line, zoomed.height() - 2 * line));
}

void ZoomedStyle::DrawBevel(const QStyleOptionButton& option, QPainter* painter,
                            const QWidget* widget) const {
    // The base style keeps its bevels as bitmaps of the size it is asked for, which stretched
    // would blur. Its bevel at the layout size gives the colours: the outline, and the shading
    // from top to bottom; the bevel is drawn anew at the zoomed size from them.
    const QRect zoomed = option.rect;
    const QImage layout = AtLayoutSize(PE_PanelButtonCommand, option, widget);
    const int width = layout.width();
    const int height = layout.height();
    const QColor outline = layout.pixelColor(0, height / 2);
    QLinearGradient shading(0, zoomed.top(), 0, zoomed.bottom() + 1);
    for (int y = 1; y < height - 1; ++y)
        shading.setColorAt((y + 0.5) / height, layout.pixelColor(width / 2, y));

    const double line = WindowZoom(zoom_).LineWidth();
    const double radius = 2 * zoom_;
    const QRectF edge = QRectF(zoomed).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath shape;
    shape.addRoundedRect(edge, radius, radius);
    painter->fillPath(shape, shading);
    painter->setPen(QPen(outline, line));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(shape);
    painter->restore();
}
