/*
 * Presents one painted control, which has no widget of its own, to assistive technology as an
 * object with a name, place, state and actions. Answers are worked out from the live control and
 * its view at each call; nothing is cached, which is what lets Accessibility::Sync find changes by
 * asking again. The control's kind decides what is offered: pictures get the action interface and
 * labels the text interface. Whether a city can be chosen affects its role, state and actions
 * together, and all three take it from CanBeChosen. Many methods test view_ first, because Qt may
 * still ask after the view is gone.
 */
#include "gui/AccessiblePainted.h"

#include "gui/Accessibility.h"
#include "gui/AccessibleNames.h"
#include "gui/MainWindow.h"
#include "gui/PanelView.h"
#include "window/KeyboardOrder.h"

#include <algorithm>

namespace {

// The section headings of the help page.
bool IsHeading(const Form& form, const Control& control) {
    for (const Label* heading :
         {&form.Label5, &form.Label6, &form.Label10, &form.Label8, &form.Label14})
        if (&control == heading) return true;
    return false;
}

// The legend picture a line of the help page's legend explains, or null.
const Picture* LegendPicture(const Form& form, const Control& control) {
    // The same pairs stand next to each other in ReadingOrder's list for the help page, picture
    // first; keep the two in step.
    const std::pair<const Label*, const Picture*> legend[] = {{&form.Label3, &form.Imageh4},
                                                              {&form.Label4, &form.Imageh3},
                                                              {&form.Label35, &form.Imageh2},
                                                              {&form.Label36, &form.Imageh1},
                                                              {&form.Label37, &form.Imageh0}};
    for (const auto& [line, picture] : legend)
        if (&control == line) return picture;
    return nullptr;
}

// A picture lies wholly under a later shown picture of exactly its place: the two would be
// read as one picture twice.
bool UnderSamePicture(const Control& control, const QRect& bounds, const PanelView& view) {
    if (control.Kind != ControlKind::Picture) return false;
    const auto& siblings = view.panel().Children;
    auto it = std::find(siblings.begin(), siblings.end(), &control);
    if (it == siblings.end()) return false;
    // The search starts after the control itself, because later children are painted over earlier
    // ones. So of two pictures in one place the upper one is read and the lower one counts as
    // hidden.
    for (++it; it != siblings.end(); ++it) {
        const Control& above = **it;
        if (above.Kind == ControlKind::Picture && accessible::Shown(above) &&
            view.Bounds(above) == bounds)
            return true;
    }
    return false;
}

} // namespace

AccessiblePainted::AccessiblePainted(Accessibility& accessibility, PanelView& view,
                                     Control& control)
    : accessibility_(accessibility), view_(&view), control_(control) {}

bool AccessiblePainted::isValid() const {
    return !view_.isNull();
}

QWindow* AccessiblePainted::window() const {
    // The handle can be null as long as the top-level widget has no native window.
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePainted::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

// The text as the label holds it. The name passes through spoken::Text instead, so offsets into
// this text need not fit the name. The cast requires a label, which interface_cast ensures by
// offering the text interface to labels alone.
QString AccessiblePainted::LabelText() const {
    return QString::fromStdString(static_cast<const Label&>(control_).Text);
}

QString AccessiblePainted::text(QAccessible::Text t) const {
    if (!view_) return {};
    Game& game = accessibility_.game();
    switch (t) {
    case QAccessible::Name: {
        const QString name = accessible::NameOf(game, accessibility_.selection(), control_);
        // A gauge offers no value to change: its strength is part of what it is called.
        if (control_.Kind == ControlKind::Gauge)
            return name + ", " + currentValue().toString() + " percent";
        // A legend line says which picture it explains, unless it names it already: a
        // screen reader passes over lines of fewer than three words when a page opens.
        if (const Picture* picture = LegendPicture(game.form, control_)) {
            // With a picture named "Ruin", a line reading "no one left" would become "Ruin: no one
            // left", while a line that itself begins with "Ruin" stays as it is.
            const QString shows = accessible::NameOf(game, accessibility_.selection(), *picture);
            if (!shows.isEmpty() && !name.startsWith(shows)) return shows + ": " + name;
        }
        return name;
    }
    case QAccessible::Description:
        return accessible::DescriptionOf(game, control_);
    case QAccessible::Value:
        return control_.Kind == ControlKind::Gauge ? currentValue().toString() + "%" : QString();
    default:
        return {};
    }
}

QRect AccessiblePainted::rect() const {
    if (!view_) return {};
    // The view's one mapping of a control onto its pixels, at the window's zoom. An empty
    // label keeps a place one pixel wide, where its text will start.
    QRect local = view_->Bounds(control_);
    if (local.width() <= 0) local.setWidth(1);
    if (local.height() <= 0) local.setHeight(1);
    // Qt expects screen coordinates here, while Bounds gives the place within the view.
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role AccessiblePainted::role() const {
    if (control_.Kind == ControlKind::Label && IsHeading(accessibility_.game().form, control_))
        return QAccessible::Heading;
    // The role follows the game: the same city is a button while it can be chosen and a graphic
    // when it cannot.
    if (CanBeChosen()) return QAccessible::Button;
    return accessible::RoleOf(control_);
}

// False for whatever is not a city, so callers need not test the kind first.
bool AccessiblePainted::CanBeChosen() const {
    const std::optional<CityRef> city = accessible::CityOf(accessibility_.game(), control_);
    return city && accessibility_.selection().CanChoose(*city);
}

// The cheap test of the control itself comes first, then each panel that contains it, and last the
// search among its siblings.
bool AccessiblePainted::Hidden() const {
    if (!view_ || !accessible::Shown(control_)) return true;
    for (const Control* panel = control_.Parent; panel; panel = panel->Parent)
        if (Covered(*panel)) return true;
    return UnderSamePicture(control_, view_->Bounds(control_), *view_);
}

QAccessible::State AccessiblePainted::state() const {
    QAccessible::State s;
    if (Hidden()) {
        s.invisible = true;
        // A hidden control reports no other flag, so a city out of sight counts neither as
        // disabled nor as focusable.
        return s;
    }
    if (control_.Kind == ControlKind::Gauge || control_.Kind == ControlKind::Label)
        s.readOnly = true;
    if (accessible::CityOf(accessibility_.game(), control_)) {
        const bool choosable = CanBeChosen();
        s.disabled = !choosable;
        s.focusable = choosable;
        // The selection alone is not enough: the panel must have the keyboard focus too, the same
        // condition under which Sync announces the focus.
        s.focused = choosable && accessibility_.SelectedCity() == &control_ && view_->hasFocus();
    }
    return s;
}

// Works both ways: asked on BomText it gives Bomber, and asked on Bomber it gives BomText.
const Control* AccessiblePainted::Partner() const {
    const Form& f = accessibility_.game().form;
    const std::pair<const Control*, const Control*> captions[] = {{&f.BomText, &f.Bomber},
                                                                  {&f.RamText, &f.Ramper}};
    for (const auto& [caption, count] : captions) {
        if (&control_ == caption) return count;
        if (&control_ == count) return caption;
    }
    return nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessiblePainted::relations(QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    const Control* partner = Partner();
    // Null while the partner has no interface yet; the relation is then left out.
    AccessiblePainted* other = partner ? accessibility_.InterfaceOf(*partner) : nullptr;
    if (!other) return found;
    // A count is labelled by its caption; the caption labels the count.
    const bool isCount = partner == &accessibility_.game().form.BomText ||
                         partner == &accessibility_.game().form.RamText;
    // The relation says what the other object is to this one. For a count the other is its
    // caption, hence Label; for a caption the other is what it labels, hence Labelled.
    const QAccessible::Relation relation = isCount ? QAccessible::Label : QAccessible::Labelled;
    if (match & relation) found.append({other, relation});
    return found;
}

// Each static_cast has to name the exact interface, because Qt turns the void pointer straight
// back into that type and the base classes lie at different addresses. No value interface is
// offered, which is why Sync sends no value event for gauges.
void* AccessiblePainted::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && control_.Kind == ControlKind::Picture)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && control_.Kind == ControlKind::Label)
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QStringList AccessiblePainted::actionNames() const {
    if (!view_ || !CanBeChosen()) return {};
    return {pressAction()};
}

void AccessiblePainted::doAction(const QString& actionName) {
    // Tested again here because the game may have moved on since the action names were read.
    if (actionName != pressAction() || !view_ || !CanBeChosen()) return;
    auto& picture = static_cast<Picture&>(control_);
    if (picture.OnClick) accessibility_.window().Dispatch(picture.OnClick);
}

QVariant AccessiblePainted::currentValue() const {
    if (control_.Kind != ControlKind::Gauge) return {};
    // A Progress of 130 is reported as 100 and one of -5 as 0, so the percentage spoken stays in
    // range.
    return std::clamp(static_cast<const Gauge&>(control_).Progress, 0, 100);
}

void AccessiblePainted::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString AccessiblePainted::text(int startOffset, int endOffset) const {
    const QString all = LabelText();
    // Both ends are brought into range, and the end never falls before the start. For a text of
    // six characters, 2 and -1 give the last four, while 4 and 2 give an empty text.
    const qsizetype from = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype to =
        endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, from, all.size());
    return all.mid(from, to - from);
}

int AccessiblePainted::characterCount() const {
    return static_cast<int>(LabelText().size());
}

QRect AccessiblePainted::characterRect(int offset) const {
    if (!view_) return {};
    const QRect local = view_->CharacterBounds(static_cast<const Label&>(control_), offset);
    if (local.isEmpty()) return {};
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
}

int AccessiblePainted::offsetAtPoint(const QPoint& point) const {
    // An empty rectangle contains no point, so characters without a place on the screen are passed
    // over; -1 means that no character was hit.
    for (int i = 0; i < characterCount(); ++i)
        if (characterRect(i).contains(point)) return i;
    return -1;
}

QString AccessiblePainted::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of one font for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    // The place just after the last character still counts as inside: with six characters, offset
    // 6 gives the run 0 to 6, and 7 gives -1 for both ends.
    if (offset < 0 || offset > characterCount()) *startOffset = *endOffset = -1;
    const Font& font = control_.font;
    return QStringLiteral("font-weight:%1;").arg(font.bold ? 700 : 400);
}
