/*
 * Sorts text into ASCII, UTF-8 and plain: one FindFirstByte pass settles fully plain text, and
 * only a pass that stops looks further.
 */
#include "convert/text/text_scan.h"

#include "convert/text/text_encoding.h"

namespace tamvero {

TextScan ScanText(std::string_view text) {
    const std::size_t stop =
        FindFirstByte(text.data(), 0, text.size(), [](auto bytes) { return NotPlainBytes(bytes); });
    if (stop == text.size()) return {.Ascii = true, .Utf8 = true, .Plain = true};
    // The rarer text: looked at again for what it holds.
    const std::size_t ascii = stop + AsciiPrefixLength(text.substr(stop));
    // Only markup or controls stopped the pass here, so the text is still ASCII and UTF-8, just
    // not plain.
    if (ascii == text.size()) return {.Ascii = true, .Utf8 = true, .Plain = false};
    return {.Ascii = false, .Utf8 = IsValidUtf8(text.substr(ascii)), .Plain = false};
}

}  // namespace tamvero
