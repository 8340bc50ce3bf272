#include "gui/PanelKeyboard.h"

#include "gui/Accessibility.h"
#include "gui/MainWindow.h"
#include "gui/PanelView.h"
#include "presentation/CitySelection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

// A dotted rectangle around the line that has the keyboard focus; clicks pass through it.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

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
      frame_(new FocusFrame(help_)) {
    Accessibility::MarkAsDecoration(*frame_);
    map_->setFocusPolicy(Qt::NoFocus);
    help_->setFocusPolicy(Qt::NoFocus);
    map_->installEventFilter(this);
    help_->installEventFilter(this);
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
    // The line may have moved with the window's zoom.
    if (frame_->isVisible()) PlaceFrame();
}

void PanelKeyboard::PlaceFrame() {
    const Label* line = DoubleClickLine();
    if (!line) return;
    frame_->setGeometry(help_->Bounds(*line).adjusted(-2, -1, 2, 1));
    frame_->raise();
}

bool PanelKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == help_ && event->type() == QEvent::FocusIn) {
        PlaceFrame();
        frame_->show();
    } else if (watched == help_ && event->type() == QEvent::FocusOut) {
        frame_->hide();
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
