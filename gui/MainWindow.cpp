#include "gui/MainWindow.h"

#include "assets/pictures/ApplicationIconSizes.h"
#include "gui/Accessibility.h"
#include "gui/Appearance.h"
#include "gui/ControlVisit.h"
#include "gui/ErrorBox.h"
#include "gui/FocusFrame.h"
#include "gui/PanelKeyboard.h"
#include "gui/PanelView.h"
#include "gui/ZoomedStyle.h"
#include "presentation/CitySelection.h"
#include "window/FocusReturn.h"
#include "window/KeyboardOrder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

// A list box shows its rows in black even while disabled: it only ever displays. Its
// selection, which follows the keyboard, is drawn as any other row.
void KeepReadable(QWidget* widget) {
    QPalette palette = widget->palette();
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight,
                         palette.color(QPalette::Active, QPalette::Base));
        palette.setColor(group, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::Text));
    }
    widget->setPalette(palette);
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The icon drawn at each of its sizes, so that a task bar or a switcher shows a sharp one.
QIcon ApplicationIcon() {
    QIcon icon;
    for (int pixels : ApplicationIconSizes)
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(pixels), QSize(pixels, pixels));
    return icon;
}

} // namespace

MainWindow::MainWindow(Game& game) : QWidget(nullptr), game_(game) {
    Form& form = game.form;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(FromUtf8(form.Caption));
    setWindowIcon(ApplicationIcon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    shownRatio_ = devicePixelRatioF();
    pictures_ = std::make_unique<PictureStore>(shownRatio_);
    selection_ = std::make_unique<CitySelection>(game);
    // Before any panel exists, so that assistive technology finds the panels' own interfaces.
    accessibility_ = new Accessibility(*this, game, *selection_);

    auto* root = new PanelView(form.MainForm, Dispatcher(), *pictures_, this);
    views_.push_back(root);
    widgets_[&form.MainForm] = root;
    controls_[root] = &form.MainForm;
    Build(form.MainForm, root);
    ApplyTabOrder();
    accessibility_->NameWidgets();
    focusReturn_ = std::make_unique<FocusReturn>(form);
    keyboard_ = new PanelKeyboard(*this, game, *selection_);

    for (Timer* timer : form.Timers) {
        auto* qtimer = new QTimer(this);
        qtimer->setTimerType(Qt::PreciseTimer);
        connect(qtimer, &QTimer::timeout, this, [this, timer] {
            if (timer->Enabled() && timer->OnTimer) DispatchTimer(timer->OnTimer);
        });
        timers_.emplace_back(timer, qtimer);
        timerStarts_.push_back(timer->Starts());
    }
    nextFrame_ = new QTimer(this);
    nextFrame_->setSingleShot(true);
    nextFrame_->setTimerType(Qt::PreciseTimer);
    connect(nextFrame_, &QTimer::timeout, this, [this] {
        if (!closing_ && !syncing_) SyncPanels();
    });
    focusFrame_ = new FocusFrame(this);
    focusConnection_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            focusFrame_->Follow(now);
            FocusChanged(now);
            if (!closing_) keyboard_->FocusMoved(old, now);
        });

    game.FormCreate();
    setGeometry(form.MainForm.Left, form.MainForm.Top, form.MainForm.Width, form.MainForm.Height);
    Sync();
}

MainWindow::~MainWindow() {
    // Child widgets lose the focus while they are destroyed; the game must not hear of it.
    ShutDown();
}

void MainWindow::ShutDown() {
    closing_ = true;
    disconnect(focusConnection_);
    for (auto& [timer, qtimer] : timers_) qtimer->stop();
    if (nextFrame_) nextFrame_->stop();
}

void MainWindow::Build(Panel& panel, QWidget* parent) {
    for (Control* child : panel.Children) {
        if (!child->Windowed()) continue;
        QWidget* widget = MakeWidget(*child, parent);
        widgets_[child] = widget;
        controls_[widget] = child;
        Shown& shown = shown_.emplace_back();
        shown.control = child;
        shown.widget = widget;
        // Windowed controls lie above the painted ones, later ones above earlier ones.
        widget->raise();
        VisitControl(
            *child, [&](Panel& inner) { Build(inner, widget); }, [](Control&) {});
    }
}

QWidget* MainWindow::MakeWidget(Control& control, QWidget* parent) {
    return VisitControl(
        control,
        [&](Panel& panel) -> QWidget* {
            auto* view = new PanelView(panel, Dispatcher(), *pictures_, parent);
            views_.push_back(view);
            return view;
        },
        [&](Button& button) -> QWidget* {
            auto* widget = new QPushButton(FromUtf8(button.Caption), parent);
            widget->setFocusPolicy(Qt::StrongFocus);
            // Enter presses the focused button, as the space bar does.
            widget->setAutoDefault(true);
            connect(widget, &QPushButton::clicked, this, [this, &button] {
                if (button.OnClick) Dispatch(button.OnClick);
            });
            return widget;
        },
        [&](ListBox&) -> QWidget* {
            auto* widget = new QListWidget(parent);
            // The keyboard's row is the selected one, as a screen reader reads a list, but a
            // selection is drawn as any other row: the list only shows.
            widget->setSelectionMode(QAbstractItemView::SingleSelection);
            widget->setFocusPolicy(Qt::NoFocus);
            widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            widget->setUniformItemSizes(true);
            // A row too wide is cut at the list's edge, never shortened with an ellipsis.
            widget->setTextElideMode(Qt::ElideNone);
            KeepReadable(widget);
            return widget;
        },
        [&](EditBox& box) -> QWidget* {
            auto* widget = new QLineEdit(parent);
            widget->setFocusPolicy(Qt::StrongFocus);
            widget->installEventFilter(this);
            nameBoxes_[widget] = &box;
            connect(widget, &QLineEdit::textEdited, this,
                    [&box](const QString& text) { box.Text = text.toStdString(); });
            return widget;
        },
        [&](RadioGroup& group) -> QWidget* {
            auto* widget = new QGroupBox(FromUtf8(group.Caption), parent);
            // When shown, the speed choice covers the activity buttons beneath it.
            widget->setAutoFillBackground(true);
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, ToQColor(group.Color));
            widget->setPalette(palette);
            for (int i = 0; i < static_cast<int>(group.Items.size()); ++i) {
                auto* item = new QRadioButton(FromUtf8(group.Items[i]), widget);
                item->setFocusPolicy(Qt::StrongFocus);
                connect(item, &QRadioButton::clicked, this, [this, &group, i] {
                    group.ItemIndex = i;
                    if (group.OnClick) Dispatch(group.OnClick);
                });
            }
            return widget;
        },
        [](Control&) -> QWidget* { return nullptr; });
}

HandlerDispatch MainWindow::Dispatcher() {
    return [this](const std::function<void()>& handler) { Dispatch(handler); };
}

QWidget* MainWindow::WidgetFor(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

Control* MainWindow::ControlOf(QWidget* widget) const {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto it = controls_.find(w);
        if (it != controls_.end()) return it->second;
    }
    return nullptr;
}

void MainWindow::ApplyTabOrder() {
    // A panel's view comes before its children: the map and the help page are stops of
    // their own while they take keys.
    std::vector<QWidget*> order;
    for (Control* control : KeyboardOrder(game_.form)) {
        QWidget* widget = WidgetFor(*control);
        if (!widget) continue;
        VisitControl(
            *control,
            [&](const RadioGroup&) {
                for (auto* item : widget->findChildren<QRadioButton*>()) order.push_back(item);
            },
            [&](const Control&) { order.push_back(widget); });
    }
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::Dispatch(const std::function<void()>& handler) {
    if (closing_) return;
    handler();
    selection_->AfterEvent();
    focusReturn_->AfterEvent();
    Sync();
}

namespace {
// How long the screen shows a frame; a screen that does not say is taken as 60 Hz.
qint64 FrameMilliseconds(const QScreen* screen) {
    const qreal rate = screen && screen->refreshRate() >= 24 ? screen->refreshRate() : 60;
    return qint64(1000 / std::min<qreal>(rate, 240));
}
} // namespace

void MainWindow::DispatchTimer(const std::function<void()>& handler) {
    timerStep_ = true;
    Dispatch(handler);
    timerStep_ = false;
}

void MainWindow::SyncPanels() {
    nextFrame_->stop();
    for (PanelView* view : views_) view->SyncPainted();
    sincePanels_.start();
}

void MainWindow::Sync() {
    // Only the look that follows a timer's step waits for the frame; a message box the step
    // opens runs its own events.
    const bool timerStep = std::exchange(timerStep_, false);
    if (closing_ || syncing_) return;
    syncing_ = true;
    Form& form = game_.form;
    for (Shown& shown : shown_) {
        Describe(*shown.control, shown.next);
        if (!shown.fresh && shown.next == shown.look) continue;
        SyncWidget(*shown.control, shown.widget,
                   shown.fresh || !(shown.next.body.font == shown.look.body.font));
        std::swap(shown.look, shown.next);
        shown.fresh = false;
    }
    const qint64 frame = FrameMilliseconds(screen());
    const qint64 since = sincePanels_.isValid() ? sincePanels_.elapsed() : frame;
    if (!timerStep || since >= frame)
        SyncPanels();
    else if (!nextFrame_->isActive())
        nextFrame_->start(int(frame - since));
    keyboard_->Sync();
    SyncTimers();
    SyncFocus();
    focusFrame_->Follow(QApplication::focusWidget());
    accessibility_->Sync();
    syncing_ = false;

    if (form.Maximized && !(windowState() & Qt::WindowMaximized)) showMaximized();
    if (form.CloseRequested) {
        close();
        return;
    }
    ShowMessages();
}

void MainWindow::SyncWidget(Control& control, QWidget* widget, bool fontChanged) {
    const QRect geometry =
        zoom_.Rect(QRect(control.Left, control.Top, control.Width, control.Height));
    if (widget->geometry() != geometry) widget->setGeometry(geometry);
    // A control covered by a sibling is hidden, so that it can be neither reached nor read.
    const bool visible = control.Visible && !Covered(control);
    if (widget->isHidden() == visible) widget->setVisible(visible);
    // Only the control's own state: a control in a disabled panel keeps its look. A list box
    // only shows, but its widget stays enabled so that the keyboard can read its rows; its
    // disabled colours are its active ones, so it looks the same.
    const bool enabled = control.Enabled || control.Kind == ControlKind::ListBox;
    if (widget->testAttribute(Qt::WA_ForceDisabled) == enabled) widget->setEnabled(enabled);
    if (fontChanged) widget->setFont(ToQFont(control.font, zoom_.Factor()));

    VisitControl(
        control,
        [&](const Button& button) {
            auto* shown = static_cast<QPushButton*>(widget);
            const QString caption = FromUtf8(button.Caption);
            if (shown->text() != caption) shown->setText(caption);
        },
        [&](const ListBox& list) {
            auto* view = static_cast<QListWidget*>(widget);
            // Rows out of sight are none, or assistive technology would read them as shown.
            const int rows = OnScreen(list) ? static_cast<int>(list.Rows.size()) : 0;
            const bool added = view->count() < rows;
            while (view->count() < rows) view->addItem(QString());
            while (view->count() > rows) delete view->takeItem(view->count() - 1);
            for (int i = 0; i < view->count(); ++i) {
                QListWidgetItem* item = view->item(i);
                const QString text = FromUtf8(list.Rows[i]);
                if (item->text() != text) item->setText(text);
                item->setSizeHint(QSize(0, zoom_.Scale(list.RowHeight)));
            }
            // New rows are laid out now, not at the next pass of the event loop, so that the
            // panel that shows them is drawn whole.
            if (added) view->doItemsLayout();
        },
        [&](const EditBox& box) {
            auto* edit = static_cast<QLineEdit*>(widget);
            if (box.MaxLength > 0 && edit->maxLength() != box.MaxLength)
                edit->setMaxLength(box.MaxLength);
            const QString text = FromUtf8(box.Text);
            if (edit->text() != text) edit->setText(text);
        },
        [&](const RadioGroup& group) {
            const auto items = widget->findChildren<QRadioButton*>();
            const int count = static_cast<int>(items.size());
            const int rows = (count + group.Columns - 1) / std::max(1, group.Columns);
            const int columnWidth = (group.Width - 16) / std::max(1, group.Columns);
            const int rowHeight = (group.Height - 22) / std::max(1, rows);
            for (int i = 0; i < count; ++i) {
                // Items fill the columns top to bottom, then left to right.
                const QRect place =
                    zoom_.Rect(QRect(8 + (i / rows) * columnWidth, 17 + (i % rows) * rowHeight,
                                     columnWidth, rowHeight));
                if (items[i]->geometry() != place) items[i]->setGeometry(place);
                const bool checked = i == group.ItemIndex;
                // Tab reaches the group on its chosen item; the arrow keys move within it.
                const bool tabStop = checked || (group.ItemIndex < 0 && i == 0);
                const Qt::FocusPolicy policy = tabStop ? Qt::StrongFocus : Qt::ClickFocus;
                if (items[i]->focusPolicy() != policy) items[i]->setFocusPolicy(policy);
                if (items[i]->isChecked() != checked) {
                    items[i]->setAutoExclusive(false);
                    items[i]->setChecked(checked);
                    items[i]->setAutoExclusive(true);
                }
            }
        },
        [](const Control&) {});
}

void MainWindow::SyncTimers() {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        auto [timer, qtimer] = timers_[i];
        if (!timer->Enabled()) {
            if (qtimer->isActive()) qtimer->stop();
        } else if (!qtimer->isActive() || timer->Starts() != timerStarts_[i] ||
                   qtimer->interval() != timer->Interval) {
            qtimer->start(timer->Interval);
        }
        timerStarts_[i] = timer->Starts();
    }
}

Accessibility* MainWindow::Accessible() const {
    return accessibility_;
}

QWidget* MainWindow::FocusWidgetFor(const Control& control) const {
    QWidget* widget = WidgetFor(control);
    if (!widget || control.Kind != ControlKind::RadioGroup) return widget;
    // A radio group takes the focus on its chosen item.
    const auto items = widget->findChildren<QRadioButton*>();
    const int index = static_cast<const RadioGroup&>(control).ItemIndex;
    if (index >= 0 && index < items.size()) return items[index];
    return items.isEmpty() ? widget : items.front();
}

void MainWindow::SyncFocus() {
    Control* wanted = game_.form.Focused;
    QWidget* widget = wanted ? FocusWidgetFor(*wanted) : nullptr;
    // Hiding or disabling the focused widget makes Qt move the focus on by itself; the
    // form's focus wins.
    if (wanted == shownFocus_ && (!widget || ControlOf(focusWidget()) == wanted)) return;
    shownFocus_ = wanted;
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    // A name box takes the focus with its whole text selected.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

void MainWindow::FocusChanged(QWidget* now) {
    if (closing_ || syncing_ || !now || now->window() != this) return;
    Control* control = ControlOf(now);
    if (!control || control == &game_.form.MainForm) return;
    // A panel counts only while its own view holds the focus (the map, the help page).
    const bool panel = VisitControl(
        *control, [](const Panel&) { return true; }, [](const Control&) { return false; });
    if (panel && WidgetFor(*control) != now) return;
    if (game_.form.Focused == control) return;
    shownFocus_ = control;
    Dispatch([this, control] { game_.form.SetFocus(*control); });
}

void MainWindow::ShowMessages() {
    if (showingMessage_) return;
    Form& form = game_.form;
    while (!form.Messages.empty() && !closing_) {
        const QString text = FromUtf8(form.Messages.front());
        form.Messages.erase(form.Messages.begin());
        showingMessage_ = true;
        ShowErrorBox(FromUtf8(form.Caption), text, ToQFont(Font{}, zoom_.Factor()),
                     isVisible() ? this : nullptr);
        showingMessage_ = false;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key counts as released in a name box only when it was pressed there: the Enter that
    // plays the winning step from the keyboard is let go in the name box the win opens.
    if (event->type() == QEvent::KeyPress && nameBoxes_.count(watched))
        keysDown_.insert(static_cast<QKeyEvent*>(event)->key());
    if (event->type() == QEvent::FocusOut && nameBoxes_.count(watched)) keysDown_.clear();
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && keysDown_.erase(key->key())) {
            const auto found = nameBoxes_.find(watched);
            if (found != nameBoxes_.end()) {
                EditBox& box = *found->second;
                const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
                const int code = enter ? KeyCode::Enter : (key->key() & 0xFFFF);
                if (box.OnKeyUp) Dispatch([&box, code] { box.OnKeyUp(code); });
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Dispatch([this] { game_.FormActivate(); });
    } else if (event->type() == QEvent::WindowStateChange) {
        game_.form.Maximized = windowState() & Qt::WindowMaximized;
    }
    QWidget::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    views_.front()->setGeometry(rect());
    Dispatch([this] { ResizeLayout(); });
}

void MainWindow::ResizeLayout() {
    // The sizing rule runs on the layout size at each zoom, largest first, until the layout
    // fits; its last run, at the zoom chosen, is the one that stands.
    for (double factor : WindowZoom::Choices) {
        const WindowZoom zoom(factor);
        const QSize layout = zoom.LayoutSize(size());
        game_.form.MainForm.Width = layout.width();
        game_.form.MainForm.Height = layout.height();
        game_.FormResize();
        if (factor == 1 || LayoutFits(game_.form)) {
            SetZoom(zoom);
            return;
        }
    }
}

void MainWindow::SetZoom(const WindowZoom& zoom) {
    pictures_->SetScale(devicePixelRatioF(), zoom.Factor());
    ZoomedStyle::OfApplication().SetZoom(zoom.Factor());
    if (zoom == zoom_) return;
    zoom_ = zoom;
    for (PanelView* view : views_) view->SetZoom(zoom);
    // Every widget takes its zoomed place and font at the next look.
    for (Shown& shown : shown_) shown.fresh = true;
}

void MainWindow::ScreenChanged() {
    // Another screen may have another pixel density: the pictures are made anew for it.
    const qreal ratio = devicePixelRatioF();
    if (ratio != shownRatio_) {
        shownRatio_ = ratio;
        pictures_->SetScale(ratio, zoom_.Factor());
        for (PanelView* view : views_) view->update();
    }
    Dispatch([this] { ResizeLayout(); });
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!screenConnection_ && windowHandle())
        screenConnection_ = connect(windowHandle(), &QWindow::screenChanged, this,
                                    [this](QScreen*) { ScreenChanged(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closed by the window manager while a high score waits for another copy's lock, the
    // window goes as "Quit" goes: once the save has landed, so that the score is not lost.
    if (!closing_ && !game_.form.CloseRequested && game_.form.HighSaveTimer.Enabled()) {
        event->ignore();
        Dispatch([this] { game_.Button2Click(); });
        return;
    }
    ShutDown();
    event->accept();
}
