/*
 * Gives the names of territories and cities from constant tables, and an empty view for numbers
 * outside them. The views point into string literals, so they stay valid for the whole run.
 */
#include "presentation/PlaceNames.h"

#include "engine/TerritoryTable.h"

namespace {

constexpr std::string_view TerritoryNames[TerritoryCount + 1] = {"",     "Quae",  "Zaey", "Mordi",
                                                                 "Xaib", "Barec", "Cyog"};

// The empty first row and column keep the numbers, which start at 1, usable as indices.
constexpr std::string_view CityNames[TerritoryCount + 1][CityCount + 1] = {
    {},
    {"", "Montoc", "Lozne", "Aptec", "Baub", "Caturb"},
    {"", "Macona", "Louxa", "Aricaes", "Bilice", "Cebuli"},
    {"", "Dyert", "Ewot", "Fanoad", "Gapie", "Hitrasa"},
    {"", "Ismstoc", "Jenoti", "Kaoxel", "Nafyes", "Orsaky"},
    {"", "Doloic", "Elgien", "Friasak", "Gomelec", "Hargulu"},
    {"", "Isarark", "Jimmade", "Ketazy", "Obtadt", "Noharch"},
};

bool IsTerritory(int territory) {
    return territory >= 1 && territory <= TerritoryCount;
}

} // namespace

std::string_view TerritoryName(int territory) {
    return IsTerritory(territory) ? TerritoryNames[territory] : std::string_view();
}

std::string_view CityName(int territory, int city) {
    // Both numbers are checked before the table is indexed.
    if (!IsTerritory(territory) || city < 1 || city > CityCount) return {};
    return CityNames[territory][city];
}
