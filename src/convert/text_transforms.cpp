#include "text_transforms.h"

#include <cstring>

#include "text_encoding.h"

namespace tamvero {

namespace {

// Where an escaped text is built; kept per thread so escaping allocates only while it grows.
std::string& Scratch() {
    thread_local std::string scratch;
    // Memory that grew for one very long text is given back at the next call.
    if (scratch.capacity() > (1 << 20)) std::string().swap(scratch);
    scratch.clear();
    return scratch;
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The controls that XML 1.0 cannot hold, in any form.
constexpr bool IsForbiddenControl(unsigned char byte) {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// U+FFFE or U+FFFF, which XML 1.0 cannot hold either, at the start of `text`.
bool IsNonCharacterAt(std::string_view text, std::size_t at) {
    return text.size() - at >= 3 && text[at] == '\xEF' && text[at + 1] == '\xBF' &&
           (text[at + 2] == '\xBE' || text[at + 2] == '\xBF');
}

}  // namespace

void MakeXmlSafe(std::string& text) {
    if (!NeedsDocumentEscapes(text)) return;
    std::string& safe = Scratch();
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte == '\t') {
            safe += "&#9;";
        } else if (IsForbiddenControl(byte)) {
            safe += kReplacementCharacter;
        } else if (IsNonCharacterAt(text, at)) {
            safe += kReplacementCharacter;
            at += 2;
        } else {
            safe += static_cast<char>(byte);
        }
    }
    text.swap(safe);
}

bool NeedsDocumentEscapes(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = static_cast<unsigned char>(text[at]);
        switch (byte) {
            case '&':
            case '<':
            case '>':
            case '"':
            case '\t':
                return true;
            case 0xEF:
                if (IsNonCharacterAt(text, at)) return true;
                break;
            default:
                if (IsForbiddenControl(byte)) return true;
        }
    }
    return false;
}

void EscapeAmpersands(std::string& text) {
    std::size_t next = text.find('&');
    if (next == std::string::npos) return;
    std::string& escaped = Scratch();
    std::size_t from = 0;
    for (; next != std::string::npos; next = text.find('&', from)) {
        escaped.append(text, from, next - from).append("&amp;");
        from = next + 1;
    }
    escaped.append(text, from);
    text.swap(escaped);
}

void EscapeMarkup(std::string& text) {
    auto holds = [&](char c) { return std::memchr(text.data(), c, text.size()) != nullptr; };
    if (!holds('<') && !holds('>') && !holds('"')) return;
    std::string& escaped = Scratch();
    for (char c : text) {
        switch (c) {
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    text.swap(escaped);
}

std::string Utf8ToLatin1(std::string_view text) {
    std::string latin1;
    Utf8ToLatin1(text, latin1);
    return latin1;
}

bool Utf8ToLatin1(std::string_view text, std::string& latin1) {
    // ASCII and the two-byte sequences up to U+00FF, nearly every playlist line, map byte for
    // byte; both stages run only for the rest, with the same result.
    latin1.resize(text.size());
    std::size_t in = 0, out = 0;
    for (;;) {
        std::size_t ascii = AsciiPrefixLength(text.substr(in));
        std::memcpy(latin1.data() + out, text.data() + in, ascii);
        in += ascii;
        out += ascii;
        if (in == text.size()) {
            latin1.resize(out);
            return false;
        }
        unsigned char lead = static_cast<unsigned char>(text[in]);
        if ((lead != 0xC2 && lead != 0xC3) || in + 1 == text.size() ||
            (static_cast<unsigned char>(text[in + 1]) & 0xC0) != 0x80)
            break;
        latin1[out++] = static_cast<char>(((lead & 0x03) << 6) | (text[in + 1] & 0x3F));
        in += 2;
    }

    std::u16string units(DecodeUtf8(text, nullptr), u'\0');
    DecodeUtf8(text, units.data());
    latin1.assign(EncodeLatin1(units, nullptr), '\0');
    EncodeLatin1(units, latin1.data());
    for (char16_t unit : units)
        if (unit > 0xFF) return true;
    return false;
}

std::string CountText(std::int32_t count) { return std::to_string(count).substr(0, 9); }

}  // namespace tamvero
