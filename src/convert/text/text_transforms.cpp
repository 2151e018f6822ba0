/*
 * Holds the out-of-line text helpers. Byte searches go through FindFirstByte. XML fitting swaps
 * each unfit character for U+FFFD. Latin-1 output goes through AppendLatin1's byte-for-byte path,
 * then the measure-then-fill decoder.
 */
#include "convert/text/text_transforms.h"

#include <cstdint>
#include <cstring>

#include "convert/text/byte_scan.h"
#include "convert/text/text_encoding.h"

namespace tamvero {

std::size_t NextSpecialByte(std::string_view text, std::size_t from) {
    return FindFirstByte(text.data(), from, text.size(),
                         [](auto bytes) { return DocumentSpecialBytes(bytes); });
}

std::size_t NextLineBreak(std::string_view text, std::size_t from) {
    return FindFirstByte(text.data(), from, text.size(),
                         [](auto bytes) { return (bytes == '\r') | (bytes == '\n'); });
}

std::string XmlFitText(std::string_view text) {
    std::string fit;
    fit.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const std::size_t length = XmlUnfitLength(text, at)) {
            fit.append("\xEF\xBF\xBD");
            // Skips the rest of a three-byte U+FFFE or U+FFFF, and the loop's ++at moves past it:
            // a length of 3 found at 4 resumes at 7.
            at += length - 1;
        } else {
            fit += text[at];
        }
    }
    return fit;
}

std::string Utf8ToLatin1(std::string_view text) {
    std::string latin1;
    AppendLatin1(text, [&](std::string_view piece) { latin1.append(piece); });
    return latin1;
}

bool DecodeToLatin1(std::string_view text, std::string& latin1) {
    // The measuring call sizes the buffer to exactly the units the filling call writes, and
    // EncodeLatin1 is used the same way below.
    std::u16string units(DecodeUtf8(text, nullptr), u'\0');
    DecodeUtf8(text, units.data());
    latin1.assign(EncodeLatin1(units, nullptr), '\0');
    EncodeLatin1(units, latin1.data());
    // A unit above 0xFF, a surrogate included, is one EncodeLatin1 wrote as "?".
    for (char16_t unit : units)
        if (unit > 0xFF) return true;
    return false;
}

std::string CountText(std::int32_t count) { return std::to_string(count).substr(0, 9); }

}  // namespace tamvero
