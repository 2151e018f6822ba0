#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "convert/formats/playlist_format.h"
#include "convert/formats/playlist_reader.h"
#include "convert/formats/xml_vocabulary.h"

namespace tamvero {

// The deepest the elements of a playlist may nest: far beyond what any player writes, and a
// bound on the memory that a hostile document can make the parser take.
inline constexpr std::size_t kDeepestNesting = 256;

// The longest piece of markup (a tag, comment, declaration or reference), which the parser holds
// whole until it has seen its end: the bound on the memory it takes.
inline constexpr std::uint64_t kLongestMarkup = std::uint64_t{4} << 20;
// The longest text of one element that is kept, a thousand times the longest path: a longer one
// is no playlist's.
inline constexpr std::size_t kLongestText = std::size_t{4} << 20;

// The function that makes a vocabulary for the reading it is given.
using MakeVocabulary = std::unique_ptr<XmlVocabulary> (*)(XmlReading& reading);

// The reader of an XML playlist of `format` (whose title its faults name), by the vocabulary
// that `vocabulary` makes: it takes the document's bytes as they are (the document declares
// its encoding), a block at a time, and hands its tracks to the sink. Entries without a
// location, and elements that are not read where a player would look for them, go into the
// findings, with the line of their start tag. No piece of markup longer than kLongestMarkup is
// read, nor a kept text longer than kLongestText. No document type declaration with a subset
// or an external part is read, and no entity declared. The fault when the document is not
// well-formed, or not that format; nothing when it was read whole or the input failed (the
// input's own failure). Without the setup's WantInfo the tracks' titles, creators and lengths
// are not looked for: the output holds none.
std::unique_ptr<PlaylistReader> MakeXmlReader(PlaylistFormat format, MakeVocabulary vocabulary,
                                              const ReaderSetup& setup);

}  // namespace tamvero
