/*
 * Walks the territories and their cities after a step, works out afresh what the state should be,
 * and gathers the violations into one text, so that a failing step reports them together. An empty
 * text means success. The one thing remembered between calls is which territories have ever been
 * empty; without NewGame() those marks would carry over into the next game.
 */
#include "support/InvariantChecker.h"

#include <sstream>

::testing::AssertionResult InvariantChecker::AfterStep() {
    std::ostringstream faults;
    for (int k = 1; k <= TerritoryCount; ++k) {
        const LandPost& land = game_.TerritoryTable[k];
        if (land.Bombs < 0) faults << land.Name << " has " << land.Bombs << " bombs; ";
        if (land.LaunchPads < 0)
            faults << land.Name << " has " << land.LaunchPads << " launch pads; ";
        int total = 0;
        for (int c = 1; c <= CityCount; ++c) {
            const City& city = land.Cities[c];
            total += city.Inhabitants;
            if (city.Inhabitants < 0)
                faults << land.Name << " city " << c << " has " << city.Inhabitants
                       << " inhabitants; ";
            // The picture is checked against this computed level and not the stored one, so a
            // stale level with a matching stale picture yields two faults.
            const int level = IconLevelFor(city.Inhabitants);
            if (city.IconLevel != level)
                faults << land.Name << " city " << c << " at level " << city.IconLevel << " with "
                       << city.Inhabitants << " inhabitants; ";
            if (city.Image->Bitmap != game_.form.HouseLevels[level].House->Bitmap)
                faults << city.Image->Name << " does not show hus" << level << "; ";
        }
        // Set before Alive is checked, so a territory emptied in this very step must already be
        // dead. The mark stays: if the total goes from 0 back to 300, Alive must still be 0.
        if (total == 0) reachedZero_[k] = true;
        if (land.Alive != (reachedZero_[k] ? 0 : 1))
            faults << land.Name << " Alive " << land.Alive << " after totals "
                   << (reachedZero_[k] ? "that reached 0" : "never 0") << "; ";
        // Targets are not checked for dead territories or for other activities.
        if (land.Alive == 1 &&
            (land.CurrentActivity == Activity::Attack ||
             land.CurrentActivity == Activity::Propaganda) &&
            (land.TargetTerritory < 1 || land.TargetTerritory > TerritoryCount ||
             land.TargetCity < 1 || land.TargetCity > CityCount))
            faults << land.Name << " acts " << static_cast<int>(land.CurrentActivity)
                   << " on territory " << land.TargetTerritory << " city " << land.TargetCity
                   << "; ";
    }
    // 0 stands for no player. The range is tested first because the number then indexes the table.
    const int p = game_.PlayerTerritory;
    if (p < 0 || p > TerritoryCount)
        faults << "PlayerTerritory " << p << "; ";
    else if (p != 0 && (game_.TerritoryTable[p].Alive != 1 ||
                        game_.TerritoryTable[p].ComputerControlled != 0))
        faults << "player " << p << " Alive " << game_.TerritoryTable[p].Alive
               << " ComputerControlled " << game_.TerritoryTable[p].ComputerControlled << "; ";

    const std::string text = faults.str();
    if (text.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
}
