/*
 * Looks a city's name up in a constant table by territory and city number, giving an empty view
 * when either number is out of range.
 */
#include "presentation/CityNames.h"

#include "form/TerritoryControls.h"

namespace {

// Row 0 and column 0 are fillers, so numbers counted from 1 index directly.
constexpr std::string_view CityNames[TerritoryCount + 1][CityCount + 1] = {
    {},
    {"", "Montoc", "Lozne", "Aptec", "Baub", "Caturb"},
    {"", "Macona", "Louxa", "Aricaes", "Bilice", "Cebuli"},
    {"", "Dyert", "Ewot", "Fanoad", "Gapie", "Hitrasa"},
    {"", "Ismstoc", "Jenoti", "Kaoxel", "Nafyes", "Orsaky"},
    {"", "Doloic", "Elgien", "Friasak", "Gomelec", "Hargulu"},
    {"", "Isarark", "Jimmade", "Ketazy", "Obtadt", "Noharch"},
};

} // namespace

std::string_view CityName(int territory, int city) {
    if (territory < 1 || territory > TerritoryCount || city < 1 || city > CityCount) return {};
    return CityNames[territory][city];
}
