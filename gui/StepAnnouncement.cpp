/*
 * Turns changes in the game and its form into sentences for speech. Next compares the game with
 * the snapshot in the fields, gathers the news through Add and ends by calling Remember, so that a
 * change is told once. Remember can also be called alone, to set the baseline without speaking.
 * Situation neither reads nor changes the snapshot.
 */
#include "gui/StepAnnouncement.h"

#include "gui/SpokenText.h"

#include <QStringList>

namespace {

// Decodes UTF-8 and nothing more; the rewriting for speech happens later, in Add.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Name(const Game& game, int territory) {
    return Text(game.TerritoryTable[territory].Name);
}

int Inhabitants(const Game& game, int territory) {
    int total = 0;
    // Cities count from 1, and a negative count adds nothing: -5 and 20 give 20.
    for (int c = 1; c <= CityCount; ++c)
        total += std::max(0, game.TerritoryTable[territory].Cities[c].Inhabitants);
    return total;
}

QString ThousandInhabitants(int n) {
    return spoken::Grouped(n) + QStringLiteral(" thousand inhabitants");
}

// Sentences end with a full stop, so that speech pauses between them.
void Add(QStringList& parts, const QString& text) {
    // A blank line simplifies to nothing and is skipped; a trailing "..." is gone by now, so one
    // full stop replaces it.
    const QString said = spoken::Text(text);
    if (said.isEmpty()) return;
    const bool ends = said.endsWith(QLatin1Char('.')) || said.endsWith(QLatin1Char(':'));
    parts += ends ? said : said + QLatin1Char('.');
}

// The hover prompt names the city that the focus is on; the focus already says it.
bool IsCityPrompt(const std::string& prompt) {
    return prompt.rfind("Choose city (", 0) == 0;
}

} // namespace

void StepAnnouncement::Remember(const Game& game) {
    const Form& f = game.form;
    steps_ = game.StepsTaken;
    player_ = game.PlayerTerritory;
    prompt_ = f.ValText.Text;
    winner_ = f.PanelFlagg.Visible;
    nameEntry_ = f.PanelHigh.Visible && f.HighText.Enabled;
    highScores_ = f.PanelHigh.Visible;
    rows_ = f.HighList.Rows;
}

QString StepAnnouncement::Next(const Game& game) {
    const Form& f = game.form;
    QStringList parts;
    if (game.StepsTaken != steps_) {
        // The player's own line first, then the others in territory order.
        const int player = [&] {
            // Found by the bold line, not by PlayerTerritory; 0 when none is bold, and then the
            // lines are read from 1 up.
            for (int k = 1; k <= TerritoryCount; ++k)
                if (f.Territories[k].StatusLine->font.bold) return k;
            return 0;
        }();
        if (player) Add(parts, Text(f.Territories[player].StatusLine->Text));
        for (int k = 1; k <= TerritoryCount; ++k)
            if (k != player) Add(parts, Text(f.Territories[k].StatusLine->Text));
    }
    // The territory just chosen; a player wiped out hears it in the status lines.
    if (game.PlayerTerritory && game.PlayerTerritory != player_ && game.StepsTaken == steps_)
        Add(parts, QStringLiteral("Your territory %1").arg(Name(game, game.PlayerTerritory)));
    // After a step the prompt is repeated even if unchanged. A city prompt is not spoken but is
    // remembered, so a different prompt after it counts as changed.
    const bool promptChanged = f.ValText.Text != prompt_;
    if ((promptChanged || game.StepsTaken != steps_) && !IsCityPrompt(f.ValText.Text))
        Add(parts, Text(f.ValText.Text));
    if (f.PanelFlagg.Visible && !winner_ && f.VinnFlagg.Bitmap != PictureId::None) {
        const int first = static_cast<int>(PictureId::FlagQuae);
        // Relies on the flag pictures lying in territory order from FlagQuae: the third flag gives
        // 3. The range check drops other pictures.
        const int k = static_cast<int>(f.VinnFlagg.Bitmap) - first + 1;
        if (k >= 1 && k <= TerritoryCount)
            Add(parts, QStringLiteral("Conqueror: %1").arg(Name(game, k)));
    }
    const bool nameEntry = f.PanelHigh.Visible && f.HighText.Enabled;
    // The table opened for viewing is read row by row.
    if (f.PanelHigh.Visible && !highScores_ && !nameEntry) {
        // Not reached when the name entry closes, as highScores_ is already set then; only the
        // saved row is told.
        Add(parts, QStringLiteral("High scores, %1 rows:").arg(f.HighList.Rows.size()));
        for (std::size_t i = 0; i < f.HighList.Rows.size(); ++i)
            Add(parts, QStringLiteral("%1: %2").arg(i + 1).arg(Text(f.HighList.Rows[i])));
    }
    if (nameEntry && !nameEntry_)
        Add(parts, QStringLiteral("New high score for %1: %2. Type your name and press Enter")
                       .arg(Text(f.LandNamn.Text), ThousandInhabitants(game.WinnerScore)));
    if (!nameEntry && nameEntry_) {
        // A new row pushes the later ones down, so the first difference is the saved one: A, B, C
        // turned into A, N, B gives place 2.
        for (std::size_t i = 0; i < f.HighList.Rows.size(); ++i)
            if (i >= rows_.size() || f.HighList.Rows[i] != rows_[i]) {
                Add(parts, QStringLiteral("Saved in place %1: %2")
                               .arg(i + 1)
                               .arg(Text(f.HighList.Rows[i]).simplified()));
                break;
            }
    }
    // Last, since the tests above need the old values.
    Remember(game);
    return parts.join(QLatin1Char(' '));
}

QString StepAnnouncement::Situation(const Game& game) {
    const Form& f = game.form;
    const int player = game.PlayerTerritory;
    QStringList parts;
    if (player) {
        const LandPost& own = game.TerritoryTable[player];
        Add(parts, QStringLiteral("Your territory %1, %2, %3 bombs, %4 launch pads")
                       .arg(Name(game, player), ThousandInhabitants(Inhabitants(game, player)))
                       .arg(own.Bombs)
                       .arg(own.LaunchPads));
    } else {
        Add(parts, QStringLiteral("No territory of yours"));
    }
    for (int k = 1; k <= TerritoryCount; ++k) {
        // Without a player this skips none, since player is 0.
        if (k == player) continue;
        const LandPost& land = game.TerritoryTable[k];
        Add(parts, land.Alive ? QStringLiteral("%1, %2").arg(
                                    Name(game, k), ThousandInhabitants(Inhabitants(game, k)))
                              : QStringLiteral("%1 wiped out").arg(Name(game, k)));
    }
    if (!f.ValText.Text.empty() && !IsCityPrompt(f.ValText.Text)) Add(parts, Text(f.ValText.Text));
    return parts.join(QLatin1Char(' '));
}
