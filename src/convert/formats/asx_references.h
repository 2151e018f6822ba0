#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "convert/files/line_reader.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/track_sink.h"

namespace tamvero {

// The most memory a [Reference] list's entries are held in, to be given in the order of their
// numbers (their bytes, numbers and lines), and the longest line of it that is read: a list is a
// few lines.
inline constexpr std::size_t kLongestReferences = std::size_t{4} << 20;

// True when the document's first characters other than blanks are "[Reference]", in any case,
// after a byte-order mark, in UTF-16 too: the form Windows Media servers send in place of an ASX
// document.
bool BeginsReferences(std::string_view start);

// Reads the [Reference] form: `start`, the document's first bytes, then the rest of `input`,
// in the encoding BeginsReferences found. Its keys RefN=, in any case, are its entries, handed to
// `sink` in the order of N with the line of their key; the first of two with the same N is kept,
// and lines that are none are passed over. The list ends where a section after it begins, which
// is not read. Lines end as M3U's do, at CR too: a NUL ends its line and byte 26 the text, both
// told in `findings`. The fault, on its line, when the list's entries or a line of it take more
// than kLongestReferences; nothing when it was read whole or the input failed.
std::optional<DocumentFault> ReadAsxReferences(std::string_view start, LineReader& input,
                                               TrackSink& sink, RunFindings& findings);

}  // namespace tamvero
