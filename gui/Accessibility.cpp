/*
 * Connects the painted game to screen readers through Qt's accessibility framework. The
 * constructor installs the factories that Qt then asks for interfaces; PanelFactory answers for a
 * panel view, and PaintedOf builds the interfaces of that panel's painted controls on first
 * demand. PaintedOf also stores in told_ what each control says at that moment. Sync later
 * compares the live controls with told_, sends events for what differs and keeps the new state, so
 * that a change is reported once. Spoken news takes a separate path, from announcement_ to
 * notice_.
 */
#include "gui/Accessibility.h"

#include "gui/AccessibleNames.h"
#include "gui/AccessiblePainted.h"
#include "gui/AccessiblePanel.h"
#include "gui/MainWindow.h"
#include "gui/PanelView.h"
#include "gui/ScreenReaderStart.h"
#include "gui/SpokenNotice.h"
#include "presentation/CitySelection.h"

#include <QAccessibleWidget>
#include <QShortcut>
#include <QWidget>

namespace {

constexpr const char* DecorationProperty = "dravmoorDecoration";

// Qt asks every factory for every object it makes an interface for; only the panel views
// of a game window are ours.
QAccessibleInterface* PanelFactory(const QString&, QObject* object) {
    // The game's window is a frame: screen readers name the application's window by it.
    if (auto* window = dynamic_cast<MainWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    // Returning null passes the object on, so that Qt can try its other factories. That happens
    // for a view whose top-level window is no MainWindow, and while the window has no
    // Accessibility yet, since the panel's interface keeps a reference to one.
    auto* view = dynamic_cast<PanelView*>(object);
    if (!view) return nullptr;
    auto* window = dynamic_cast<MainWindow*>(view->window());
    Accessibility* accessibility = window ? window->Accessible() : nullptr;
    if (!accessibility) return nullptr;
    return new AccessiblePanel(*view, *accessibility);
}

} // namespace

Accessibility::Accessibility(MainWindow& window, Game& game, CitySelection& selection)
    : QObject(&window), window_(window), game_(game), selection_(selection),
      active_(QAccessible::isActive()) {
    QAccessible::installFactory(&PanelFactory);
    QAccessible::installFactory(&SpokenNoticeInterface);
    // The observer hears of changes from here on, which is why active_ takes the present state
    // from isActive() when it is initialised.
    QAccessible::installActivationObserver(this);
    notice_ = new SpokenNotice(&window);
    new ScreenReaderStart(this);
    announcement_.Remember(game_);
    auto* situation = new QShortcut(QKeySequence(Qt::Key_F2), &window);
    situation->setContext(Qt::WindowShortcut);
    connect(situation, &QShortcut::activated, this, [this] { SaySituation(); });
}

// Remember runs on the step from inactive to active alone. Sync returns early while inactive, so
// announcement_ falls behind in that time. A repeated call with true must not move the starting
// point, or news not yet spoken would be lost.
void Accessibility::accessibilityActiveChanged(bool active) {
    // What happened before the screen reader came is not news.
    if (active && !active_) announcement_.Remember(game_);
    active_ = active;
}

void Accessibility::SaySituation() {
    notice_->Say(StepAnnouncement::Situation(game_));
}

QString Accessibility::LastSaid() const {
    return notice_->Latest();
}

void Accessibility::NameWidgets() {
    if (QWidget* nameBox = window_.WidgetFor(game_.form.HighText))
        nameBox->setAccessibleName(QStringLiteral("Name"));
    if (QWidget* list = window_.WidgetFor(game_.form.HighList))
        list->setAccessibleName(QStringLiteral("High scores"));
    // Speech reads the slashes and the dots of "Help / Tip / About...".
    if (QWidget* help = window_.WidgetFor(game_.form.Hjalp))
        help->setAccessibleName(QStringLiteral("Help, Tip, About"));
    // The key named in this text is the one the constructor binds to SaySituation; change both
    // together.
    if (QWidget* page = window_.WidgetFor(game_.form.PanelHjalp))
        page->setAccessibleDescription(
            QStringLiteral("The rules of the game. Press F2 at any time to hear your territory, "
                           "its inhabitants, bombs and launch pads, and each enemy's "
                           "inhabitants."));
}

// The interfaces are deleted by id because registering them handed them to Qt's cache, which has
// to forget them as well.
Accessibility::~Accessibility() {
    QAccessible::removeActivationObserver(this);
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
}

// A widget that was never marked has no such property, and the invalid variant it then returns
// reads as false.
bool Accessibility::IsDecoration(const QWidget& widget) {
    return widget.property(DecorationProperty).toBool();
}

void Accessibility::MarkAsDecoration(QWidget& widget) {
    widget.setProperty(DecorationProperty, true);
}

const std::vector<AccessiblePainted*>& Accessibility::PaintedOf(PanelView& view) {
    auto found = painted_.find(&view);
    if (found != painted_.end()) return found->second;
    // A std::map leaves its elements in place as it grows, so this reference and the one returned
    // stay good when other panels are added.
    std::vector<AccessiblePainted*>& list = painted_[&view];
    for (Control* control : accessible::ReadingOrder(game_, view.panel())) {
        auto* iface = new AccessiblePainted(*this, view, *control);
        ids_.push_back(QAccessible::registerAccessibleInterface(iface));
        list.push_back(iface);
        byControl_[control] = iface;
        // The comparison starts from what the control says now, so Sync has nothing to report
        // until something changes.
        told_.push_back({iface, iface->text(QAccessible::Name), iface->currentValue(),
                         bool(iface->state().invisible), bool(iface->state().disabled)});
    }
    return list;
}

// Null until PaintedOf has run for the control's panel, so callers have to check.
AccessiblePainted* Accessibility::InterfaceOf(const Control& control) const {
    const auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : it->second;
}

const Control* Accessibility::SelectedCity() const {
    const std::optional<CityRef> city = selection_.Selected();
    return city ? &CityPicture(game_, city->territory, city->city) : nullptr;
}

void Accessibility::Announce(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
    if (listener) listener(event);
}

void Accessibility::Sync() {
    if (!active_) return;
    const QString news = announcement_.Next(game_);
    if (!news.isEmpty()) notice_->Say(news);
    if (told_.empty()) return;
    for (Told& told : told_) {
        AccessiblePainted* iface = told.iface;
        const QString name = iface->text(QAccessible::Name);
        // This also carries a gauge's strength: a fall from 40 to 35 changes the end of its name
        // from "40 percent" to "35 percent".
        if (name != told.name) {
            told.name = name;
            QAccessibleEvent event(iface, QAccessible::NameChanged);
            Announce(event);
        }
        const QVariant value = iface->currentValue();
        // Read-only gauges say their strength in their names and offer no value to change.
        if (value != told.value && iface->valueInterface()) {
            told.value = value;
            QAccessibleValueChangeEvent event(iface, value);
            Announce(event);
        }
        const QAccessible::State state = iface->state();
        QAccessible::State changed;
        changed.invisible = bool(state.invisible) != told.invisible;
        changed.disabled = bool(state.disabled) != told.disabled;
        // One event can carry both changes. A disabled city that becomes hidden reports both,
        // because a hidden control's state has no flag but invisible.
        if (changed.invisible || changed.disabled) {
            told.invisible = state.invisible;
            told.disabled = state.disabled;
            QAccessibleStateChangeEvent event(iface, changed);
            Announce(event);
            // The bridge turns these into the showing and visible states' changes.
            if (changed.invisible) {
                QAccessibleEvent shown(iface, state.invisible ? QAccessible::ObjectHide
                                                              : QAccessible::ObjectShow);
                Announce(shown);
            }
        }
    }
    // The keyboard selection on the map is where the focus is for a screen reader.
    QWidget* map = window_.WidgetFor(game_.form.PanelKarta);
    const Control* focus = map && map->hasFocus() ? SelectedCity() : nullptr;
    // When the map loses the focus, toldFocus_ goes back to null, so returning to the same city
    // announces it again.
    if (focus != toldFocus_) {
        toldFocus_ = focus;
        if (AccessiblePainted* iface = focus ? InterfaceOf(*focus) : nullptr) {
            QAccessibleEvent event(iface, QAccessible::Focus);
            Announce(event);
        }
    }
}
