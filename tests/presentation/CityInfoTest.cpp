/*
 * Points at cities and at the bare map by calling the mouse handlers directly, then reads back
 * what the form shows: the skyline picture, the inhabitants text, the frame around the city and
 * the prompt. The fixture starts every test from a freshly opened game, so a test only sets the
 * state it varies. The handlers keep their results in the form, which is why the order of pointer
 * moves within a test matters.
 */
#include "OpenedGame.h"

#include <set>
#include <string>
#include <utility>

namespace {

class CityInfo : public OpenedGame {
protected:
    // The skyline the city panel shows, 1..5, or 0 for none; fails on more than one.
    int ShownSkyline() {
        const Picture* skylines[] = {&game.form.City1, &game.form.City2, &game.form.City3,
                                     &game.form.City4, &game.form.City5};
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            if (!skylines[i]->Visible) continue;
            // The check does not stop the loop: with City2 and City4 both visible it reports the
            // pair and the method returns 4, the last one found.
            EXPECT_EQ(shown, 0) << "City" << shown << " and City" << i + 1 << " both shown";
            shown = i + 1;
        }
        return shown;
    }
};

TEST_F(CityInfo, SkylineAndInhabitantsFollowTheCitySize) {
    struct Case {
        int inhabitants;
        int skyline;
        const char* text;
    };
    // The counts sit on both sides of each limit: above 500 gives skyline 1, 251 to 500 gives 2,
    // 101 to 250 gives 3, 1 to 100 gives 4, and zero or less gives 5. The thousands suffix
    // disappears at zero, and -7 is shown as 0.
    const Case cases[] = {
        {1000, 1, "Inhabitant: 1000 000"}, {501, 1, "Inhabitant: 501 000"},
        {500, 2, "Inhabitant: 500 000"},   {251, 2, "Inhabitant: 251 000"},
        {250, 3, "Inhabitant: 250 000"},   {101, 3, "Inhabitant: 101 000"},
        {100, 4, "Inhabitant: 100 000"},   {1, 4, "Inhabitant: 1 000"},
        {0, 5, "Inhabitant: 0"},           {-7, 5, "Inhabitant: 0"},
    };
    for (const Case& c : cases) {
        game.TerritoryTable[5].Cities[2].Inhabitants = c.inhabitants;
        // Leaving for the bare map drops the city of the previous round, so De2 is entered afresh
        // with the new count.
        game.KartaorigMouseMove();
        game.form.De2.OnMouseMove();
        EXPECT_EQ(ShownSkyline(), c.skyline) << c.inhabitants;
        EXPECT_TRUE(game.form.Cityinhab.Visible);
        EXPECT_EQ(game.form.Cityinhab.Text, c.text);
    }
}

TEST_F(CityInfo, EveryCityFramesItselfAndNamesItself) {
    // A set drops duplicates, so 6 territories with 5 cities reach 30 only if no two prompts are
    // equal.
    std::set<std::string> prompts;
    for (int k = 1; k <= TerritoryCount; ++k) {
        for (int c = 1; c <= CityCount; ++c) {
            const Picture& image = *game.form.Territories[k].Cities[c];
            image.OnMouseMove();
            EXPECT_EQ(game.form.Mark.Top, image.Top) << image.Name;
            EXPECT_EQ(game.form.Mark.Left, image.Left) << image.Name;
            EXPECT_EQ(game.form.ValText.Text.rfind("Choose city (", 0), 0u) << image.Name;
            prompts.insert(game.form.ValText.Text);
        }
    }
    EXPECT_EQ(prompts.size(), 30u) << "every city has a name of its own";

    // The loop above would still pass if two cities had swapped names; these samples tie
    // particular pictures to their exact names.
    const std::pair<Picture Form::*, const char*> samples[] = {
        {&Form::Is1, "Choose city (Montoc)"},  {&Form::Is3, "Choose city (Aptec)"},
        {&Form::No3, "Choose city (Aricaes)"}, {&Form::Sv5, "Choose city (Hitrasa)"},
        {&Form::Fi4, "Choose city (Nafyes)"},  {&Form::De1, "Choose city (Doloic)"},
        {&Form::Ty4, "Choose city (Obtadt)"},  {&Form::Ty5, "Choose city (Noharch)"},
    };
    for (const auto& [image, prompt] : samples) {
        (game.form.*image).OnMouseMove();
        EXPECT_EQ(game.form.ValText.Text, prompt) << (game.form.*image).Name;
    }
}

TEST_F(CityInfo, OverlappingCitiesEachShowTheirOwnInformation) {
    // Is3 (Aptec, 1000) and Is4 (Baub, 500) overlap: the pointer goes from one to the other
    // without crossing the bare map.
    game.form.Is3.OnMouseMove();
    EXPECT_EQ(game.form.Cityinhab.Text, "Inhabitant: 1000 000");
    EXPECT_EQ(ShownSkyline(), 1);

    game.form.Is4.OnMouseMove();
    EXPECT_EQ(game.form.Mark.Top, game.form.Is4.Top);
    EXPECT_EQ(game.form.Mark.Left, game.form.Is4.Left);
    EXPECT_EQ(game.form.ValText.Text, "Choose city (Baub)");
    EXPECT_EQ(game.form.Cityinhab.Text, "Inhabitant: 500 000");
    EXPECT_EQ(ShownSkyline(), 2);
}

TEST_F(CityInfo, TheBareMapClearsThePanelAndRestoresThePrompt) {
    struct Case {
        Activity selected;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {Activity::LaunchPad, "Choose Territory", "Choose Territory"},
        {Activity::Propaganda, "Choose city (Lozne)", "Choose city"},
        {Activity::Attack, "Choose city (Lozne)", "Choose city"},
    };
    for (const Case& c : cases) {
        game.SelectedActivity = c.selected;
        game.form.Is2.OnMouseMove();
        // Set after the move over Is2, because that move writes a prompt of its own.
        game.form.ValText.Text = c.before;
        game.form.Karta.OnMouseMove();
        EXPECT_EQ(game.form.ValText.Text, c.after) << static_cast<int>(c.selected);
        EXPECT_EQ(ShownSkyline(), 0);
        EXPECT_FALSE(game.form.Cityinhab.Visible);
        EXPECT_EQ(game.form.Mark.Top, -100);
        EXPECT_EQ(game.form.Mark.Left, -100);
    }
}

} // namespace
