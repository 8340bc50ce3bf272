#pragma once

#include <QFont>
#include <QString>

class QMessageBox;
class QWidget;

// The game's error box: the caption, the text and one OK button, shown modally until OK.
// The text often quotes a line of the high-score file, so it is always plain text: markup
// in it is shown as the characters it is made of, never read, laid out or loaded.
void ShowErrorBox(const QString& caption, const QString& text, const QFont& font, QWidget* parent);

// Widens a box to hold its whole caption in the window manager's title bar, which the box
// cannot measure: the caption in the title font, with room for the bar's buttons.
void KeepCaptionWhole(QMessageBox& box);
