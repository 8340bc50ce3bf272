#pragma once

#include <string_view>

// The names of the six territories, 1..6, and of their five cities, 1..5.
std::string_view TerritoryName(int territory);
std::string_view CityName(int territory, int city);
