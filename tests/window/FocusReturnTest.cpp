#include "window/FocusReturn.h"

#include "support/ScratchDirectory.h"
#include "support/TestGame.h"

#include <string>

namespace {

// Where the focus goes when the high-score panel closes after its button has gone away, or
// when the help page closes over "New Game": rules on the form alone, without a window.
class FocusReturnRules : public ScratchDirectory {};

TEST_F(FocusReturnRules, TheFocusSkipsNewGameOnlyDuringAGameAndOnlyWhenItWasNotThere) {
    struct Case {
        const char* situation;
        bool inGame;
        bool fromNewGame;
        const char* lands;
    };
    const Case cases[] = {
        {"before a game, the button gone", false, false, "Nytt"},
        {"in a game, the button gone", true, false, "Button1"},
        {"in a game, opened over New Game", true, true, "Nytt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TestGame t;
        t.game.FormCreate();
        if (c.inGame) t.StartWith(3);
        FocusReturn focus(t.form);
        auto event = [&](auto handler) {
            handler();
            focus.AfterEvent();
        };
        if (c.fromNewGame) {
            event([&] { t.form.SetFocus(t.form.Nytt); });
            event([&] { t.game.HjalpClick(); });
            ASSERT_EQ(t.form.Focused, &t.form.Button3);
            event([&] { t.game.Button3Click(); });
        } else {
            // "Quit" is the last button of the command panel, before the activities.
            event([&] { t.form.SetFocus(t.form.Button2); });
            event([&] { t.game.Button1Click(); });
            ASSERT_EQ(t.form.Focused, &t.form.OK2);
            // The button that had the focus can no longer take it, nor can the activities:
            // the next one in the keyboard order after it that can, round to the start.
            t.form.Button2.Visible = false;
            t.form.Panel4.Visible = false;
            event([&] { t.game.OK2Click(); });
        }
        ASSERT_NE(t.form.Focused, nullptr);
        EXPECT_EQ(t.form.Focused->Name, c.lands);
    }
}

TEST_F(FocusReturnRules, ALostFocusInsideAnOpenPanelStaysInIt) {
    TestGame t;
    t.game.FormCreate();
    FocusReturn focus(t.form);
    t.form.SetFocus(t.form.Nytt);
    focus.AfterEvent();
    // The name entry as the engine opens it after a win.
    t.game.WinnerScore = 5000;
    t.game.OpenHighScoreEntry();
    focus.AfterEvent();
    ASSERT_EQ(t.form.Focused, &t.form.HighText);
    // "Save" takes the focus with the click, which ends the entry and hides the button.
    t.form.SetFocus(t.form.Save);
    t.game.SaveClick();
    focus.AfterEvent();
    EXPECT_EQ(t.form.Focused, &t.form.OK2);
    t.game.OK2Click();
    focus.AfterEvent();
    EXPECT_EQ(t.form.Focused, &t.form.Nytt) << "the focus before the entry, no game running";
}

} // namespace
