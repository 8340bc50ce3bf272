#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A line of the high-score file as a message box quotes it: however long the line, the box
// keeps its normal size.
inline constexpr std::size_t ShownLineLength = 80;

// The first ShownLineLength bytes of a line, as UTF-8 on one line: a line feed shows as
// "↵", any other control character as "�", and "…" follows when the line was longer.
std::string ShownLineText(std::string_view start, bool longer);
