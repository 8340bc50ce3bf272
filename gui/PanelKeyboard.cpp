#include "gui/PanelKeyboard.h"

#include "gui/Accessibility.h"
#include "gui/FocusFrame.h"
#include "gui/MainWindow.h"
#include "gui/PanelView.h"
#include "presentation/CitySelection.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>

namespace {

bool IsPress(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

// Tab and Shift+Tab without Control or Alt; 0 for any other key.
int TabDirection(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    if (key.key() == Qt::Key_Backtab ||
        (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier)))
        return -1;
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

} // namespace

PanelKeyboard::PanelKeyboard(MainWindow& window, Game& game, CitySelection& selection)
    : QObject(&window), window_(window), game_(game), selection_(selection),
      map_(static_cast<PanelView*>(window.WidgetFor(game.form.PanelKarta))),
      help_(static_cast<PanelView*>(window.WidgetFor(game.form.PanelHjalp))),
      high_(static_cast<PanelView*>(window.WidgetFor(game.form.PanelHigh))),
      list_(window.WidgetFor(game.form.HighList)), frame_(new FocusFrame(this)) {
    map_->setFocusPolicy(Qt::NoFocus);
    help_->setFocusPolicy(Qt::NoFocus);
    map_->installEventFilter(this);
    // Tab reaches the widget that has the focus first; Escape comes up to the window when
    // no widget takes it.
    for (PanelView* panel : {help_, high_}) {
        panel->installEventFilter(this);
        for (QWidget* inside : panel->findChildren<QWidget*>()) inside->installEventFilter(this);
    }
    window.installEventFilter(this);
}

PanelView* PanelKeyboard::HoldingPanel() const {
    const QWidget* focus = QApplication::focusWidget();
    // The high-score panel lies over the help page.
    for (PanelView* panel : {high_, help_})
        if (focus && panel->isVisible() && (focus == panel || panel->isAncestorOf(focus)))
            return panel;
    return nullptr;
}

bool PanelKeyboard::PanelTab(int direction) {
    PanelView* panel = HoldingPanel();
    if (!panel) return false;
    QWidget* focus = QApplication::focusWidget();
    // Round the window's keyboard order, keeping to the panel's own stops.
    QWidget* next = focus;
    do {
        next = direction > 0 ? next->nextInFocusChain() : next->previousInFocusChain();
        const bool inside = next == panel || panel->isAncestorOf(next);
        if (inside && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus))
            break;
    } while (next != focus);
    if (next != focus) next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool PanelKeyboard::Escape() {
    Form& f = game_.form;
    PanelView* panel = f.PanelHigh.Visible ? high_ : f.PanelHjalp.Visible ? help_ : nullptr;
    if (!panel) return false;
    if (panel == high_) {
        // A name entry is ended by Enter or "Save", never thrown away.
        if (f.Save.Visible) return true;
        if (f.OK2.OnClick) window_.Dispatch(f.OK2.OnClick);
    } else if (f.Button3.OnClick) {
        window_.Dispatch(f.Button3.OnClick);
    }
    return true;
}

void PanelKeyboard::FocusMoved(QWidget* old, QWidget* now) {
    if (now == map_ && selection_.Waiting() && !selection_.Selected()) {
        // Coming back with Tab selects the first city, with Shift+Tab the last, as if the
        // key had gone on from city to city.
        const Qt::FocusReason reason = std::exchange(mapEntry_, Qt::OtherFocusReason);
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            window_.Dispatch([this, reason] { selection_.Step(reason == Qt::TabFocusReason); });
        return;
    }
    // The frame and the prompt showed the selection, which left with the focus; leaving the
    // window is no leaving of the map.
    if (old != map_ || !now || now->window() != map_->window()) return;
    if (!selection_.Waiting() || !selection_.Selected()) return;
    if (game_.form.Karta.OnMouseMove) window_.Dispatch(game_.form.Karta.OnMouseMove);
}

void PanelKeyboard::TellListRow() {
    // The list tells its row before the list itself is told to have the focus, and a screen
    // reader reads the last one: the row is told once more.
    auto* list = qobject_cast<QAbstractItemView*>(list_);
    if (!list || !list->hasFocus() || !list->currentIndex().isValid() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(list, QAccessible::Focus);
    event.setChild(list->currentIndex().row());
    QAccessible::updateAccessibility(&event);
}

Label* PanelKeyboard::DoubleClickLine() const {
    for (Control* child : game_.form.PanelHjalp.Children) {
        if (child->Kind != ControlKind::Label) continue;
        auto* label = static_cast<Label*>(child);
        if (label->Visible && label->OnDblClick) return label;
    }
    return nullptr;
}

void PanelKeyboard::Sync() {
    const Qt::FocusPolicy map = selection_.Waiting() ? Qt::StrongFocus : Qt::NoFocus;
    if (map_->focusPolicy() != map) map_->setFocusPolicy(map);
    const bool helpKeys = game_.form.PanelHjalp.Visible && DoubleClickLine();
    const Qt::FocusPolicy help = helpKeys ? Qt::TabFocus : Qt::NoFocus;
    if (help_->focusPolicy() != help) help_->setFocusPolicy(help);
    // The high-score rows are read one by one from the keyboard while the panel is open for
    // viewing; during a name entry the name box keeps the focus.
    const Form& f = game_.form;
    const Qt::FocusPolicy rows =
        f.PanelHigh.Visible && !f.HighText.Enabled ? Qt::TabFocus : Qt::NoFocus;
    if (list_->focusPolicy() != rows) list_->setFocusPolicy(rows);
    // The line may have moved with the window's zoom.
    if (help_->hasFocus()) PlaceFrame();
}

void PanelKeyboard::PlaceFrame() {
    const Label* line = DoubleClickLine();
    if (!line) {
        frame_->Frame(nullptr, {}, 1);
        return;
    }
    // The frame runs just outside the text, clear of the letters.
    const WindowZoom& zoom = help_->Zoom();
    const int out = zoom.Scale(FocusFrame::LayoutInset + FocusFrame::LayoutWidth + 1);
    frame_->Frame(help_, help_->Bounds(*line).adjusted(-out, -out, out, out), zoom.Factor());
}

bool PanelKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == &window_) {
            if (key.key() == Qt::Key_Escape && !key.modifiers()) return Escape();
            return QObject::eventFilter(watched, event);
        }
        if (const int tab = TabDirection(key); tab && watched != map_ && PanelTab(tab)) return true;
    }
    if (watched == list_ && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            this, [this] { TellListRow(); }, Qt::QueuedConnection);
    if (watched == map_ && event->type() == QEvent::FocusIn)
        mapEntry_ = static_cast<const QFocusEvent&>(*event).reason();
    if (watched == help_ && event->type() == QEvent::FocusIn) {
        PlaceFrame();
    } else if (watched == help_ && event->type() == QEvent::FocusOut) {
        frame_->Frame(nullptr, {}, 1);
    } else if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == map_) return MapKey(key);
        if (watched == help_) return HelpKey(key);
    }
    return QObject::eventFilter(watched, event);
}

bool PanelKeyboard::MapKey(const QKeyEvent& key) {
    if (!selection_.Waiting()) return false;
    if (const int tab = TabDirection(key)) {
        bool moved = false;
        window_.Dispatch([&] { moved = selection_.Step(tab > 0); });
        // Past the last city the key goes on to the next control.
        return moved;
    }
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    MapDirection direction;
    switch (key.key()) {
    case Qt::Key_Left:
        direction = MapDirection::Left;
        break;
    case Qt::Key_Right:
        direction = MapDirection::Right;
        break;
    case Qt::Key_Up:
        direction = MapDirection::Up;
        break;
    case Qt::Key_Down:
        direction = MapDirection::Down;
        break;
    default:
        if (!IsPress(key) || key.isAutoRepeat()) return false;
        window_.Dispatch([this] { selection_.Press(); });
        return true;
    }
    window_.Dispatch([this, direction] { selection_.Move(direction); });
    return true;
}

bool PanelKeyboard::HelpKey(const QKeyEvent& key) {
    if (!IsPress(key) || key.isAutoRepeat()) return false;
    Label* line = DoubleClickLine();
    if (!line) return false;
    // Two presses within the double-click time are a double click; one alone does nothing,
    // as a single click does nothing.
    if (lastPress_.isValid() && lastPress_.elapsed() <= QApplication::doubleClickInterval()) {
        lastPress_.invalidate();
        window_.Dispatch(line->OnDblClick);
    } else {
        lastPress_.start();
    }
    return true;
}
