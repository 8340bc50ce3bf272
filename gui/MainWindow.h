#pragma once

#include "engine/Game.h"
#include "gui/ControlLook.h"
#include "gui/PanelView.h"
#include "gui/PictureStore.h"
#include "gui/WindowZoom.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class Accessibility;
class CitySelection;
class FocusFrame;
class FocusReturn;
class PanelKeyboard;
class QTimer;

// The game's one window. It builds a widget for every windowed control of the form, shows
// the form's state after every event and feeds mouse, keyboard, focus, timer and window
// events back into the game's handlers. It holds no game state of its own.
class MainWindow : public QWidget {
public:
    explicit MainWindow(Game& game);
    ~MainWindow() override;

    // The widget that shows a windowed control (a panel's view for a panel), or null.
    QWidget* WidgetFor(const Control& control) const;
    // Applies the form's current state to the widgets.
    void Sync();
    // Runs a handler of the game, then shows its effects.
    void Dispatch(const std::function<void()>& handler);
    CitySelection& Selection() const { return *selection_; }
    // Null once the window is being destroyed.
    Accessibility* Accessible() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Dispatch, as the panels' views are given it.
    HandlerDispatch Dispatcher();
    // Runs a game timer's handler. The game's timers may step it faster than the screen shows
    // frames: the painted panels then catch up at the next frame, not after every step.
    void DispatchTimer(const std::function<void()>& handler);
    // Brings the painted panels up to date; they repaint what changed.
    void SyncPanels();
    void Build(Panel& panel, QWidget* parent);
    // Chooses the largest zoom at which the layout fits the window, and lays it out.
    void ResizeLayout();
    void SetZoom(const WindowZoom& zoom);
    void ScreenChanged();
    QWidget* MakeWidget(Control& control, QWidget* parent);
    void SyncWidget(Control& control, QWidget* widget, bool fontChanged);
    // Stops the timers and listens no more: the game hears nothing while the window goes.
    void ShutDown();
    void SyncTimers();
    void SyncFocus();
    void ShowMessages();
    void ApplyTabOrder();
    void FocusChanged(QWidget* now);
    Control* ControlOf(QWidget* widget) const;
    QWidget* FocusWidgetFor(const Control& control) const;

    Game& game_;
    std::unique_ptr<PictureStore> pictures_;
    std::map<const Control*, QWidget*> widgets_;
    std::map<const QWidget*, Control*> controls_;
    // The edit boxes, whose key releases the window watches.
    std::map<const QObject*, EditBox*> nameBoxes_;
    // The keys pressed in a name box and not yet released.
    std::set<int> keysDown_;
    // What a windowed control looked like when its widget was last brought up to date;
    // `next` is where its look is described anew, kept to reuse its storage.
    struct Shown {
        Control* control = nullptr;
        QWidget* widget = nullptr;
        bool fresh = true;
        ControlLook look;
        ControlLook next;
    };
    std::vector<Shown> shown_;
    std::vector<PanelView*> views_;
    std::unique_ptr<CitySelection> selection_;
    std::unique_ptr<FocusReturn> focusReturn_;
    PanelKeyboard* keyboard_ = nullptr;
    FocusFrame* focusFrame_ = nullptr;
    QPointer<Accessibility> accessibility_;
    std::vector<std::pair<Timer*, QTimer*>> timers_;
    std::vector<unsigned> timerStarts_;
    Control* shownFocus_ = nullptr;
    QMetaObject::Connection focusConnection_;
    WindowZoom zoom_;
    qreal shownRatio_ = 1;
    QMetaObject::Connection screenConnection_;
    // When the painted panels were last brought up to date, and the timer that brings them up
    // to date at the next frame when a game timer steps sooner.
    QElapsedTimer sincePanels_;
    QTimer* nextFrame_ = nullptr;
    bool timerStep_ = false;
    bool syncing_ = false;
    bool showingMessage_ = false;
    bool closing_ = false;
};
