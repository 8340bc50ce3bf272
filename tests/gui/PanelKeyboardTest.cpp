#include "KeyboardWindow.h"

#include <memory>
#include <string>

namespace {

struct PanelWays {
    const char* panel;
    const Button Form::*opener;
    const Button Form::*closer;
    const Panel Form::*shown;
};
const PanelWays Panels[] = {
    {"help page", &Form::Hjalp, &Form::Button3, &Form::PanelHjalp},
    {"high-score panel", &Form::Button1, &Form::OK2, &Form::PanelHigh},
};

bool InsidePanel(KeyboardSession& s, const Panel& panel) {
    QWidget* view = s.Widget(panel);
    QWidget* focus = s.FocusWidget();
    return focus && (focus == view || view->isAncestorOf(focus));
}

// The focus goes round the open panel and never out of it; closing the panel then gives it
// back to the button that opened it, and Enter there opens the panel again instead of
// throwing the game away.
TEST(PanelKeyboard, TabStaysInAnOpenPanelAndClosingGivesTheFocusBackToItsOpener) {
    struct Keys {
        const char* what;
        int tabs;
        int backTabs;
        bool escape;
    };
    const Keys keys[] = {
        {"Tab, Shift+Tab, Close", 1, 1, false},
        {"Tab five times, Close", 5, 0, false},
        {"Shift+Tab five times, Close", 0, 5, false},
        {"Tab, Shift+Tab, Escape", 1, 1, true},
        {"Escape at once", 0, 0, true},
    };
    for (const PanelWays& p : Panels) {
        for (const Keys& k : keys) {
            SCOPED_TRACE(std::string(p.panel) + ": " + k.what);
            auto s = std::make_unique<KeyboardSession>();
            Form& form = s->form;
            s->StartAs(form.Sverige);
            const Button& opener = form.*p.opener;
            const Panel& panel = form.*p.shown;
            s->TabTo(opener);
            s->Key(Qt::Key_Return);
            ASSERT_TRUE(panel.Visible);
            for (int i = 0; i < k.tabs + k.backTabs; ++i) {
                s->Key(Qt::Key_Tab, i < k.tabs ? Qt::NoModifier : Qt::ShiftModifier);
                EXPECT_TRUE(InsidePanel(*s, panel)) << "the focus left after key " << i + 1;
            }
            if (k.escape) {
                s->Key(Qt::Key_Escape);
            } else {
                s->TabTo(form.*p.closer);
                s->Key(Qt::Key_Return);
            }
            EXPECT_FALSE(panel.Visible);
            EXPECT_EQ(form.Focused, &opener);
            EXPECT_EQ(s->FocusWidget(), s->Widget(opener));
            s->Key(Qt::Key_Return);
            EXPECT_TRUE(panel.Visible) << "Enter on the opener opens the panel again";
            EXPECT_FALSE(form.Sverige.Visible) << "a new game was started";
            EXPECT_EQ(s->game.PlayerTerritory, 3);
        }
    }
}

// The help page's stops are its "Close" and the line that takes a double click.
TEST(PanelKeyboard, TabOnTheHelpPageVisitsCloseAndTheRuinLine) {
    KeyboardSession s;
    s.Click(s.form.Hjalp);
    ASSERT_EQ(s.form.Focused, &s.form.Button3);
    s.Key(Qt::Key_Tab);
    EXPECT_EQ(s.FocusWidget(), s.Widget(s.form.PanelHjalp));
    s.Key(Qt::Key_Tab);
    EXPECT_EQ(s.FocusWidget(), s.Widget(s.form.Button3));
    s.Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(s.FocusWidget(), s.Widget(s.form.PanelHjalp));
    s.Key(Qt::Key_Escape);
    EXPECT_FALSE(s.form.PanelHjalp.Visible);
    EXPECT_EQ(s.FocusWidget(), s.Widget(s.form.Hjalp));
}

// Over the help page the high-score panel is closed first.
TEST(PanelKeyboard, EscapeClosesTheTopmostPanel) {
    KeyboardSession s;
    s.Click(s.form.Hjalp);
    s.Click(s.form.Button1);
    ASSERT_TRUE(s.form.PanelHjalp.Visible && s.form.PanelHigh.Visible);
    s.Key(Qt::Key_Escape);
    EXPECT_FALSE(s.form.PanelHigh.Visible);
    EXPECT_TRUE(s.form.PanelHjalp.Visible);
    s.Key(Qt::Key_Escape);
    EXPECT_FALSE(s.form.PanelHjalp.Visible);
    // With both closed Escape does nothing.
    s.Key(Qt::Key_Escape);
    EXPECT_FALSE(s.form.PanelHjalp.Visible || s.form.PanelHigh.Visible);
}

// During a name entry "Close" lies under "Save" and is hidden with it; Escape does not throw
// the entry away. Tab leaves the name box for "Save", which ends the entry as any loss of
// the focus does, and "Close" comes back.
TEST(PanelKeyboard, TheNameEntryHidesTheCoveredCloseAndEscapeKeepsTheEntry) {
    KeyboardSession s;
    Form& form = s.form;
    s.StartAs(form.Sverige);
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount && k != 3; ++c)
            s.game.TerritoryTable[k].Cities[c].Inhabitants = 0;
    s.Click(form.Bygg);
    ASSERT_TRUE(form.Save.Visible) << "the win opens the name entry";
    ASSERT_EQ(s.FocusWidget(), s.Widget(form.HighText));
    EXPECT_TRUE(s.Widget(form.OK2)->isHidden()) << "the covered Close is shown";
    EXPECT_FALSE(s.Widget(form.Save)->isHidden());

    s.Key(Qt::Key_Escape);
    EXPECT_TRUE(form.PanelHigh.Visible);
    EXPECT_TRUE(form.Save.Visible) << "Escape threw the entry away";
    EXPECT_EQ(s.FocusWidget(), s.Widget(form.HighText));

    s.Key(Qt::Key_Tab);
    EXPECT_NE(s.files.files["highscr.qwe"].find("Mordi  Name?"), std::string::npos);
    EXPECT_FALSE(form.Save.Visible);
    EXPECT_FALSE(s.Widget(form.OK2)->isHidden());
    EXPECT_EQ(s.FocusWidget(), s.Widget(form.OK2));
    s.Key(Qt::Key_Escape);
    EXPECT_FALSE(form.PanelHigh.Visible);
}

} // namespace
