// The help page as drawn: no picture lies over any of its text, at the own size and in the
// twice-size drawings. Each label's text is measured in the window's own font at that size;
// a picture covers it where one of its drawn (not transparent white) pixels falls inside.

#include "form/Form.h"
#include "gui/Appearance.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage Drawing(PictureId id, int scale) {
    const PictureInfo& info = Info(id);
    const QString name = QString::fromUtf8(info.name.data(), info.name.size());
    return QImage(QStringLiteral(":/pictures/") + name +
                  (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
}

// Where the label's text lies at `scale`, in device pixels of the panel: from the top of
// its line to the bottom, across its advance.
QRect TextArea(const Label& label, int scale) {
    QFont font = ToQFont(label.font);
    font.setPixelSize(label.font.pixelHeight * scale);
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(label.Text);
    QRect ink = metrics.boundingRect(text);
    ink.moveTop(0);
    ink.setHeight(metrics.height());
    ink.setLeft(std::min(ink.left(), 0));
    ink.setRight(std::max(ink.right(), metrics.horizontalAdvance(text)));
    QPoint at(label.Left * scale, label.Top * scale);
    if (label.Centred) at.rx() += (label.Width * scale - metrics.horizontalAdvance(text)) / 2;
    return ink.translated(at);
}

TEST(HelpPageLayout, NoPictureCoversAnyText) {
    Form form;
    // The legend's pictures are copied in at start-up.
    const std::pair<Picture*, PictureId> legend[] = {{&form.Imageh0, PictureId::Hus0},
                                                     {&form.Imageh1, PictureId::Hus1},
                                                     {&form.Imageh2, PictureId::Hus2},
                                                     {&form.Imageh3, PictureId::Hus3},
                                                     {&form.Imageh4, PictureId::Hus4}};
    for (const auto& [picture, id] : legend) picture->Assign(id);
    int labels = 0, pictures = 0;
    for (int scale : {1, 2}) {
        for (const Control* control : form.PanelHjalp.Children) {
            if (control->Kind != ControlKind::Label || !control->Visible) continue;
            const auto& label = static_cast<const Label&>(*control);
            const QRect text = TextArea(label, scale);
            ++labels;
            for (const Control* other : form.PanelHjalp.Children) {
                if (other->Kind != ControlKind::Picture || !other->Visible) continue;
                const auto& picture = static_cast<const Picture&>(*other);
                if (picture.Bitmap == PictureId::None) continue;
                const QImage drawing = Drawing(picture.Bitmap, scale);
                ASSERT_FALSE(drawing.isNull()) << picture.Name;
                ++pictures;
                const QPoint origin(picture.Left * scale, picture.Top * scale);
                int covered = 0;
                QRect where;
                for (int y = 0; y < drawing.height(); ++y)
                    for (int x = 0; x < drawing.width(); ++x) {
                        if ((drawing.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
                        if (!text.contains(origin + QPoint(x, y))) continue;
                        ++covered;
                        where |= QRect(origin + QPoint(x, y), QSize(1, 1));
                    }
                EXPECT_EQ(covered, 0)
                    << picture.Name << " covers \"" << label.Text << "\" (" << label.Name
                    << ") at scale " << scale << " from " << where.left() << ", " << where.top()
                    << " to " << where.right() << ", " << where.bottom();
            }
        }
    }
    EXPECT_GT(labels, 40);
    EXPECT_GT(pictures, 400);
}

} // namespace
