#include "KeyboardWindow.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The darkest grey in the middle half of a button, where its caption is drawn: black for an
// enabled caption, grey for a disabled one.
int CaptionGrey(QWidget* button) {
    const QImage shot = button->grab().toImage();
    int darkest = 255;
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y)
        for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    return darkest;
}

// A caption this dark reads as enabled.
constexpr int EnabledGrey = 64;

struct NewGameCase {
    const char* name;
    std::function<void(KeyboardSession&)> newGame;
};

const NewGameCase NewGameCases[] = {
    {"mouse", [](KeyboardSession& s) { s.Click(s.form.Nytt); }},
    {"attack waiting for a city",
     [](KeyboardSession& s) {
         s.Click(s.form.Anfall);
         s.Click(s.form.Nytt);
     }},
    {"attack with the focus",
     [](KeyboardSession& s) {
         s.TabTo(s.form.Anfall);
         s.Click(s.form.Nytt);
     }},
    {"keyboard",
     [](KeyboardSession& s) {
         s.TabTo(s.form.Nytt);
         s.Key(Qt::Key_Space);
     }},
    {"pointer over attack, keyboard",
     [](KeyboardSession& s) {
         QTest::mouseMove(s.Widget(s.form.Anfall));
         s.TabTo(s.form.Nytt);
         s.Key(Qt::Key_Space);
     }},
    {"attack pressed from the keyboard, Enter",
     [](KeyboardSession& s) {
         s.TabTo(s.form.Anfall);
         s.Key(Qt::Key_Space);
         s.TabTo(s.form.Nytt);
         s.Key(Qt::Key_Return);
     }},
    {"demo",
     [](KeyboardSession& s) {
         s.Click(s.form.Demo);
         s.Click(s.form.Nytt);
     }},
    {"demo at another speed",
     [](KeyboardSession& s) {
         s.Click(s.form.Demo);
         QTest::mouseClick(s.Widget(s.form.RGroupDemo)->findChildren<QRadioButton*>()[2],
                           Qt::LeftButton);
         s.Click(s.form.Nytt);
     }},
    {"attack waiting, demo",
     [](KeyboardSession& s) {
         s.Click(s.form.Anfall);
         s.Click(s.form.Demo);
         s.Click(s.form.Nytt);
     }},
    {"help page open",
     [](KeyboardSession& s) {
         s.Click(s.form.Hjalp);
         s.Click(s.form.Nytt);
     }},
    {"high-score panel open",
     [](KeyboardSession& s) {
         s.Click(s.form.Button1);
         s.Click(s.form.Nytt);
     }},
};

class DisabledAttackLook : public ::testing::TestWithParam<double> {};

// "Attack" enabled in the middle of a game, then a new game in each of these ways: the button
// is disabled in the game, in the widget and in what is drawn, before and after a territory.
TEST_P(DisabledAttackLook, NewGameInTheMiddleOfAGameDrawsAttackDisabled) {
    const double zoom = GetParam();
    for (const NewGameCase& sequence : NewGameCases) {
        SCOPED_TRACE(std::string(sequence.name) + " at zoom " + std::to_string(zoom));
        KeyboardSession s;
        s.window.resize(QSize(int(800 * zoom), int(600 * zoom)));
        QApplication::processEvents();
        s.StartAs(s.form.Sverige);
        for (int i = 0; i < 4; ++i) s.Click(s.form.Bygg);
        s.Click(s.form.BombRamp);
        QWidget* attack = s.Widget(s.form.Anfall);
        ASSERT_TRUE(s.form.Anfall.Enabled) << "no bomb to attack with";
        ASSERT_EQ(attack->width(), std::lround(89 * zoom));
        ASSERT_LE(CaptionGrey(attack), EnabledGrey) << "an enabled caption is not drawn black";

        sequence.newGame(s);
        EXPECT_FALSE(s.form.Anfall.Enabled);
        EXPECT_FALSE(attack->isEnabled());
        // Beside the other disabled activity buttons it looks the same.
        EXPECT_GT(CaptionGrey(attack), EnabledGrey);
        EXPECT_EQ(CaptionGrey(attack), CaptionGrey(s.Widget(s.form.Propaganda)));

        s.Click(s.form.Island);
        EXPECT_FALSE(s.form.Anfall.Enabled);
        EXPECT_FALSE(attack->isEnabled());
        EXPECT_GT(CaptionGrey(attack), EnabledGrey);
        EXPECT_LE(CaptionGrey(s.Widget(s.form.Bygg)), EnabledGrey);
    }
}

INSTANTIATE_TEST_SUITE_P(AtZooms, DisabledAttackLook, ::testing::Values(1.0, 1.75, 3.0),
                         [](const auto& info) {
                             return "Zoom" + std::to_string(int(info.param * 100));
                         });

} // namespace
