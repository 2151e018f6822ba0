// Utf8ToLatin1 against a plain decoder written from the well-formed byte table, and its fast
// path against the two measured stages.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "convert/text/text_encoding.h"
#include "convert/text/text_transforms.h"

using namespace tamvero;

namespace {

// One code point per well-formed sequence, -1 per maximal invalid subpart.
std::basic_string<std::int32_t> ReferenceDecode(const std::string& s) {
    std::basic_string<std::int32_t> out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned b = static_cast<unsigned char>(s[i]);
        // Only leads allowed by the well-formed table get a length; 0x80 to 0xC1 and 0xF5 upward
        // give 0, a one-byte invalid subpart.
        int length = b < 0x80                 ? 1
                     : b >= 0xC2 && b <= 0xDF ? 2
                     : b >= 0xE0 && b <= 0xEF ? 3
                     : b >= 0xF0 && b <= 0xF4 ? 4
                                              : 0;
        if (length == 0) {
            out += -1;
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: for length 3, 0xFF >> 4 is 0x0F.
        std::int32_t value = length == 1 ? b : b & (0xFF >> (length + 1));
        int k = 1;
        for (; k < length && i + k < s.size(); ++k) {
            unsigned c = static_cast<unsigned char>(s[i + k]);
            unsigned low = 0x80, high = 0xBF;
            // For four leads the second byte's range is narrower than 0x80 to 0xBF, as in the
            // table.
            if (k == 1 && b == 0xE0) low = 0xA0;
            if (k == 1 && b == 0xED) high = 0x9F;
            if (k == 1 && b == 0xF0) low = 0x90;
            if (k == 1 && b == 0xF4) high = 0x8F;
            if (c < low || c > high) break;
            value = (value << 6) | (c & 0x3F);
        }
        // A broken or cut-off sequence gives one -1 for the bytes accepted so far, and the failing
        // byte starts the next step: E0 80 gives -1, then 80 alone gives another -1.
        if (k < length) {
            out += -1;
            i += k;
        } else {
            out += value;
            i += length;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string latin1 = Utf8ToLatin1(text);

    std::string expected;
    // Code points up to 0xFF become their Latin-1 byte; higher ones and invalid subparts become
    // '?'.
    for (std::int32_t c : ReferenceDecode(text)) expected += c >= 0 && c <= 0xFF ? char(c) : '?';
    if (latin1 != expected) std::abort();

    // The call with no destination gives the length that sizes the buffer, and the second call
    // fills it; the two stages must agree with the one-pass result.
    std::u16string units(DecodeUtf8(text, nullptr), u'\0');
    DecodeUtf8(text, units.data());
    std::string staged(EncodeLatin1(units, nullptr), '\0');
    EncodeLatin1(units, staged.data());
    if (staged != latin1) std::abort();

    bool valid = true;
    for (std::int32_t c : ReferenceDecode(text)) valid &= c >= 0;
    if (IsValidUtf8(text) != valid) std::abort();
    // Any bytes, read as Windows-1252, must give valid UTF-8.
    if (!IsValidUtf8(Windows1252ToUtf8(text))) std::abort();
    return 0;
}
