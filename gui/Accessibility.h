#pragma once

#include "engine/Game.h"
#include "gui/StepAnnouncement.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

class AccessiblePainted;
class CitySelection;
class MainWindow;
class PanelView;
class SpokenNotice;
class QWidget;

// The window's controls for assistive technology. The panels' painted controls get
// interfaces of their own, made the first time assistive technology asks for a panel;
// after every event they announce what the rules changed: names, values and states.
// Without assistive technology nothing here runs beyond a check per event.
class Accessibility : public QObject, public QAccessible::ActivationObserver {
public:
    Accessibility(MainWindow& window, Game& game, CitySelection& selection);
    ~Accessibility() override;
    // Names the real widgets that have no text of their own, once they exist.
    void NameWidgets();

    MainWindow& window() const { return window_; }
    Game& game() const { return game_; }
    CitySelection& selection() const { return selection_; }

    // The painted controls of a panel, in reading order.
    const std::vector<AccessiblePainted*>& PaintedOf(PanelView& view);
    AccessiblePainted* InterfaceOf(const Control& control) const;
    // The city the keyboard selection is on, or null.
    const Control* SelectedCity() const;
    // Widgets on a panel that are no control of the game (the keyboard's focus frame).
    static bool IsDecoration(const QWidget& widget);
    static void MarkAsDecoration(QWidget& widget);

    // Runs after the window has shown an event's effects.
    void Sync();
    void accessibilityActiveChanged(bool active) override;
    // Speaks the player's situation on demand.
    void SaySituation();
    // What was last given to the screen reader to speak.
    QString LastSaid() const;

    // Every announcement also goes to this listener, if one is set: the way to follow them
    // on a platform without an accessibility bridge.
    std::function<void(QAccessibleEvent&)> listener;

private:
    void Announce(QAccessibleEvent& event);
    struct Told {
        AccessiblePainted* iface = nullptr;
        QString name;
        QVariant value;
        bool invisible = false;
        bool disabled = false;
    };

    MainWindow& window_;
    Game& game_;
    CitySelection& selection_;
    std::map<const PanelView*, std::vector<AccessiblePainted*>> painted_;
    std::map<const Control*, AccessiblePainted*> byControl_;
    std::vector<Told> told_;
    std::vector<QAccessible::Id> ids_;
    const Control* toldFocus_ = nullptr;
    SpokenNotice* notice_ = nullptr;
    StepAnnouncement announcement_;
    bool active_ = false;
};
