#pragma once

#include <string>
#include <string_view>

// The high-score rows are stored in the Windows-1252 character set; the window shows
// UTF-8. Decoding maps every byte to one character, the five bytes the character set leaves
// unassigned to the control characters of the same number, so that decoding and encoding
// again gives back the same bytes.
std::string DecodeWindows1252(std::string_view bytes);

// Every character the set cannot hold, and every byte that is not valid UTF-8, becomes "?".
std::string EncodeWindows1252(std::string_view utf8);
