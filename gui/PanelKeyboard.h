#pragma once

#include "engine/Game.h"

#include <QElapsedTimer>
#include <QObject>

class CitySelection;
class MainWindow;
class PanelView;
class QKeyEvent;
class QWidget;

// The keyboard on the painted panels. While the map waits for a target city it takes the
// focus: the arrow keys move the selection by direction on the map, Tab and Shift+Tab in
// territory and city order (leaving the map after the last city), Enter or the space bar
// presses the selected city. While the help page is shown it is a stop in the keyboard
// order of its own, with a dotted frame on the line that takes a double click; pressing
// Enter or the space bar twice in quick succession there is that double click.
class PanelKeyboard : public QObject {
public:
    PanelKeyboard(MainWindow& window, Game& game, CitySelection& selection);

    // Lets the panels take the focus only while they have something to do with it.
    void Sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MapKey(const QKeyEvent& key);
    bool HelpKey(const QKeyEvent& key);
    Label* DoubleClickLine() const;
    void PlaceFrame();

    MainWindow& window_;
    Game& game_;
    CitySelection& selection_;
    PanelView* map_;
    PanelView* help_;
    QWidget* frame_;
    QElapsedTimer lastPress_;
};
