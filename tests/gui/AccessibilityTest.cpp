/*
 * Reads the game window the way assistive technology does and compares names, roles, states,
 * places and announcements with what the form holds. The first fixture switches accessibility on
 * and records the events sent at the window; tests then drive the form with clicks and keys, look
 * up a control's interface by walking the tree from the window, and check it against the form or
 * the recorded events. Because the record keeps growing, a test that asks about one step clears it
 * just before that step. The second fixture builds on the first and follows the notification that
 * carries the spoken text, waiting until it is shown before reading it.
 */
#include "gui/Accessibility.h"

#include "KeyboardWindow.h"
#include "gui/AccessiblePainted.h"
#include "gui/SpokenText.h"

#include <QAccessible>
#include <QPushButton>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

// One recorded event, reduced to what HeardOf compares. The listener gets the event by reference,
// so its interface pointer and type are copied out rather than keeping the event itself.
struct Heard {
    QAccessibleInterface* iface;
    QAccessible::Event type;
};

// The window as assistive technology reads it, through Qt's accessibility interfaces.
class AccessibleWindow : public KeyboardWindow {
protected:
    AccessibleWindow() {
        // As when a screen reader starts: Qt tells the window that someone listens. The
        // offscreen platform has no bridge to pass the announcements on, so the test
        // follows them at the window.
        QAccessible::setActive(true);
        window.Accessible()->listener = [this](QAccessibleEvent& event) {
            heard.push_back({event.accessibleInterface(), event.type()});
        };
    }
    // The active flag belongs to the whole process, so it is reset for the tests that follow. This
    // runs while both the recorded events and the base's window still exist.
    ~AccessibleWindow() override { QAccessible::setActive(false); }

    // Every interface below the window, parents before children.
    std::vector<QAccessibleInterface*> Tree() {
        // Depth-first walk with an explicit stack. Children are pushed last to first so that they
        // are popped first to last: for children A and B, B is pushed, then A, and A with all
        // below it comes out before B.
        std::vector<QAccessibleInterface*> all;
        // The window's own interface seeds the stack, so it is the first entry of the result.
        std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(&window)};
        while (!todo.empty()) {
            QAccessibleInterface* iface = todo.back();
            todo.pop_back();
            all.push_back(iface);
            for (int i = iface->childCount() - 1; i >= 0; --i) {
                QAccessibleInterface* child = iface->child(i);
                // A missing child fails the test but is skipped, so the rest of the tree is still
                // walked. ASSERT cannot be used here, as it returns without a value.
                EXPECT_NE(child, nullptr);
                if (!child) continue;
                // Parent and child must agree on the index in both directions. Since the lookups
                // below go through Tree, they repeat this check in whatever state the window is in
                // at that moment.
                EXPECT_EQ(iface->indexOfChild(child), i);
                todo.push_back(child);
            }
        }
        return all;
    }
    // The interface of one painted control, found through the tree.
    QAccessibleInterface* Painted(const Control& control) {
        // Matches by the address of the control, not by its name, so a wrapper around some other
        // control with the same text cannot be taken for it.
        for (QAccessibleInterface* iface : Tree())
            if (auto* painted = dynamic_cast<AccessiblePainted*>(iface))
                if (&painted->control() == &control) return iface;
        ADD_FAILURE() << control.Name << " is not in the tree";
        return nullptr;
    }
    // The empty string returned for a missing control equals an expected empty name, but the test
    // fails all the same, because Painted has already recorded the failure.
    QString Name(const Control& control) {
        QAccessibleInterface* iface = Painted(control);
        return iface ? iface->text(QAccessible::Name) : QString();
    }
    // Compares interface pointers, so it relies on a control keeping the same interface object
    // between the event and this lookup. It tells whether the event came at least once since the
    // last clear, not how often or in which order.
    bool HeardOf(const Control& control, QAccessible::Event type) {
        QAccessibleInterface* iface = Painted(control);
        for (const Heard& h : heard)
            if (h.iface == iface && h.type == type) return true;
        return false;
    }

    // Events in order of arrival since the fixture was built or the list was last cleared.
    std::vector<Heard> heard;
};

// Compares multisets rather than sets, so that a control appearing twice in the tree counts as two
// and differs from its single entry in the form. Controls for which Windowed() is true are left
// out of the expected side; a painted interface for one of them would therefore fail the
// comparison.
TEST_F(AccessibleWindow, TheTreeHoldsEveryPaintedControlOnce) {
    std::multiset<const Control*> found;
    for (QAccessibleInterface* iface : Tree())
        if (auto* painted = dynamic_cast<AccessiblePainted*>(iface))
            found.insert(&painted->control());
    std::multiset<const Control*> painted;
    for (const Control* control : form.AllControls())
        if (!control->Windowed()) painted.insert(control);
    EXPECT_EQ(found, painted);
}

TEST_F(AccessibleWindow, PaintedControlsHaveTheirRolesAndNames) {
    // Choosing an activity that needs a target puts the cities into the state the table expects:
    // enemy cities become buttons that can be chosen, while the player's own city Sv1 stays a
    // graphic that cannot.
    StartAs(form.Sverige);
    Click(form.Propaganda);
    struct Case {
        const Control& control;
        QAccessible::Role role;
        const char* name;
    };
    // Names are what is to be spoken, so they carry more than what is painted: a city gives its
    // territory, inhabitants and whether it can be chosen. IsText has no text yet, and its empty
    // name is expected.
    const Case cases[] = {
        {form.IsText, QAccessible::StaticText, ""},
        {form.ValText, QAccessible::StaticText, "Choose city"},
        {form.LandNamn, QAccessible::StaticText, "Mordi"},
        {form.Label2, QAccessible::StaticText, "Activities"},
        {form.Bomber, QAccessible::StaticText, "5"},
        {form.Ramper, QAccessible::StaticText, "3"},
        {form.RamText, QAccessible::StaticText, "Launch pads:"},
        {form.isLabel, QAccessible::StaticText, "3,250 thousand inhabitants"},
        {form.Label37, QAccessible::StaticText, "Ruin (0 inhabitants)"},
        {form.Label20, QAccessible::StaticText, "Conqueror"},
        {form.Is1, QAccessible::Button, "Montoc (Quae), 250,000 inhabitants, can be chosen"},
        {form.Ty5, QAccessible::Button, "Noharch (Cyog), 1,000,000 inhabitants, can be chosen"},
        {form.Sv1, QAccessible::Graphic, "Dyert (Mordi), 250,000 inhabitants, cannot be chosen"},
        {form.IsFlagg, QAccessible::Graphic, "Flag of Quae"},
        {form.Image13, QAccessible::Graphic, "Flag of Cyog"},
        {form.Karta, QAccessible::Graphic, "Map of the six territories"},
        {form.Image1, QAccessible::Graphic, "Factory"},
        {form.Imageh0, QAccessible::Graphic, "Ruin"},
        {form.Image2, QAccessible::Graphic, "Radio mast"},
        {form.IsMan, QAccessible::Graphic, "Quae: People on the move"},
        {form.TyGauge, QAccessible::ProgressBar, "Strength of Cyog, 100 percent"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* iface = Painted(c.control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role) << c.control.Name;
        EXPECT_EQ(iface->text(QAccessible::Name), c.name) << c.control.Name;
    }
    // The description still identifies the status line while its name is empty.
    EXPECT_EQ(Painted(form.IsText)->text(QAccessible::Description), "Status of Quae");
    // A gauge is read-only: it offers no value to change and no action.
    EXPECT_EQ(Painted(form.TyGauge)->valueInterface(), nullptr);
    EXPECT_EQ(Painted(form.TyGauge)->actionInterface(), nullptr);
    EXPECT_TRUE(Painted(form.TyGauge)->state().readOnly);

    // The name box and the real buttons.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(form.HighText))->text(QAccessible::Name),
              "Name");
    QAccessibleInterface* newGame = QAccessible::queryAccessibleInterface(Widget(form.Nytt));
    EXPECT_EQ(newGame->role(), QAccessible::Button);
    EXPECT_EQ(newGame->text(QAccessible::Name), "New Game");

    // A picture is where it is painted, and parked markers count as not shown.
    const QRect city = Painted(form.Ty2)->rect();
    // The rectangle is in screen coordinates. Mapping the expected corner from the map panel keeps
    // the check independent of where the window lies on the screen.
    EXPECT_EQ(city.size(), QSize(20, 40));
    EXPECT_EQ(city.topLeft(), Widget(form.PanelKarta)->mapToGlobal(QPoint(558, 288)));
    EXPECT_TRUE(Painted(form.Mark)->state().invisible);
    EXPECT_FALSE(Painted(form.Is1)->state().invisible);
    EXPECT_FALSE(Painted(form.Is1)->state().disabled);
    EXPECT_TRUE(Painted(form.Sv1)->state().disabled);
}

TEST_F(AccessibleWindow, TheHelpPageReadsInItsOrder) {
    QAccessibleInterface* help =
        QAccessible::queryAccessibleInterface(window.WidgetFor(form.PanelHjalp));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(QAccessible::Name), "Help");
    // Collects only the text and heading children, in child order, which is the order a reader
    // follows. Positions in this list then stand for the reading order, with pictures and
    // separators out of the count.
    QStringList read;
    for (int i = 0; i < help->childCount(); ++i)
        if (help->child(i)->role() == QAccessible::StaticText ||
            help->child(i)->role() == QAccessible::Heading)
            read << help->child(i)->text(QAccessible::Name);
    // Guards the fixed indices and the call to back() below, which need a list that is long
    // enough.
    ASSERT_GE(read.size(), 25);
    EXPECT_EQ(read[0], "Activities");
    EXPECT_EQ(read[1], "Factory");
    EXPECT_EQ(read[2], "Build new launch pads and bombs.");
    EXPECT_EQ(read[4], "Propaganda");
    EXPECT_LT(read.indexOf("(Choose 'Propaganda' and click with mouse on enemy city)"),
              read.indexOf("Launch pad"));
    EXPECT_LT(read.indexOf("(Choose 'Attack' and click with mouse on enemy city)"),
              read.indexOf("Tower block: >500,000 inhabitants"));
    // Each legend line says which picture it explains.
    const QStringList legend = {
        "Tower block: >500,000 inhabitants", "Three-storey block: 250,000 inhabitants",
        "House: 100,000 inhabitants", "Cottage: >1000 inhabitants", "Ruin (0 inhabitants)"};
    for (qsizetype i = 0; i < legend.size(); ++i) {
        // indexOf gives -1 for a missing line, which would count as earlier than any other, so
        // presence is checked before the order.
        EXPECT_GE(read.indexOf(legend[i]), 0) << legend[i].toStdString();
        // Counts words by splitting at spaces: "Ruin (0 inhabitants)" gives "Ruin", "(0" and
        // "inhabitants)", which is exactly the minimum of three.
        EXPECT_GE(legend[i].split(' ').size(), 3) << "too short to be read when the page opens";
        if (i > 0) {
            EXPECT_LT(read.indexOf(legend[i - 1]), read.indexOf(legend[i]));
        }
    }
    EXPECT_LT(read.indexOf("Every territory starts with 3.250,000 inhabitants"),
              read.indexOf("This game is 100% fiction"));
    EXPECT_TRUE(read.back().startsWith("Web page"));
    // The separators and the Close button follow the text.
    int separators = 0;
    // Each comparison adds 0 or 1, so the sum is the number of separators.
    for (int i = 0; i < help->childCount(); ++i)
        separators += help->child(i)->role() == QAccessible::Separator;
    EXPECT_EQ(separators, 3);
}

TEST_F(AccessibleWindow, AStepAnnouncesTheNewStatusLinesPromptAndCounts) {
    StartAs(form.Sverige);
    ASSERT_EQ(Name(form.SvText), "");
    // Drops what starting the game announced, so that the checks below see only events from the
    // step.
    heard.clear();
    Click(form.BombRamp);
    // Without text here, the next comparison could hold between two empty strings and prove
    // nothing.
    ASSERT_FALSE(form.SvText.Text.empty());
    EXPECT_EQ(Name(form.SvText), spoken::Text(QString::fromStdString(form.SvText.Text)));
    EXPECT_TRUE(HeardOf(form.SvText, QAccessible::NameChanged));
    EXPECT_TRUE(HeardOf(form.Ramper, QAccessible::NameChanged)) << "one launch pad fewer";
    EXPECT_TRUE(HeardOf(form.ValText, QAccessible::NameChanged)) << "the prompt was cleared";
    // A label whose text the step leaves alone must stay silent; otherwise the reader would repeat
    // unchanged captions.
    EXPECT_FALSE(HeardOf(form.Label2, QAccessible::NameChanged));

    // Cleared again, so the bomb count's announcement has to come after the attack is chosen,
    // while the city is still to be picked.
    heard.clear();
    Click(form.Anfall);
    EXPECT_EQ(Name(form.ValText), "Choose city");
    EXPECT_TRUE(HeardOf(form.ValText, QAccessible::NameChanged));
    EXPECT_TRUE(HeardOf(form.Bomber, QAccessible::NameChanged));
    EXPECT_TRUE(HeardOf(form.Is1, QAccessible::NameChanged)) << "Montoc can be chosen now";
    EXPECT_TRUE(HeardOf(form.Is1, QAccessible::StateChanged));

    // The keyboard selection is announced as the focus.
    heard.clear();
    // The city is painted and has no widget of its own to take the focus, so the selection has to
    // be reported through its interface, both as an event and as a state.
    Key(Qt::Key_Tab);
    EXPECT_TRUE(HeardOf(form.Is1, QAccessible::Focus));
    EXPECT_TRUE(Painted(form.Is1)->state().focused);
}

TEST_F(AccessibleWindow, ThePressActionOfACityRunsItsClick) {
    StartAs(form.Sverige);
    // Fetched once and used again after an activity is chosen, so the offered actions must follow
    // the state of the game rather than the moment the interface was obtained. The interface
    // exists even while it offers no action.
    QAccessibleActionInterface* montoc = Painted(form.Is1)->actionInterface();
    ASSERT_NE(montoc, nullptr);
    EXPECT_TRUE(montoc->actionNames().isEmpty()) << "no choice is open";
    // Pressing without an open choice must do nothing, since a client can call the action without
    // looking at its names first.
    montoc->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form.SvText.Text.empty()) << "no step ran";

    Click(form.Propaganda);
    // The player's own city offers no action even while a choice is open.
    EXPECT_TRUE(Painted(form.Sv1)->actionInterface()->actionNames().isEmpty());
    ASSERT_EQ(montoc->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    montoc->doAction(QAccessibleActionInterface::pressAction());
    // The map panel is disabled again once a target is taken, which closes the choice.
    EXPECT_FALSE(form.PanelKarta.Enabled);
    // Sverige is entry 3 of the table. Pressing Is1 must fill in territory 1 and city 1, just as a
    // click on that city would.
    EXPECT_EQ(game.TerritoryTable[3].CurrentActivity, Activity::Propaganda);
    EXPECT_EQ(game.TerritoryTable[3].TargetTerritory, 1);
    EXPECT_EQ(game.TerritoryTable[3].TargetCity, 1);
    EXPECT_FALSE(form.SvText.Text.empty());
}

// A screen reader's flat review reads labels through their text and finds them by their
// extents, also while they are empty.
TEST_F(AccessibleWindow, LabelsAreReadAsTextWithTheirPlacesEvenWhileEmpty) {
    // A mix of cases: a status line that starts empty, labels with text, and labels of the help
    // page, which is closed here.
    const Label* labels[] = {&form.IsText, &form.ValText, &form.Label37, &form.isLabel,
                             &form.Label5};
    for (const Label* label : labels) {
        SCOPED_TRACE(label->Name);
        QAccessibleInterface* iface = Painted(*label);
        ASSERT_NE(iface, nullptr);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        const QString shown = QString::fromStdString(label->Text);
        // The text interface gives the characters as painted, unlike the name, which may be worded
        // for speech.
        EXPECT_EQ(text->characterCount(), shown.size());
        EXPECT_EQ(text->text(0, text->characterCount()), shown);
        const QRect place = iface->rect();
        // Checked before the empty labels are skipped, because a label must have a place even when
        // it has no characters.
        EXPECT_FALSE(place.isEmpty()) << "a label without extents";
        if (shown.isEmpty()) continue;
        // Offset 1 is the second character. Using it rather than the first shows that offsets are
        // really measured: its centre must lead back to 1, and the first character must start
        // further left.
        const QRect second = text->characterRect(1);
        EXPECT_FALSE(second.isEmpty());
        EXPECT_TRUE(place.contains(second.center()));
        EXPECT_EQ(text->offsetAtPoint(second.center()), 1);
        EXPECT_LT(text->characterRect(0).left(), second.left());
    }
    // Confirms that the loop above did meet an empty label; if the line started with text, that
    // case would go untested.
    EXPECT_TRUE(form.IsText.Text.empty()) << "the status lines start empty";
}

TEST_F(AccessibleWindow, TheHelpPagesSectionTitlesAreHeadings) {
    const std::set<const Control*> headings = {&form.Label5, &form.Label6, &form.Label10,
                                               &form.Label8, &form.Label14};
    // Counts the labels checked, so that an empty or shortened child list cannot let the loop pass
    // without testing anything.
    int seen = 0;
    for (const Control* control : form.PanelHjalp.Children) {
        if (control->Kind != ControlKind::Label) continue;
        ++seen;
        const bool heading = headings.count(control) > 0;
        EXPECT_EQ(Painted(*control)->role(),
                  heading ? QAccessible::Heading : QAccessible::StaticText)
            << control->Name;
    }
    EXPECT_GT(seen, 20);
}

TEST_F(AccessibleWindow, TheCountsAreLabelledByTheirCaptions) {
    StartAs(form.Sverige);
    const std::pair<const Control*, const Control*> pairs[] = {{&form.BomText, &form.Bomber},
                                                               {&form.RamText, &form.Ramper}};
    for (const auto& [caption, count] : pairs) {
        SCOPED_TRACE(count->Name);
        // The flag names what the returned object is to the one asked: the count asked for Label
        // gives its caption, and the caption asked for Labelled gives its count. Both directions
        // must exist and hold exactly one entry.
        const auto labelledBy = Painted(*count)->relations(QAccessible::Label);
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy.front().first, Painted(*caption));
        const auto labelFor = Painted(*caption)->relations(QAccessible::Labelled);
        ASSERT_EQ(labelFor.size(), 1);
        EXPECT_EQ(labelFor.front().first, Painted(*count));
    }
    // A label that stands alone must not be tied to anything.
    EXPECT_TRUE(Painted(form.Label2)->relations().isEmpty());
}

TEST_F(AccessibleWindow, TheWindowIsAFrameNamedAfterTheGame) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Dravmoor");
}

// Nothing that cannot be seen is read as shown: the high-score rows while the panel is closed,
// the help page's text while it is closed, the map under it while it is open, the "Close"
// under "Save" during a name entry.
TEST_F(AccessibleWindow, HiddenAndCoveredControlsAreNotShown) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Widget(form.HighList));
    ASSERT_NE(list, nullptr);
    // Counts afresh at each call, so the same lambda serves before and after each panel opens or
    // closes.
    auto shownRows = [&] {
        int shown = 0;
        for (int i = 0; i < list->childCount(); ++i) shown += !list->child(i)->state().invisible;
        return shown;
    };
    EXPECT_EQ(shownRows(), 0) << "rows read on the title screen";
    EXPECT_TRUE(Painted(form.Label37)->state().invisible);
    Click(form.Hjalp);
    EXPECT_EQ(shownRows(), 0) << "rows read on the help page";
    EXPECT_FALSE(Painted(form.Label37)->state().invisible);
    EXPECT_TRUE(Painted(form.Karta)->state().invisible) << "the map under the help page";
    EXPECT_TRUE(Painted(form.isLabel)->state().invisible);
    Click(form.Button3);
    EXPECT_FALSE(Painted(form.Karta)->state().invisible);
    Click(form.Button1);
    EXPECT_EQ(shownRows(), 10);
    // Closes the high-score panel again before the game starts.
    Click(form.OK2);

    StartAs(form.Sverige);
    // Empties the cities of all territories but the player's: for k = 3 the inner condition is
    // false at once, so Mordi keeps its inhabitants. The next step then ends the game and opens
    // the name entry, where Save is shown.
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount && k != 3; ++c)
            game.TerritoryTable[k].Cities[c].Inhabitants = 0;
    Click(form.Bygg);
    ASSERT_TRUE(form.Save.Visible);
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(Widget(form.OK2));
    QAccessibleInterface* save = QAccessible::queryAccessibleInterface(Widget(form.Save));
    EXPECT_TRUE(close->state().invisible) << "the Close under Save is read as shown";
    EXPECT_FALSE(save->state().invisible);
}

// Two shown pictures at one place would be read as one picture twice; every shown picture and
// gauge says what it is.
TEST_F(AccessibleWindow, ShownPicturesAreNamedAndNeverTwoAtOnePlace) {
    StartAs(form.Sverige);
    Click(form.Propaganda);
    Key(Qt::Key_Tab); // the city panel shows the selected city's skyline over the backdrop
    ASSERT_TRUE(form.Cityinhab.Visible);
    // Keyed by parent and rectangle, with the name as value, so a clash can report both pictures.
    // The parent is part of the key, so equal places under different parents do not clash.
    std::map<std::tuple<QAccessibleInterface*, int, int, int, int>, QString> places;
    for (QAccessibleInterface* iface : Tree()) {
        auto* painted = dynamic_cast<AccessiblePainted*>(iface);
        // Hidden controls may share a place, and texts are left out because an empty status line
        // rightly has no name.
        if (!painted || painted->state().invisible || painted->role() == QAccessible::StaticText ||
            painted->role() == QAccessible::Heading)
            continue;
        const QString name = painted->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << painted->control().Name << " has no name";
        // emplace leaves an existing entry alone and returns it with false, so on a clash "at" is
        // the picture that was met first at this place.
        const auto [at, fresh] =
            places.emplace(std::tuple{painted->parent(), painted->rect().x(), painted->rect().y(),
                                      painted->rect().width(), painted->rect().height()},
                           name);
        EXPECT_TRUE(fresh) << painted->control().Name << " (" << name.toStdString()
                           << ") lies exactly on " << at->second.toStdString();
    }
    EXPECT_TRUE(Painted(form.Cityblack)->state().invisible) << "the backdrop under the skyline";
}

} // namespace

// What the window gives the screen reader to speak, once it is shown as a notification.
class SpokenWindow : public AccessibleWindow {
protected:
    // Finds the notification by its role and returns null if the tree has none. It searches anew
    // at each call, so a caller need not hold on to an interface while events are processed.
    QAccessibleInterface* Notice() {
        for (QAccessibleInterface* iface : Tree())
            if (iface->role() == QAccessible::Notification) return iface;
        return nullptr;
    }
    // Returns the spoken text once it can be read. The text is taken from the window first; then
    // events run for up to 3000 ms until the notification is visible, and its name must equal that
    // text. With no notification the test fails and the result is empty.
    QString Said() {
        QAccessibleInterface* notice = Notice();
        EXPECT_NE(notice, nullptr) << "no notification in the tree";
        if (!notice) return {};
        const QString latest = window.Accessible()->LastSaid();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Notice()->state().invisible; }, 3000));
        EXPECT_EQ(Notice()->text(QAccessible::Name), latest);
        return Notice()->text(QAccessible::Name);
    }
};

TEST_F(SpokenWindow, EachStepIsSpokenWithThePlayersLineFirst) {
    Click(form.Nytt);
    EXPECT_EQ(Said(), "Choose Territory.");
    Click(form.Sverige);
    EXPECT_EQ(Said(), "Your territory Mordi. Choose an activity.");
    // The notice never takes the focus from the button that was pressed.
    EXPECT_EQ(FocusWidget(), Widget(form.Bygg));
    Click(form.Bygg);
    // Builds the expected speech from the status lines: the player's territory 3 first, the others
    // by number, empty lines left out. Each line gets a full stop and they are joined by spaces,
    // so "A" and "B" become "A. B.".
    QStringList lines;
    for (int k : {3, 1, 2, 4, 5, 6}) {
        const QString line =
            spoken::Text(QString::fromStdString(form.Territories[k].StatusLine->Text));
        if (!line.isEmpty()) lines << line + '.';
    }
    ASSERT_FALSE(lines.isEmpty());
    // If the player's own line were empty, another territory's would come first unnoticed, as the
    // expected text is built from the same lines.
    EXPECT_TRUE(lines.front().startsWith("Mordi")) << lines.front().toStdString();
    EXPECT_EQ(Said(), lines.join(' '));
    EXPECT_EQ(FocusWidget(), Widget(form.Bygg));
    Click(form.Propaganda);
    EXPECT_EQ(Said(), "Choose city.");
}

TEST_F(SpokenWindow, F2SpeaksTheSituation) {
    StartAs(form.Danmark);
    // Lets the announcement of the start be shown first, so that F2 is pressed with nothing still
    // waiting.
    Said();
    Key(Qt::Key_F2);
    const QString said = Said();
    EXPECT_TRUE(said.startsWith("Your territory Barec, 3,250 thousand inhabitants, 5 bombs, "
                                "3 launch pads."))
        << said.toStdString();
    // The comma and space ask for more to follow the name, so a bare list of enemies is not
    // enough.
    for (const char* enemy : {"Quae, ", "Zaey, ", "Mordi, ", "Xaib, ", "Cyog, "})
        EXPECT_TRUE(said.contains(enemy)) << enemy;
    EXPECT_EQ(said.count("Barec"), 1) << "the player is not among the enemies";
}

TEST_F(SpokenWindow, TheHelpButtonReadsAsWordsAndThePageNamesTheSituationKey) {
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(Widget(form.Hjalp));
    // The spoken name replaces the slashes and dots of the caption, while the painted caption must
    // stay as it is.
    EXPECT_EQ(help->text(QAccessible::Name), "Help, Tip, About");
    EXPECT_EQ(static_cast<QPushButton*>(Widget(form.Hjalp))->text(), "Help / Tip / About...");
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(Widget(form.PanelHjalp));
    EXPECT_TRUE(page->text(QAccessible::Description).contains("F2"));
}
