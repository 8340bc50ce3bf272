#include "EngineTestGame.h"
#include "support/ShownWindow.h"

#include <QPushButton>
#include <QTest>

namespace {

// The real window on Qt's offscreen platform, played with the mouse. The animation timer
// is stopped after the new game so that only the clicks draw.
class PlayByClicks : public EngineTest {
protected:
    void SetUp() override {
        random.Repeat(TerritoryCount, 5, 0);
        Press(form.Nytt);
        form.AnimTimer.SetEnabled(false);
        window.Sync();
        Press(form.Sverige);
        checker.NewGame();
        sound.Take();
    }

    QPushButton* ButtonOf(const Control& control) {
        return qobject_cast<QPushButton*>(window.WidgetFor(control));
    }
    void Press(const Button& button) {
        QPushButton* widget = ButtonOf(button);
        ASSERT_NE(widget, nullptr) << button.Name;
        ASSERT_TRUE(widget->isEnabled()) << button.Name;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // A click on the map canvas at a point of the map panel.
    void ClickMap(int left, int top) {
        QTest::mouseClick(window.WidgetFor(form.PanelKarta), Qt::LeftButton, {}, QPoint(left, top));
    }
    // The next step: the computer activates launch pads and nothing burns.
    void QuietStep() {
        QuietComputers();
        NoFire(6);
    }

    ShownWindow window{game};
};

TEST_F(PlayByClicks, FactoryLaunchPadAttackAndPropagandaThroughTheWindow) {
    random.Add({{3, 0}, {3, 0}});
    QuietStep();
    Press(form.Bygg);
    EXPECT_TRUE(checker.AfterStep());
    EXPECT_EQ(form.SvText.Text, "Mordi is building");
    EXPECT_EQ(form.Bomber.Text, "6");
    EXPECT_EQ(sound.Take(), Sounds{"once 5"});

    QuietStep();
    Press(form.BombRamp);
    EXPECT_TRUE(checker.AfterStep());
    EXPECT_EQ(form.SvText.Text, "Mordi activates a launch pad");
    EXPECT_TRUE(ButtonOf(form.Anfall)->isEnabled());

    Press(form.Anfall);
    EXPECT_FALSE(ButtonOf(form.Anfall)->isEnabled());
    EXPECT_TRUE(window.WidgetFor(form.PanelKarta)->isEnabled());
    QuietStep();
    random.Add(200, 150);
    ClickMap(form.Ty2.Left + 5, form.Ty2.Top + 5);
    EXPECT_TRUE(checker.AfterStep());
    EXPECT_EQ(Inhabitants(6, 2), 800);
    EXPECT_EQ(form.SvText.Text, "Mordi bombing Cyog, 200.000 inhab. died");
    EXPECT_FALSE(window.WidgetFor(form.PanelKarta)->isEnabled());

    // Where the icons of Quae's cities 3 and 4 overlap, the later one in the stacking
    // order takes the click.
    QuietStep();
    Press(form.BombRamp);
    Press(form.Anfall);
    QuietStep();
    random.Add(200, 0);
    ASSERT_GT(form.Is4.Left + form.Is4.Width, form.Is3.Left);
    ASSERT_GT(form.Is4.Top + form.Is4.Height, form.Is3.Top);
    ClickMap(form.Is3.Left + 1, form.Is3.Top + 1);
    EXPECT_TRUE(checker.AfterStep());
    EXPECT_EQ(Land(3).TargetTerritory, 1);
    EXPECT_EQ(Land(3).TargetCity, 4);
    EXPECT_EQ(Inhabitants(1, 4), 450);

    Press(form.Propaganda);
    QuietStep();
    random.Add({{3, 0}, {100, 9}});
    ClickMap(form.Fi3.Left + 5, form.Fi3.Top + 5);
    EXPECT_TRUE(checker.AfterStep());
    EXPECT_EQ(form.SvText.Text, "Mordi got 19.000 new inhab. from Xaib");
    EXPECT_EQ(form.fiLabel.Text, "3231 th.");
}

} // namespace
