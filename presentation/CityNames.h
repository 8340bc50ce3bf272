#pragma once

#include <string_view>

// The name of each territory's five cities, by territory 1..6 and city 1..5; empty for any
// other number.
std::string_view CityName(int territory, int city);
