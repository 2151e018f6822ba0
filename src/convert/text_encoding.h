#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamvero {

// Our stand-in for a text-encoding service. Each call measures when `out` is null and fills
// `out` (sized by a measuring call) otherwise; both return the number of units or bytes.

// UTF-8 to 16-bit units. Each maximal invalid subpart gives one U+FFFD; a four-byte sequence
// gives a surrogate pair.
std::size_t DecodeUtf8(std::string_view bytes, char16_t* out);

// 16-bit units to ISO-8859-1. A unit above U+00FF, or a surrogate pair as a whole, gives "?".
std::size_t EncodeLatin1(std::u16string_view units, char* out);

// The number of bytes at the start that are ASCII (below 0x80).
std::size_t AsciiPrefixLength(std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8; its five undefined bytes become the controls of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace tamvero
