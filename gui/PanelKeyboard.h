#pragma once

#include "engine/Game.h"

#include <QElapsedTimer>
#include <QObject>

class CitySelection;
class FocusFrame;
class MainWindow;
class PanelView;
class QKeyEvent;
class QWidget;

// The keyboard on the painted panels. While the map waits for a target city it takes the
// focus: the arrow keys move the selection by direction on the map, Tab and Shift+Tab in
// territory and city order (leaving the map after the last city), Enter or the space bar
// presses the selected city. While the help page is shown it is a stop in the keyboard
// order of its own, with a frame on the line that takes a double click; pressing Enter or
// the space bar twice in quick succession there is that double click. When the focus leaves
// the map while it waits, the red frame and the prompt leave the city they were on.
//
// The help page and the high-score panel keep the keyboard while the focus is in them: Tab
// and Shift+Tab go round their own controls, and Escape closes them as their "Close" does
// (not during a name entry, which only Enter or "Save" ends). Open for viewing, the
// high-score list is a stop of its own, where the arrow keys go from row to row.
class PanelKeyboard : public QObject {
public:
    PanelKeyboard(MainWindow& window, Game& game, CitySelection& selection);

    // Lets the panels take the focus only while they have something to do with it.
    void Sync();
    // Runs once the game knows where the keyboard focus went.
    void FocusMoved(QWidget* old, QWidget* now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MapKey(const QKeyEvent& key);
    bool HelpKey(const QKeyEvent& key);
    // The open panel the focus is in, or null.
    PanelView* HoldingPanel() const;
    bool PanelTab(int direction);
    bool Escape();
    Label* DoubleClickLine() const;
    void PlaceFrame();
    void TellListRow();

    MainWindow& window_;
    Game& game_;
    CitySelection& selection_;
    PanelView* map_;
    PanelView* help_;
    PanelView* high_;
    QWidget* list_;
    FocusFrame* frame_;
    QElapsedTimer lastPress_;
    // How the map last took the focus.
    Qt::FocusReason mapEntry_ = Qt::OtherFocusReason;
};
