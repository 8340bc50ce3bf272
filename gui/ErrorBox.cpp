#include "gui/ErrorBox.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace {

// Title bars show their buttons (close, maximise, minimise, a menu or icon) as squares about
// as wide as the bar is high, and pad the caption on both sides; this many such squares
// cover what common window managers put beside a caption, on both sides of a centred one.
constexpr int TitleBarSquares = 8;

} // namespace

void KeepCaptionWhole(QMessageBox& box) {
    // Window managers mostly draw the caption bold, in a font of about the system's title
    // size; the larger of that and the box's own font is the one to make room for.
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics titleMetrics(title);
    const QFontMetrics boxMetrics(box.font());
    const int caption = std::max(titleMetrics.horizontalAdvance(box.windowTitle()),
                                 boxMetrics.horizontalAdvance(box.windowTitle()));
    const int square = std::max(titleMetrics.height(), boxMetrics.height()) + 4;
    const int wanted = caption + TitleBarSquares * square;
    // The box fixes its own size from its layout, so the room is a spacer across the layout.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowErrorBox(const QString& caption, const QString& text, const QFont& font, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent);
    // The format is set before the text, so that the text is never once taken as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setFont(font);
    KeepCaptionWhole(box);
    box.exec();
}
