/*
 * Cuts a stored line to the limit, counted in stored bytes, then turns it into UTF-8 byte by byte,
 * swapping control bytes for visible marks.
 */
#include "scores/ShownLineText.h"

#include "scores/Windows1252.h"

#include <cstdint>

namespace {

constexpr const char* LineFeedMark = "\u21B5";
constexpr const char* ControlMark = "\uFFFD";
constexpr const char* Ellipsis = "\u2026";

// Decoded, these bytes give control characters, which would break or hide the text.
bool IsControl(std::uint8_t byte) {
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

} // namespace

std::string ShownLineText(std::string_view start, bool longer) {
    // A start of 81 bytes loses one and forces the ellipsis, whatever the caller passed.
    if (start.size() > ShownLineLength) {
        start = start.substr(0, ShownLineLength);
        longer = true;
    }
    std::string shown;
    for (const char c : start) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Tested before IsControl, which also matches 0x0A and would show the other mark.
        if (byte == '\n')
            shown += LineFeedMark;
        else if (IsControl(byte))
            shown += ControlMark;
        else
            shown += DecodeWindows1252(std::string_view(&c, 1));
    }
    if (longer) shown += Ellipsis;
    return shown;
}
