#include "text_transforms.h"

#include <cstring>

#include "text_encoding.h"

namespace tamvero {

void EscapeAmpersands(std::string& text) {
    if (text.find('&') == std::string::npos) return;
    std::string escaped;
    escaped.reserve(text.size() + 16);
    for (char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    text = std::move(escaped);
}

void EscapeMarkup(std::string& text) {
    if (text.find_first_of("<>\"") == std::string::npos) return;
    std::string escaped;
    escaped.reserve(text.size() + 16);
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
    text = std::move(escaped);
}

std::string Utf8ToLatin1(std::string_view text) {
    // ASCII comes out byte for byte; skip both stages for it.
    bool ascii = true;
    for (char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(text);

    std::u16string units(DecodeUtf8(text, nullptr), u'\0');
    DecodeUtf8(text, units.data());
    std::string latin1(EncodeLatin1(units, nullptr), '\0');
    EncodeLatin1(units, latin1.data());
    return latin1;
}

std::string CountText(std::int32_t count) { return std::to_string(count).substr(0, 9); }

}  // namespace tamvero
