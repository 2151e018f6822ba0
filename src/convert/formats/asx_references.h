#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "convert/files/line_reader.h"
#include "convert/formats/track_sink.h"

namespace tamvero {

// The longest [Reference] list that is read: its entries are held to be given in the order of
// their numbers, and a list is a few lines.
inline constexpr std::size_t kLongestReferences = std::size_t{4} << 20;

// True when the document's first bytes other than blanks are "[Reference]", in any case: the
// form Windows Media servers send in place of an ASX document.
bool BeginsReferences(std::string_view start);

// Reads the [Reference] form: `start`, the document's first bytes, then the rest of `input`.
// Its keys RefN=, in any case, are its entries, handed to `sink` in the order of N with the line
// of their key; the first of two with the same N is kept, and lines that are none are passed
// over, as are those of a section after it. The fault when the list is longer than
// kLongestReferences; nothing when it was read whole or the input failed.
std::optional<DocumentFault> ReadAsxReferences(std::string_view start, LineReader& input,
                                               TrackSink& sink);

}  // namespace tamvero
