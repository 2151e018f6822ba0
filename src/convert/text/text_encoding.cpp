/*
 * Converts text between UTF-8, UTF-16, ISO-8859-1 and Windows-1252. DecodeOne is the one UTF-8
 * decoder: IsValidUtf8 calls it after skipping ASCII runs with the vector byte scan, and
 * DecodeUtf8 calls it to make the UTF-16 that Utf8ToWindows1252 works in. Utf16Decoder holds a
 * byte and a high surrogate between calls, so its input may come in pieces, and Finish flushes
 * them. UTF-8 output is built with EncodeUtf8.
 */
#include "convert/text/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "convert/text/byte_scan.h"

namespace tamvero {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct Decoded {
    std::uint32_t codePoint;  // kReplacement for an invalid subpart
    std::size_t length;       // bytes taken
    bool valid;
};

// Decodes the sequence at the start of `bytes` (not empty) by the well-formed byte table of
// UTF-8; an invalid sequence takes its maximal valid prefix, at least one byte.
Decoded DecodeOne(std::string_view bytes) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    unsigned lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(lead));
    // Continuation bytes, C0, C1 and F5 and up start no sequence: one byte is taken, as U+FFFD.
    if (length == 0) return {kReplacement, 1, false};
    const std::size_t need = length - 1;
    // The lead's own bits, and the range its first continuation byte must fall in.
    std::uint32_t value = lead & (0x7Fu >> length);
    // Only the first continuation byte has a narrower range: after E0 A0..BF, after ED 80..9F (no
    // surrogates), after F0 90..BF, after F4 80..8F (nothing past U+10FFFF).
    unsigned low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    for (std::size_t i = 1; i <= need; ++i) {
        // A missing or out-of-range byte ends the sequence before it: E2 82 28 gives U+FFFD for
        // two bytes, and 28 is decoded next.
        if (i >= bytes.size() || byte(i) < low || byte(i) > high) return {kReplacement, i, false};
        value = (value << 6) | (byte(i) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {value, need + 1, true};
}

// Windows-1252 0x80..0x9F; the undefined bytes map to the controls of the same value.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::size_t EncodeUtf8(std::uint32_t codePoint, char* out) {
    if (codePoint < 0x80) {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

// State carries across calls: oddByte_ holds a unit's first byte (-1 for none), high_ a high
// surrogate awaiting its low one (0 for none).
std::size_t Utf16Decoder::Decode(std::string_view bytes, char* out) {
    std::size_t written = 0;
    for (char c : bytes) {
        unsigned byte = static_cast<unsigned char>(c);
        if (oddByte_ < 0) {
            oddByte_ = static_cast<int>(byte);
            continue;
        }
        unsigned first = static_cast<unsigned>(oddByte_);
        oddByte_ = -1;
        char16_t unit =
            static_cast<char16_t>(bigEndian_ ? (first << 8) | byte : (byte << 8) | first);
        // A held high surrogate joins a following low one, e.g. D83D DE00 to U+1F600; before
        // anything else it becomes U+FFFD and the new unit is decoded alone.
        if (high_ != 0) {
            if (IsLowSurrogate(unit)) {
                std::uint32_t codePoint = 0x10000 + ((std::uint32_t(high_) - 0xD800) << 10) +
                                          (std::uint32_t(unit) - 0xDC00);
                high_ = 0;
                written += EncodeUtf8(codePoint, out + written);
                continue;
            }
            high_ = 0;
            written += EncodeUtf8(kReplacement, out + written);
        }
        if (IsHighSurrogate(unit)) {
            high_ = unit;
        } else {
            written += EncodeUtf8(IsLowSurrogate(unit) ? kReplacement : unit, out + written);
        }
    }
    return written;
}

// What Decode still held at the end of the input becomes one U+FFFD each, and the state is reset
// for another input.
std::size_t Utf16Decoder::Finish(char* out) {
    std::size_t written = 0;
    if (high_ != 0) written += EncodeUtf8(kReplacement, out + written);
    if (oddByte_ >= 0) written += EncodeUtf8(kReplacement, out + written);
    high_ = 0;
    oddByte_ = -1;
    return written;
}

// With `out` null only the UTF-16 units are counted, so a first pass can size the buffer; each
// invalid subpart becomes one U+FFFD.
std::size_t DecodeUtf8(std::string_view bytes, char16_t* out) {
    std::size_t units = 0;
    while (!bytes.empty()) {
        Decoded decoded = DecodeOne(bytes);
        bytes.remove_prefix(decoded.length);
        // Past U+FFFF a surrogate pair: U+1F600 has offset 0xF600, giving D83D then DE00.
        if (decoded.codePoint >= 0x10000) {
            std::uint32_t offset = decoded.codePoint - 0x10000;
            if (out) {
                out[units] = static_cast<char16_t>(0xD800 | (offset >> 10));
                out[units + 1] = static_cast<char16_t>(0xDC00 | (offset & 0x3FF));
            }
            units += 2;
        } else {
            if (out) out[units] = static_cast<char16_t>(decoded.codePoint);
            ++units;
        }
    }
    return units;
}

std::size_t EncodeLatin1(std::u16string_view units, char* out) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t unit = units[i];
        // A whole surrogate pair is one character and gives one '?', its high unit being above
        // 0xFF.
        bool pair = IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]);
        if (pair) ++i;
        if (out) out[bytes] = unit <= 0xFF ? static_cast<char>(unit) : '?';
        ++bytes;
    }
    return bytes;
}

// Only the lead byte is judged here; E0, ED, F0 and F4 still need DecodeOne's narrower ranges.
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::size_t AsciiPrefixLength(std::string_view bytes) {
    // The generic lambda serves both sixteen-byte vectors and single bytes; the result is the
    // whole size when every byte is ASCII.
    return FindFirstByte(bytes.data(), 0, bytes.size(), [](auto byte) { return byte >= 0x80; });
}

bool IsValidUtf8(std::string_view bytes) {
    for (;;) {
        bytes.remove_prefix(AsciiPrefixLength(bytes));
        if (bytes.empty()) return true;
        Decoded decoded = DecodeOne(bytes);
        if (!decoded.valid) return false;
        bytes.remove_prefix(decoded.length);
    }
}

// ASCII and A0..FF stay their own bytes, the rest is looked up among 0x80..0x9F (U+20AC becomes
// 0x80); any other character, U+FFFD included, gives false, `bytes` holding what came before it.
bool Utf8ToWindows1252(std::string_view text, std::string& bytes) {
    std::u16string units(DecodeUtf8(text, nullptr), u'\0');
    DecodeUtf8(text, units.data());
    bytes.clear();
    for (char16_t unit : units) {
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes += static_cast<char>(unit);
            continue;
        }
        const char16_t* found =
            std::find(std::begin(kWindows1252High), std::end(kWindows1252High), unit);
        if (found == std::end(kWindows1252High)) return false;
        bytes += static_cast<char>(0x80 + (found - std::begin(kWindows1252High)));
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        char encoded[4];
        out.append(encoded, EncodeUtf8(static_cast<unsigned char>(c), encoded));
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    if (AsciiPrefixLength(bytes) == bytes.size()) return std::string(bytes);
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        unsigned char byte = static_cast<unsigned char>(c);
        // Only 0x80..0x9F differ from ISO-8859-1: 0x80 becomes U+20AC, written E2 82 AC.
        char16_t unit = byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : byte;
        char encoded[4];
        out.append(encoded, EncodeUtf8(unit, encoded));
    }
    return out;
}

// Rewrites the UTF-8 C1 controls (C2 80..C2 9F) as the Windows-1252 characters of the same byte,
// returning how many; `text` is untouched when there are none.
std::size_t C1ControlsAsWindows1252(std::string& text) {
    std::size_t replaced = 0;
    std::size_t at = text.find('\xC2');
    if (at == std::string::npos) return 0;
    std::string out(text, 0, at);
    for (; at < text.size(); ++at) {
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0u;
        const char16_t unit = next >= 0x80 && next <= 0x9F ? kWindows1252High[next - 0x80] : 0;
        // Copied as is: any byte but a C2 opening such a control, and the five controls the table
        // maps to themselves; C2 93 instead becomes U+201C, E2 80 9C.
        if (text[at] != '\xC2' || unit == 0 || unit == next) {
            out += text[at];
            continue;
        }
        char encoded[4];
        out.append(encoded, EncodeUtf8(unit, encoded));
        ++replaced;
        ++at;
    }
    if (replaced) text.swap(out);
    return replaced;
}

}  // namespace tamvero
