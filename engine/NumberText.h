#pragma once

#include <charconv>
#include <string>

// Decimal numbers written into texts in place, so that a text that already has the room
// is rewritten without taking memory.
inline void AppendNumber(std::string& text, int value) {
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, written.ptr);
}

inline void SetNumber(std::string& text, int value) {
    text.clear();
    AppendNumber(text, value);
}
