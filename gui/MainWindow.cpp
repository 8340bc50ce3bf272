#include "gui/MainWindow.h"

#include "gui/Appearance.h"
#include "gui/PanelView.h"
#include "scores/Windows1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace {

// A list box shows its rows in black even while disabled: it only ever displays.
void KeepReadable(QWidget* widget) {
    QPalette palette = widget->palette();
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    widget->setPalette(palette);
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

MainWindow::MainWindow(Game& game) : QWidget(nullptr), game_(game) {
    Form& form = game.form;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(FromUtf8(form.Caption));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    pictures_ = std::make_unique<PictureStore>(devicePixelRatioF());

    auto* root = new PanelView(form.MainForm, *this, this);
    views_.push_back(root);
    widgets_[&form.MainForm] = root;
    controls_[root] = &form.MainForm;
    Build(form.MainForm, root);
    ApplyTabOrder();

    for (Timer* timer : form.Timers) {
        auto* qtimer = new QTimer(this);
        qtimer->setTimerType(Qt::PreciseTimer);
        connect(qtimer, &QTimer::timeout, this, [this, timer] {
            if (timer->Enabled() && timer->OnTimer) Dispatch(timer->OnTimer);
        });
        timers_.emplace_back(timer, qtimer);
        timerStarts_.push_back(timer->Starts());
    }
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget*, QWidget* now) { FocusChanged(now); });

    game.FormCreate();
    setGeometry(form.MainForm.Left, form.MainForm.Top, form.MainForm.Width, form.MainForm.Height);
    Sync();
}

MainWindow::~MainWindow() {
    // Child widgets lose the focus while they are destroyed; the game must not hear of it.
    closing_ = true;
    disconnect(focusConnection_);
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
        if (child->Kind == ControlKind::Panel) Build(static_cast<Panel&>(*child), widget);
    }
}

QWidget* MainWindow::MakeWidget(Control& control, QWidget* parent) {
    switch (control.Kind) {
    case ControlKind::Panel: {
        auto* view = new PanelView(static_cast<Panel&>(control), *this, parent);
        views_.push_back(view);
        return view;
    }
    case ControlKind::Button: {
        auto& button = static_cast<Button&>(control);
        auto* widget = new QPushButton(FromUtf8(button.Caption), parent);
        widget->setFocusPolicy(Qt::StrongFocus);
        // Enter presses the focused button, as the space bar does.
        widget->setAutoDefault(true);
        connect(widget, &QPushButton::clicked, this, [this, &button] {
            if (button.OnClick) Dispatch(button.OnClick);
        });
        return widget;
    }
    case ControlKind::ListBox: {
        auto* widget = new QListWidget(parent);
        widget->setSelectionMode(QAbstractItemView::NoSelection);
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget->setUniformItemSizes(true);
        // A row too wide is cut at the list's edge, never shortened with an ellipsis.
        widget->setTextElideMode(Qt::ElideNone);
        KeepReadable(widget);
        return widget;
    }
    case ControlKind::EditBox: {
        auto& box = static_cast<EditBox&>(control);
        auto* widget = new QLineEdit(parent);
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(this);
        connect(widget, &QLineEdit::textEdited, this,
                [&box](const QString& text) { box.Text = text.toStdString(); });
        return widget;
    }
    case ControlKind::RadioGroup: {
        auto& group = static_cast<RadioGroup&>(control);
        auto* widget = new QGroupBox(FromUtf8(group.Caption), parent);
        // When shown, the speed choice covers the activity buttons beneath it.
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(group.Color));
        widget->setPalette(palette);
        const int count = static_cast<int>(group.Items.size());
        const int rows = (count + group.Columns - 1) / std::max(1, group.Columns);
        const int columnWidth = (group.Width - 16) / std::max(1, group.Columns);
        const int rowHeight = (group.Height - 22) / std::max(1, rows);
        for (int i = 0; i < count; ++i) {
            auto* item = new QRadioButton(FromUtf8(group.Items[i]), widget);
            // Items fill the columns top to bottom, then left to right.
            item->setGeometry(8 + (i / rows) * columnWidth, 17 + (i % rows) * rowHeight,
                              columnWidth, rowHeight);
            item->setFocusPolicy(Qt::StrongFocus);
            connect(item, &QRadioButton::clicked, this, [this, &group, i] {
                group.ItemIndex = i;
                if (group.OnClick) Dispatch(group.OnClick);
            });
        }
        return widget;
    }
    default:
        return nullptr;
    }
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
    // Depth first through the panels, each parent's focusable children by their tab numbers.
    std::vector<QWidget*> order;
    std::function<void(const Panel&)> walk = [&](const Panel& panel) {
        std::vector<Control*> children;
        for (Control* c : panel.Children)
            if (c->Windowed() && c->TabOrder >= 0) children.push_back(c);
        std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
            return a->TabOrder < b->TabOrder;
        });
        for (Control* c : children) {
            if (c->Kind == ControlKind::Panel)
                walk(static_cast<const Panel&>(*c));
            else if (c->Kind == ControlKind::RadioGroup) {
                for (auto* item : WidgetFor(*c)->findChildren<QRadioButton*>())
                    order.push_back(item);
            } else if (c->Kind != ControlKind::ListBox)
                order.push_back(WidgetFor(*c));
        }
    };
    walk(game_.form.MainForm);
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::Dispatch(const std::function<void()>& handler) {
    if (closing_) return;
    handler();
    Sync();
}

void MainWindow::Sync() {
    if (closing_ || syncing_) return;
    syncing_ = true;
    Form& form = game_.form;
    for (Shown& shown : shown_) {
        if (!shown.fresh && shown.Matches(*shown.control)) continue;
        SyncWidget(*shown.control, shown.widget,
                   shown.fresh || !(shown.font == shown.control->font));
        shown.Record(*shown.control);
    }
    for (PanelView* view : views_) view->SyncPainted();
    SyncTimers();
    SyncFocus();
    syncing_ = false;

    if (form.Maximized && !(windowState() & Qt::WindowMaximized)) showMaximized();
    if (form.CloseRequested) {
        close();
        return;
    }
    ShowMessages();
}

namespace {
const std::string& TextOf(const Control& control) {
    static const std::string none;
    switch (control.Kind) {
    case ControlKind::Button:
        return static_cast<const Button&>(control).Caption;
    case ControlKind::EditBox:
        return static_cast<const EditBox&>(control).Text;
    default:
        return none;
    }
}
const std::vector<std::string>& RowsOf(const Control& control) {
    static const std::vector<std::string> none;
    return control.Kind == ControlKind::ListBox ? static_cast<const ListBox&>(control).Rows : none;
}
int ItemIndexOf(const Control& control) {
    return control.Kind == ControlKind::RadioGroup
               ? static_cast<const RadioGroup&>(control).ItemIndex
               : -1;
}
} // namespace

bool MainWindow::Shown::Matches(const Control& c) const {
    return left == c.Left && top == c.Top && width == c.Width && height == c.Height &&
           visible == c.Visible && enabled == c.Enabled && font == c.font && text == TextOf(c) &&
           rows == RowsOf(c) && itemIndex == ItemIndexOf(c);
}

void MainWindow::Shown::Record(const Control& c) {
    fresh = false;
    left = c.Left;
    top = c.Top;
    width = c.Width;
    height = c.Height;
    visible = c.Visible;
    enabled = c.Enabled;
    font = c.font;
    text = TextOf(c);
    rows = RowsOf(c);
    itemIndex = ItemIndexOf(c);
}

void MainWindow::SyncWidget(Control& control, QWidget* widget, bool fontChanged) {
    const QRect geometry(control.Left, control.Top, control.Width, control.Height);
    if (widget->geometry() != geometry) widget->setGeometry(geometry);
    if (widget->isHidden() == control.Visible) widget->setVisible(control.Visible);
    // Only the control's own state: a control in a disabled panel keeps its look.
    if (widget->testAttribute(Qt::WA_ForceDisabled) == control.Enabled)
        widget->setEnabled(control.Enabled);
    if (fontChanged) widget->setFont(ToQFont(control.font));

    switch (control.Kind) {
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(widget);
        const QString caption = FromUtf8(static_cast<Button&>(control).Caption);
        if (button->text() != caption) button->setText(caption);
        break;
    }
    case ControlKind::ListBox: {
        auto& list = static_cast<ListBox&>(control);
        auto* view = static_cast<QListWidget*>(widget);
        while (view->count() < static_cast<int>(list.Rows.size())) view->addItem(QString());
        while (view->count() > static_cast<int>(list.Rows.size()))
            delete view->takeItem(view->count() - 1);
        for (int i = 0; i < view->count(); ++i) {
            QListWidgetItem* item = view->item(i);
            const QString text = FromUtf8(DecodeWindows1252(list.Rows[i]));
            if (item->text() != text) item->setText(text);
            item->setSizeHint(QSize(0, list.RowHeight));
        }
        break;
    }
    case ControlKind::EditBox: {
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString text = FromUtf8(static_cast<EditBox&>(control).Text);
        if (edit->text() != text) edit->setText(text);
        break;
    }
    case ControlKind::RadioGroup: {
        auto& group = static_cast<RadioGroup&>(control);
        const auto items = widget->findChildren<QRadioButton*>();
        for (int i = 0; i < items.size(); ++i) {
            const bool checked = i == group.ItemIndex;
            if (items[i]->isChecked() != checked) {
                items[i]->setAutoExclusive(false);
                items[i]->setChecked(checked);
                items[i]->setAutoExclusive(true);
            }
        }
        break;
    }
    default:
        break;
    }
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

void MainWindow::SyncFocus() {
    Control* wanted = game_.form.Focused;
    if (wanted == shownFocus_) return;
    shownFocus_ = wanted;
    QWidget* widget = wanted ? WidgetFor(*wanted) : nullptr;
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    // A name box takes the focus with its whole text selected.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

void MainWindow::FocusChanged(QWidget* now) {
    if (closing_ || syncing_ || !now || now->window() != this) return;
    Control* control = ControlOf(now);
    if (!control || control == &game_.form.MainForm || control->Kind == ControlKind::Panel) return;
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
        QMessageBox box(QMessageBox::Critical, FromUtf8(form.Caption), text, QMessageBox::Ok,
                        isVisible() ? this : nullptr);
        box.exec();
        showingMessage_ = false;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            Control* control = ControlOf(static_cast<QWidget*>(watched));
            if (control && control->Kind == ControlKind::EditBox) {
                auto& box = static_cast<EditBox&>(*control);
                const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
                const int code = enter ? 13 : (key->key() & 0xFFFF);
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
    game_.form.MainForm.Width = width();
    game_.form.MainForm.Height = height();
    Dispatch([this] { game_.FormResize(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    disconnect(focusConnection_);
    for (auto& [timer, qtimer] : timers_) qtimer->stop();
    event->accept();
}
