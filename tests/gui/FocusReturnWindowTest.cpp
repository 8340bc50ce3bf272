#include "KeyboardWindow.h"

#include <QAbstractButton>
#include <memory>
#include <string>

namespace {

// How a button is pressed: with Enter or the space bar while it has the focus, or with the
// mouse.
enum class Press { Enter, Space, Mouse };

const char* NameOf(Press press) {
    return press == Press::Enter ? "Enter" : press == Press::Space ? "space" : "mouse";
}

void Use(KeyboardSession& s, const Button& button, Press press) {
    if (press == Press::Mouse) {
        s.Click(button);
        return;
    }
    ASSERT_EQ(s.form.Focused, &button) << button.Name << " should have the focus";
    s.Key(press == Press::Enter ? Qt::Key_Return : Qt::Key_Space);
}

// Whether a new game was started: "New Game" shows the six territory buttons.
bool NewGameStarted(const Form& form) {
    return form.Sverige.Visible;
}

TEST(FocusReturnWindow, ClosingThePanelsGivesTheFocusBackToTheirButtons) {
    struct PanelWays {
        const char* panel;
        const Button Form::*opener;
        const Button Form::*closer;
        const Panel Form::*shown;
    };
    const PanelWays panels[] = {
        {"help page", &Form::Hjalp, &Form::Button3, &Form::PanelHjalp},
        {"high-score panel", &Form::Button1, &Form::OK2, &Form::PanelHigh},
    };
    const Press presses[] = {Press::Enter, Press::Space, Press::Mouse};
    for (const PanelWays& p : panels) {
        for (bool inGame : {false, true}) {
            for (Press open : presses) {
                for (Press close : presses) {
                    SCOPED_TRACE(std::string(p.panel) + (inGame ? " in a game" : " before one") +
                                 ", opened with " + NameOf(open) + ", closed with " +
                                 NameOf(close));
                    auto s = std::make_unique<KeyboardSession>();
                    Form& form = s->form;
                    if (inGame) s->StartAs(form.Sverige);
                    const Button& opener = form.*p.opener;
                    if (open != Press::Mouse) s->TabTo(opener);
                    Use(*s, opener, open);
                    ASSERT_TRUE((form.*p.shown).Visible);
                    ASSERT_EQ(s->FocusWidget(), s->Widget(form.*p.closer));
                    Use(*s, form.*p.closer, close);
                    EXPECT_FALSE((form.*p.shown).Visible);
                    EXPECT_EQ(form.Focused, &opener);
                    EXPECT_EQ(s->FocusWidget(), s->Widget(opener));
                    if (inGame) {
                        s->Key(Qt::Key_Return);
                        EXPECT_FALSE(NewGameStarted(form)) << "Enter threw the game away";
                        EXPECT_EQ(s->game.PlayerTerritory, 3);
                    }
                }
            }
        }
    }
}

// Mordi wins with its next Factory: every other territory is empty.
void WinWithTheNextStep(KeyboardSession& s) {
    s.StartAs(s.form.Sverige);
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount && k != 3; ++c)
            s.game.TerritoryTable[k].Cities[c].Inhabitants = 0;
    ASSERT_EQ(s.form.Focused, &s.form.Bygg);
    // Enter goes down on "Factory" and comes up in the name box the win opens; that
    // release is no Enter typed in the box.
    QTest::keyPress(s.FocusWidget(), Qt::Key_Return);
    ASSERT_TRUE(s.form.PanelHigh.Visible) << "the win opens the name entry";
    ASSERT_EQ(s.FocusWidget(), s.Widget(s.form.HighText));
    QTest::keyRelease(s.FocusWidget(), Qt::Key_Return);
    ASSERT_TRUE(s.form.Save.Visible) << "the entry is still open";
    ASSERT_EQ(s.form.HighText.Text, "Name?");
    ASSERT_EQ(s.FocusWidget(), s.Widget(s.form.HighText));
}

TEST(FocusReturnWindow, TheNameEntryEndsOnCloseAndClosingGoesBackBehindThePanel) {
    struct Case {
        bool saveWithMouse;
        Press close;
    };
    const Case cases[] = {{false, Press::Enter}, {false, Press::Space}, {false, Press::Mouse},
                          {true, Press::Enter},  {true, Press::Space},  {true, Press::Mouse}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saveWithMouse ? "Save clicked" : "Enter in the box") +
                     ", closed with " + NameOf(c.close));
        auto s = std::make_unique<KeyboardSession>();
        Form& form = s->form;
        WinWithTheNextStep(*s);
        QTest::keyClicks(s->FocusWidget(), "Kim");
        if (c.saveWithMouse)
            s->Click(form.Save);
        else
            s->Key(Qt::Key_Return);
        EXPECT_NE(s->files.files["highscr.qwe"].find("Mordi  Kim"), std::string::npos);
        // The entry is over; the panel stays with the focus on "Close".
        EXPECT_FALSE(form.Save.Visible);
        EXPECT_TRUE(form.PanelHigh.Visible);
        EXPECT_EQ(form.Focused, &form.OK2);
        EXPECT_EQ(s->FocusWidget(), s->Widget(form.OK2));

        Use(*s, form.OK2, c.close);
        EXPECT_FALSE(form.PanelHigh.Visible);
        // "Factory", which had the focus, is off after the won game, as are the other
        // activities: the next control in the keyboard order that can take the focus, round
        // to the start. The game is over, so that is "New Game".
        EXPECT_EQ(form.Focused, &form.Nytt);
        EXPECT_EQ(s->FocusWidget(), s->Widget(form.Nytt));
    }
}

TEST(FocusReturnWindow, TabLandsOnTheChosenSpeedAndTheArrowKeysMoveWithinTheChoice) {
    KeyboardSession s;
    Form& form = s.form;
    s.Click(form.Demo);
    s.TabTo(form.SpelHastighet);
    s.Key(Qt::Key_Space);
    ASSERT_TRUE(form.RGroupDemo.Visible);
    ASSERT_EQ(form.RGroupDemo.ItemIndex, 4);

    s.Key(Qt::Key_Tab);
    EXPECT_EQ(form.Focused, &form.RGroupDemo);
    EXPECT_EQ(form.RGroupDemo.ItemIndex, 4) << "Tab changes no speed";
    EXPECT_EQ(form.DatorTimer.Interval, 5000);
    auto* focused = qobject_cast<QAbstractButton*>(s.FocusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(), "5 sec");

    // Three columns filled top to bottom: "0.01 sec" "1 sec" "5 sec" over "0.5 sec" "3 sec"
    // "10 sec".
    struct Step {
        Qt::Key key;
        const char* lands;
        int interval;
    };
    const Step steps[] = {{Qt::Key_Left, "1 sec", 1000},
                          {Qt::Key_Down, "3 sec", 3000},
                          {Qt::Key_Right, "10 sec", 10000},
                          {Qt::Key_Up, "5 sec", 5000},
                          {Qt::Key_Left, "1 sec", 1000}};
    for (const Step& step : steps) {
        s.Key(step.key);
        focused = qobject_cast<QAbstractButton*>(s.FocusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(), step.lands);
        EXPECT_TRUE(focused->isChecked());
        EXPECT_EQ(form.DatorTimer.Interval, step.interval) << step.lands;
    }

    // Tab leaves the choice at once; Shift+Tab comes back on the chosen speed.
    s.Key(Qt::Key_Tab);
    EXPECT_NE(form.Focused, &form.RGroupDemo);
    s.Key(Qt::Key_Tab, Qt::ShiftModifier);
    focused = qobject_cast<QAbstractButton*>(s.FocusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(), "1 sec");
    EXPECT_EQ(form.DatorTimer.Interval, 1000);
}

} // namespace
