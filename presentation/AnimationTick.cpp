#include "engine/Game.h"

// The 100 ms tick that keeps the map alive between engine steps. Every random draw below is
// part of the game's behaviour: its place and its range must not change.

namespace {

// How far a flying bomb moves per tick, on each axis.
constexpr int BombStep = 3;

// The cries of the battle, by a draw 1..5.
constexpr SoundId Cries[] = {SoundId::Reloading, SoundId::Hit, SoundId::DyingCry,
                             SoundId::OtherDyingCry, SoundId::CryOfPain};

// The city a propaganda or attack aims at, or none when the record names no city.
Picture* TargetImage(Territories& table, const LandPost& land) {
    if (land.TargetTerritory < 1 || land.TargetTerritory > TerritoryCount) return nullptr;
    if (land.TargetCity < 1 || land.TargetCity > CityCount) return nullptr;
    return table[land.TargetTerritory].Cities[land.TargetCity].Image;
}

// One step of the bomb toward the city's top-left corner: first down or up, then sideways.
void MoveBomb(Picture& bomb, const Picture& goal) {
    bomb.Top = goal.Top < bomb.Top ? bomb.Top - BombStep : bomb.Top + BombStep;
    bomb.Left = goal.Left < bomb.Left ? bomb.Left - BombStep : bomb.Left + BombStep;
}

// Three strokes meeting on the city's left edge, 30 pixels below its top. The map's bitmap
// lies 8 pixels into the panel, yet panel coordinates are used as they stand.
void DrawLine(Picture& map, int fromLeft, int fromBottom, const Picture& goal, Colour middle) {
    const int toLeft = goal.Left;
    const int toTop = goal.Top + goal.Height - 10;
    map.DrawLine(Colour::Black, fromLeft, fromBottom - 10, toLeft, toTop);
    map.DrawLine(Colour::Black, fromLeft, fromBottom - 8, toLeft, toTop);
    map.DrawLine(middle, fromLeft, fromBottom - 9, toLeft, toTop);
}

} // namespace

void Game::AnimTimerTimer() {
    Form& f = form;

    for (int k = 1; k <= TerritoryCount; ++k) {
        LandPost& land = TerritoryTable[k];
        Picture& second = *land.ActivityMarker2;

        if (land.Alive == 0) {
            // A wiped-out territory acts no more; its debris flickers over the flames.
            land.PlannedActivity = Activity::None;
            land.CurrentActivity = Activity::None;
            second.Visible = random.below(2) == 1;
            continue;
        }

        if (land.CurrentActivity == Activity::Attack) {
            // The launch tower stands steadily while its bomb flies off.
            second.Visible = true;
            Picture* goal = TargetImage(TerritoryTable, land);
            if (goal == nullptr) continue;
            MoveBomb(*land.ActivityMarker, *goal);
            if (MapLinesPending != 0)
                DrawLine(f.Karta, second.Left, second.Top + second.Height, *goal, Colour::White);
            continue;
        }

        second.Visible = random.below(2) == 1;
        if (land.CurrentActivity == Activity::Propaganda && MapLinesPending != 0) {
            // The mast still stands at home on the first tick after a step, so both markers
            // share its Left; the mast gives the height.
            Picture* goal = TargetImage(TerritoryTable, land);
            const Picture& mast = *land.ActivityMarker;
            if (goal != nullptr)
                DrawLine(f.Karta, second.Left, mast.Top + mast.Height, *goal, Colour::Black);
        }
    }
    MapLinesPending = 0;

    const int bird = random.below(50);
    if (bird == 1) sound.PlaySoundLooping(SoundId::Birds);
    if (bird == 2) sound.PlaySoundLooping(SoundId::MoreBirds);

    // The war is heard only while a player fights it and nobody has won yet.
    if (PlayerTerritory == 0 || f.PanelFlagg.Visible) return;
    if (random.below(200) == 1) sound.PlaySoundOnce(SoundId::MachineGun);
    if (random.below(200) == 2) sound.PlaySoundOnce(SoundId::MoreGunfire);
    const int cry = random.below(300);
    if (cry >= 1 && cry <= 5) sound.PlaySoundOnce(Cries[cry - 1]);
}
