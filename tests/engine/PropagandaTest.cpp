/*
 * Checks propaganda, which moves people between the city it is aimed at and a receiving city of
 * the territory that sends it. One parameterized test prepares both cities, scripts the draws,
 * calls ResolvePropaganda once and compares the counts, message, sound and the two man pictures
 * with the case. A separate test lets two territories work on the same victim, to show that a
 * receiving city drawn for the first is kept for the second. The targets must be set before the
 * call, because the victim's own TargetCity decides which city receives.
 */
#include "EngineTestGame.h"
#include "engine/StepPhases.h"

#include <string>
#include <vector>

namespace {

// Success moves people from Zaey to Quae and Backfire moves them the other way. Failure moves
// nobody and is reached when the draws go against Quae while the city it aimed at is empty.
enum class Outcome { Success, Backfire, Failure };

// Propaganda of Quae (1) on Zaey (2), aimed at Zaey's city 3. The receiving city is the
// Quae city that Zaey's own TargetCity names.
struct PropagandaCase {
    const char* name;
    int player;
    // Caps a success, and decides between backfire and failure: the same first draw of 1 backfires
    // at 500 inhabitants and fails at 0.
    int victimCity;      // inhabitants of Zaey's city 3
    // Caps a backfire, since the people lost come out of this city. It may be 0 in a success,
    // where a ruin gains people again.
    int receivingCity;   // inhabitants of the receiving city of Quae
    // A value from 1 to 5 is used as it stands and costs no draw; 0 adds a draw out of 5 to the
    // script.
    int victimTarget;    // Zaey's TargetCity before; 0 has it drawn
    // Equals victimTarget unless that is 0; then it is the drawn number plus one, so a draw of 3
    // means city 4.
    int receivingNumber; // the receiving city's number
    // In the order they are used: one out of 3 for the result, one out of 2 if Quae is the player
    // and the first was 1, one out of 5 if the receiving city is open, and one out of 100 for the
    // amount. A failure stops before the amount.
    std::vector<ScriptedRandom::Draw> draws;
    Outcome outcome;
    // Ten plus the last draw, capped at what the losing city holds: 89 moves 99, while 50 would
    // move 60 but takes only 40 from a city of 40. Without a sign; the outcome gives the
    // direction.
    int moved;
    // Thousands are written as ".000" after the number, but a move of nobody reads plain "0",
    // unlike the bombing message with its "0.000".
    const char* message;
    // Empty when the player is neither side, and also when the propaganda fails.
    Sounds sounds;
};

class QuaeOnZaey : public EngineTest, public ::testing::WithParamInterface<PropagandaCase> {};

TEST_P(QuaeOnZaey, MovesPeopleTheWayTheDrawsSay) {
    const PropagandaCase& c = GetParam();
    // Opening comes first because it starts a new game, which sets the targets that the lines
    // below replace.
    Open(c.player);
    Land(1).TargetTerritory = 2;
    Land(1).TargetCity = 3;
    // This is the victim's field, not Quae's: the number Zaey aims at also names the Quae city
    // that receives.
    Land(2).TargetCity = c.victimTarget;
    Inhabitants(2, 3) = c.victimCity;
    // Filled under the expected number even when the city is still to be drawn, so a wrong draw
    // would change another city and fail the counts below.
    Inhabitants(1, c.receivingNumber) = c.receivingCity;
    for (const ScriptedRandom::Draw& d : c.draws) random.Add(d.range, d.result);

    // Called directly instead of through a step, so no planning or fire draws have to be scripted
    // and no other territory acts.
    ResolvePropaganda(game, 1, 2);

    // Counted as seen from Quae: 30 people in a backfire become -30, so one pair of checks serves
    // both directions and also shows that nobody is lost on the way.
    const int moved = c.outcome == Outcome::Backfire ? -c.moved : c.moved;
    // A drawn receiving city is written back to the victim's record, even when the victim is the
    // player; a city that was already set stays as it was.
    EXPECT_EQ(Land(2).TargetCity, c.receivingNumber);
    EXPECT_EQ(Inhabitants(2, 3), c.victimCity - moved);
    EXPECT_EQ(Inhabitants(1, c.receivingNumber), c.receivingCity + moved);
    EXPECT_EQ(game.StepMessages[1], c.message);
    // Only the sender's slot gets a message, so a victim's message for its own activity cannot be
    // overwritten here.
    EXPECT_EQ(game.StepMessages[2], "");
    EXPECT_EQ(sound.Take(), c.sounds);

    // Taken from the form by number, because the receiving city differs between the cases while
    // the target is Zaey's city 3 in all of them.
    const Picture& receiving = *game.form.Territories[1].Cities[c.receivingNumber];
    switch (c.outcome) {
    case Outcome::Success:
        // The man appears just below the city that gains people, here the receiving city in Quae.
        EXPECT_EQ(form.NoMan.Top, receiving.Top + 25);
        EXPECT_EQ(form.NoMan.Left, receiving.Left);
        // The other man stays parked at -100, so a single step never shows people arriving on both
        // sides.
        EXPECT_EQ(form.IsMan.Top, -100);
        break;
    case Outcome::Backfire:
        // In a backfire Zaey's city 3 gains, so the man stands under that picture instead.
        EXPECT_EQ(form.IsMan.Top, form.No3.Top + 25);
        EXPECT_EQ(form.IsMan.Left, form.No3.Left);
        EXPECT_EQ(form.NoMan.Top, -100);
        break;
    case Outcome::Failure:
        // Nobody moved, so both men stay out of sight.
        EXPECT_EQ(form.IsMan.Top, -100);
        EXPECT_EQ(form.NoMan.Top, -100);
        break;
    }
}

using O = Outcome;
// A first draw of 0 or 2 wins, and a 1 goes against the sender. When Quae is the player, a 1 gets
// a second chance out of 2, where 0 still wins and 1 backfires or fails. The sound follows the
// player's side: 2 when the player gains people and 3 when the player loses them, so a success
// against the player gives 3 and a backfire gives 2. In the demo the sounds are those of a sending
// player.
INSTANTIATE_TEST_SUITE_P(Cases, QuaeOnZaey,
                         ::testing::Values(PropagandaCase{"ComputerWins",
                                                          0,
                                                          1000,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 0}, {100, 89}},
                                                          O::Success,
                                                          99,
                                                          "Quae got 99.000 new inhab. from Zaey",
                                                          {"once 2"}},
                                           PropagandaCase{"NoMoreThanTheCityHolds",
                                                          0,
                                                          40,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 2}, {100, 50}},
                                                          O::Success,
                                                          40,
                                                          "Quae got 40.000 new inhab. from Zaey",
                                                          {"once 2"}},
                                           PropagandaCase{"NobodyFromAnEmptyCity",
                                                          0,
                                                          0,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 0}, {100, 5}},
                                                          O::Success,
                                                          0,
                                                          "Quae got 0 new inhab. from Zaey",
                                                          {"once 2"}},
                                           PropagandaCase{"ARuinReceives",
                                                          0,
                                                          500,
                                                          0,
                                                          2,
                                                          2,
                                                          {{3, 0}, {100, 0}},
                                                          O::Success,
                                                          10,
                                                          "Quae got 10.000 new inhab. from Zaey",
                                                          {"once 2"}},
                                           PropagandaCase{"ComputerBackfires",
                                                          0,
                                                          500,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 1}, {100, 20}},
                                                          O::Backfire,
                                                          30,
                                                          "Quae lost 30.000 inhab. to Zaey",
                                                          {"once 3"}},
                                           PropagandaCase{"BackfireFromAnEmptyCity",
                                                          0,
                                                          500,
                                                          0,
                                                          2,
                                                          2,
                                                          {{3, 1}, {100, 99}},
                                                          O::Backfire,
                                                          0,
                                                          "Quae lost 0 inhab. to Zaey",
                                                          {"once 3"}},
                                           PropagandaCase{"BackfireNoMoreThanTheCityHolds",
                                                          0,
                                                          500,
                                                          25,
                                                          2,
                                                          2,
                                                          {{3, 1}, {100, 90}},
                                                          O::Backfire,
                                                          25,
                                                          "Quae lost 25.000 inhab. to Zaey",
                                                          {"once 3"}},
                                           PropagandaCase{"FailsOnAnEmptyCity",
                                                          0,
                                                          0,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 1}},
                                                          O::Failure,
                                                          0,
                                                          "Quaes propaganda failed.",
                                                          {}},
                                           PropagandaCase{"PlayerWinsAtOnce",
                                                          1,
                                                          1000,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 0}, {100, 0}},
                                                          O::Success,
                                                          10,
                                                          "Quae got 10.000 new inhab. from Zaey",
                                                          {"once 2"}},
                                           PropagandaCase{"PlayerWinsOnTheSecondDraw",
                                                          1,
                                                          1000,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 1}, {2, 0}, {100, 0}},
                                                          O::Success,
                                                          10,
                                                          "Quae got 10.000 new inhab. from Zaey",
                                                          {"once 2"}},
                                           PropagandaCase{"PlayerBackfires",
                                                          1,
                                                          1000,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 1}, {2, 1}, {100, 0}},
                                                          O::Backfire,
                                                          10,
                                                          "Quae lost 10.000 inhab. to Zaey",
                                                          {"once 3"}},
                                           PropagandaCase{"PlayerFails",
                                                          1,
                                                          0,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 1}, {2, 1}},
                                                          O::Failure,
                                                          0,
                                                          "Quaes propaganda failed.",
                                                          {}},
                                           PropagandaCase{"PlayerIsWonFrom",
                                                          2,
                                                          1000,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 2}, {100, 0}},
                                                          O::Success,
                                                          10,
                                                          "Quae got 10.000 new inhab. from Zaey",
                                                          {"once 3"}},
                                           PropagandaCase{"PlayerWinsItBack",
                                                          2,
                                                          1000,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 1}, {100, 0}},
                                                          O::Backfire,
                                                          10,
                                                          "Quae lost 10.000 inhab. to Zaey",
                                                          {"once 2"}},
                                           PropagandaCase{"PlayerLooksOn",
                                                          3,
                                                          1000,
                                                          1000,
                                                          2,
                                                          2,
                                                          {{3, 0}, {100, 0}},
                                                          O::Success,
                                                          10,
                                                          "Quae got 10.000 new inhab. from Zaey",
                                                          {}},
                                           PropagandaCase{"ReceivingCityDrawnIntoThePlayersRecord",
                                                          2,
                                                          1000,
                                                          500,
                                                          0,
                                                          4,
                                                          {{3, 0}, {5, 3}, {100, 0}},
                                                          O::Success,
                                                          10,
                                                          "Quae got 10.000 new inhab. from Zaey",
                                                          {"once 3"}}),
                         [](const ::testing::TestParamInfo<PropagandaCase>& info) {
                             // GoogleTest makes these part of the test names, so each must be
                             // unique and hold only letters, digits and underscores.
                             return info.param.name;
                         });

// The receiving city belongs to the victim's record rather than to a sender, so both senders gain
// in their own city of the same number.
TEST_F(EngineTest, ASecondPropagandaOnThePlayerUsesTheSameReceivingCity) {
    Open(2);
    // Zero means not chosen yet, which makes the first propaganda draw a city and store it.
    Land(2).TargetCity = 0;
    for (int j : {1, 3}) {
        Land(j).TargetTerritory = 2;
        Land(j).TargetCity = 1;
    }
    // Quae's call takes three draws: 0 wins, 4 chooses city 5, and 0 moves the minimum of 10.
    random.Add({{3, 0}, {5, 4}, {100, 0}});
    // Mordi's call has no draw out of 5, because Zaey's TargetCity is already 5 by then. If the
    // first call did not store its choice, the second would ask for a draw that is not in the
    // script.
    random.Add({{3, 0}, {100, 0}});

    ResolvePropaganda(game, 1, 2);
    ResolvePropaganda(game, 3, 2);

    EXPECT_EQ(Land(2).TargetCity, 5);
    EXPECT_EQ(Inhabitants(1, 5), 510);
    EXPECT_EQ(Inhabitants(3, 5), 1010);
    // Both senders aim at Zaey's city 1, which loses 10 twice and goes from 500 to 480, while city
    // 5 gains 10 in Quae and 10 in Mordi.
    EXPECT_EQ(Inhabitants(2, 1), 480);
}

} // namespace
