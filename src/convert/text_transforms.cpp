#include "text_transforms.h"

#include <cstdint>
#include <cstring>

#include "byte_scan.h"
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

}  // namespace

std::size_t NextSpecialByte(std::string_view text, std::size_t from) {
    return FindFirstByte(text.data(), from, text.size(),
                         [](auto bytes) { return DocumentSpecialBytes(bytes); });
}

TextScan ScanText(std::string_view text) {
    const std::size_t stop = FindFirstByte(text.data(), 0, text.size(), [](auto bytes) {
        return (bytes >= 0x80) | DocumentSpecialBytes(bytes);
    });
    if (stop == text.size()) return {true, true, true};
    // The rarer text: looked at again for what it holds.
    const std::size_t ascii = stop + AsciiPrefixLength(text.substr(stop));
    if (ascii == text.size()) return {true, true, false};
    return {false, IsValidUtf8(text.substr(ascii)), false};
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

std::string Utf8ToLatin1(std::string_view text) {
    std::string latin1;
    AppendLatin1(text, [&](std::string_view piece) { latin1.append(piece); });
    return latin1;
}

bool DecodeToLatin1(std::string_view text, std::string& latin1) {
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
