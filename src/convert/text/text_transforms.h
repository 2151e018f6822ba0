#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/text/byte_scan.h"
#include "convert/text/text_encoding.h"
#include "convert/text/text_scan.h"

namespace tamvero {

// The bytes AppendDocumentText looks at: markup, the controls, the lead of U+FFFE/U+FFFF.
template <typename Bytes>
auto DocumentSpecialBytes(Bytes bytes) {
    return (bytes < 0x20) | MarkupBytes(bytes) | (bytes == 0xEF);
}

// Where the next byte at or after `from` is that AppendDocumentText may have to rewrite, or the
// text's size. Sixteen bytes at a time: most text holds none.
std::size_t NextSpecialByte(std::string_view text, std::size_t from);

// Where the next CR or LF at or after `from` is, or the text's size. Sixteen bytes at a time.
std::size_t NextLineBreak(std::string_view text, std::size_t from = 0);

// The length of the character at `at` that XML 1.0 cannot hold, or 0: a control but TAB, LF
// and CR (1 byte), U+FFFE or U+FFFF (3 bytes).
inline std::size_t XmlUnfitLength(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20) return byte == '\t' || byte == '\n' || byte == '\r' ? 0 : 1;
    return byte == 0xEF && text.size() - at >= 3 && text[at + 1] == '\xBF' &&
                   (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')
               ? 3
               : 0;
}

// UTF-8 text as a document's reader gives it back: each character XML 1.0 cannot hold as
// U+FFFD, as AppendDocumentText writes it.
std::string XmlFitText(std::string_view text);

// Hands UTF-8 text to `append`, piece by piece, as a document's text: "&" (unless the caller
// escaped the ampersands already), "<", ">" and '"' as their entities, a TAB as "&#9;" (a reader
// would turn it into a blank in an attribute) and each character XML 1.0 cannot hold as U+FFFD.
// With `breaksAsReferences`, CR and LF as "&#13;" and "&#10;", which a reader keeps as they are
// (it reads them as blanks in an attribute, and a CR as LF anywhere). Every other byte passes as
// it is. True when a character became U+FFFD.
template <typename Append>
bool AppendDocumentText(std::string_view text, bool escapeAmpersands, Append&& append,
                        bool breaksAsReferences = false);

// UTF-8 text as ISO-8859-1; a character that ISO-8859-1 lacks becomes "?".
std::string Utf8ToLatin1(std::string_view text);
// The same, handed to `append` piece by piece. True when a character was lost (became "?").
template <typename Append>
bool AppendLatin1(std::string_view text, Append&& append);
// The same, into `latin1`, by way of the full decoder.
bool DecodeToLatin1(std::string_view text, std::string& latin1);

// The count in decimal, at most its first 9 characters.
std::string CountText(std::int32_t count);

template <typename Append>
bool AppendDocumentText(std::string_view text, bool escapeAmpersands, Append&& append,
                        bool breaksAsReferences) {
    bool unfit = false;
    std::size_t from = 0;
    auto replace = [&](std::size_t at, std::size_t length, std::string_view with) {
        if (at > from) append(text.substr(from, at - from));
        append(with);
        from = at + length;
    };
    for (std::size_t at = NextSpecialByte(text, 0); at < text.size();
         at = NextSpecialByte(text, at + 1)) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        switch (byte) {
            case '&':
                if (escapeAmpersands) replace(at, 1, "&amp;");
                break;
            case '<':
                replace(at, 1, "&lt;");
                break;
            case '>':
                replace(at, 1, "&gt;");
                break;
            case '"':
                replace(at, 1, "&quot;");
                break;
            case '\t':
                replace(at, 1, "&#9;");
                break;
            case '\n':
                if (breaksAsReferences) replace(at, 1, "&#10;");
                break;
            case '\r':
                if (breaksAsReferences) replace(at, 1, "&#13;");
                break;
            default:
                // The other controls, and U+FFFE and U+FFFF, the two non-characters.
                if (const std::size_t length = XmlUnfitLength(text, at)) {
                    replace(at, length, "\xEF\xBF\xBD");
                    at += length - 1;
                    unfit = true;
                }
        }
    }
    if (from < text.size()) append(text.substr(from));
    return unfit;
}

template <typename Append>
bool AppendLatin1(std::string_view text, Append&& append) {
    // ASCII and the two-byte sequences up to U+00FF, nearly every playlist line, map byte for
    // byte. The decoder takes the rest from the first other character on: it starts afresh at
    // every character, so the result is the same.
    for (;;) {
        const std::size_t ascii = AsciiPrefixLength(text);
        if (ascii > 0) append(text.substr(0, ascii));
        text.remove_prefix(ascii);
        if (text.empty()) return false;
        const unsigned char lead = static_cast<unsigned char>(text[0]);
        if ((lead != 0xC2 && lead != 0xC3) || text.size() < 2 ||
            (static_cast<unsigned char>(text[1]) & 0xC0) != 0x80)
            break;
        const char latin1 = static_cast<char>(((lead & 0x03) << 6) | (text[1] & 0x3F));
        append(std::string_view(&latin1, 1));
        text.remove_prefix(2);
    }
    std::string rest;
    const bool lost = DecodeToLatin1(text, rest);
    append(std::string_view(rest));
    return lost;
}

}  // namespace tamvero
