#pragma once

#include <string_view>

#include "convert/text/byte_scan.h"

namespace tamvero {

// The bytes a document writes as entities: & < > ". For a vector of bytes or a single one, as
// every byte test here.
template <typename Bytes>
auto MarkupBytes(Bytes bytes) {
    // "<" and ">" differ only in the bit that `| 2` sets.
    return (bytes == '&') | ((bytes | 2) == '>') | (bytes == '"');
}

// The bytes that keep a text from being plain, which a document writes as it stands: those
// AppendDocumentText looks at and every byte from 0x80.
template <typename Bytes>
auto NotPlainBytes(Bytes bytes) {
    // Below 0x20 or from 0x80 (0xEF among them): one comparison of the bytes taken as signed.
    return (byte_scan::AsSigned(bytes) < 0x20) | MarkupBytes(bytes);
}

// What a run asks of a text before it writes it: all ASCII, well-formed UTF-8, and plain (all
// ASCII with nothing AppendDocumentText would rewrite). One pass answers for the common text; a
// reader may find it in passing, as it looks for the line's end.
struct TextScan {
    bool Ascii = false;
    bool Utf8 = false;
    bool Plain = false;
    // Bytes that a URI's escapes named, not text: an output of URIs writes them as the same
    // escapes where other text that is not UTF-8 is read as Windows-1252. Not set by ScanText.
    bool Escaped = false;
};
TextScan ScanText(std::string_view text);

}  // namespace tamvero
