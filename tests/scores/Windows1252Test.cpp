/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Sample characters
 * are converted one at a time, then all 256 byte values and 200 pseudo-random strings go there and
 * back, and a last table covers UTF-8 that the set has no byte for.
 */
#include "scores/Windows1252.h"

#include "support/FreeRandom.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Character {
    // A string, not a char, so that the zero byte can be given with an explicit length; a plain
    // literal would end at the NUL and be empty.
    std::string byte;
    std::string utf8;
};

// Samples from every range of the set: ASCII, the 0x80..0x9F block with its unassigned
// bytes, and the Latin-1 half.
const Character Characters[] = {
    {"A", "A"},         {"\x80", "\u20AC"},
    {"\x81", "\u0081"}, {"\x8A", "\u0160"},
    {"\x8D", "\u008D"}, {"\x8F", "\u008F"},
    {"\x90", "\u0090"}, {"\x92", "\u2019"},
    {"\x99", "\u2122"}, {"\x9D", "\u009D"},
    {"\x9F", "\u0178"}, {"\xA0", "\u00A0"},
    {"\xC5", "\u00C5"}, {"\xE9", "\u00E9"},
    {"\xFF", "\u00FF"}, {std::string(1, '\0'), std::string(1, '\0')},
};

TEST(Windows1252, DecodesAndEncodesEachCharacterOfTheSet) {
    for (const Character& c : Characters) {
        EXPECT_EQ(DecodeWindows1252(c.byte), c.utf8) << "byte " << int(uint8_t(c.byte[0]));
        EXPECT_EQ(EncodeWindows1252(c.utf8), c.byte) << "byte " << int(uint8_t(c.byte[0]));
    }
}

// Holds only while decoding gives each byte a character of its own, the unassigned ones included.
TEST(Windows1252, EveryByteStringSurvivesDecodingAndEncoding) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all)), all);

    FreeRandom random(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random.below(40), '\0');
        for (char& b : bytes) b = static_cast<char>(random.below(256));
        ASSERT_EQ(EncodeWindows1252(DecodeWindows1252(bytes)), bytes);
    }
}

// A well-formed character yields one mark however many bytes it takes, malformed input one per
// byte: four-byte U+1F600 gives one, F5 80 80 80 gives four.
TEST(Windows1252, WhatTheSetCannotHoldBecomesAQuestionMark) {
    const struct {
        const char* what;
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"a character outside the set", "K\u0101m", "K?m"},
        {"a character beyond the basic plane", "\U0001F600!", "?!"},
        {"a control character the set maps elsewhere", "\u0080", "?"},
        {"a truncated sequence", "ab\xC3", "ab?"},
        {"a stray continuation byte", "\x80z", "?z"},
        {"an overlong encoding", "\xC0\xAF", "??"},
        {"an encoded surrogate", "\xED\xA0\x80", "???"},
        {"a lead byte beyond U+10FFFF", "\xF5\x80\x80\x80", "????"},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes) << c.what;
}

} // namespace
