#pragma once

#include <QString>

// The game's texts as speech reads them. The window writes numbers for the eye ("1000 000",
// "3250 th.", "33.000 new inhab."); a speech synthesiser reads those digit by digit or as
// decimals, so what assistive technology is told writes them out in full.
namespace spoken {

// A count with thousands separators: 3250 gives "3,250".
QString Grouped(long long n);
// Every number the game writes in its own way, and its abbreviations, in words.
QString Text(const QString& shown);

} // namespace spoken
