#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamvero {

// Our stand-in for a text-encoding service.

// DecodeUtf8 and EncodeLatin1 measure when `out` is null and fill `out` (sized by a measuring
// call) otherwise; both return the number of units or bytes.

// UTF-8 to 16-bit units. Each maximal invalid subpart gives one U+FFFD; a four-byte sequence
// gives a surrogate pair.
std::size_t DecodeUtf8(std::string_view bytes, char16_t* out);

// 16-bit units to ISO-8859-1. A unit above U+00FF, or a surrogate pair as a whole, gives "?".
std::size_t EncodeLatin1(std::u16string_view units, char* out);

// The length of the UTF-8 sequence that a well-formed text can begin with `lead`: 1 to 4, or 0
// for a byte that begins none.
std::size_t Utf8SequenceLength(unsigned char lead);

// The number of bytes at the start that are ASCII (below 0x80).
std::size_t AsciiPrefixLength(std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8; its five undefined bytes become the controls of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);

// Each C1 control (U+0080 to U+009F) of UTF-8 text as the Windows-1252 character of its number
// ("\xC2\x92", U+0092, as U+2019), in place, as browsers and players read them; its five
// undefined numbers stay. Gives how many were replaced.
std::size_t C1ControlsAsWindows1252(std::string& text);

// ISO-8859-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// Well-formed UTF-8 as Windows-1252, into `bytes`: false when a character has no place there.
bool Utf8ToWindows1252(std::string_view text, std::string& bytes);

// The UTF-8 bytes of one code point (at most 4) into `out`; gives their number.
std::size_t EncodeUtf8(std::uint32_t codePoint, char* out);

// Decodes UTF-16 into UTF-8 piece by piece, as the pieces are read: a unit or surrogate pair
// split between two pieces is joined. An unpaired surrogate and a final odd byte become U+FFFD.
class Utf16Decoder {
  public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // The most bytes that Decode of `bytes` bytes, or Finish, can give.
    static constexpr std::size_t MostOutput(std::size_t bytes) { return 3 * ((bytes + 1) / 2) + 6; }

    // Decodes the bytes into `out`; gives the number of bytes written.
    std::size_t Decode(std::string_view bytes, char* out);
    // At the end of the data: what is still held, as U+FFFD.
    std::size_t Finish(char* out);
    // The bytes taken but not yet decoded: half a unit, or a high surrogate.
    std::size_t HeldBytes() const {
        return std::size_t{oddByte_ >= 0 ? 1u : 0u} + std::size_t{high_ != 0 ? 2u : 0u};
    }

  private:
    bool bigEndian_;
    int oddByte_ = -1;   // the first byte of a unit whose second is still to come
    char16_t high_ = 0;  // a high surrogate waiting for its partner
};

}  // namespace tamvero
