#pragma once

#include <optional>

#include "convert/files/line_reader.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/playlist_format.h"
#include "convert/formats/track_sink.h"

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

// Reads a WPL, ZPL, XSPF or ASX playlist from `input`, whose bytes it takes as they are (the
// document declares its encoding), a block at a time, and hands its tracks to `sink`: WPL's and
// ZPL's <media src> in every <seq>, XSPF's <track> with its <location>, <title>, <creator> and
// <duration>, ASX's <entry> with its first <ref href>, <title>, <author> and <duration>, and
// its <entryref href> as an entry (each href read against the <base href> of its <entry> or of
// the <asx>), element and attribute names in any case, end tags too, as
// Windows Media Player reads them; an ASX file in the [Reference] form is read as that form, and
// one that is neither that nor XML is not an ASX playlist. Entries without a location, <entryref>s
// and XSPF <track>s that are not read go into the findings, with the line of their start tag. No
// piece of markup longer than kLongestMarkup is read, nor a kept text longer than kLongestText. No
// document type declaration with a subset or an external part is read, and no entity declared. The
// fault when the document is not well-formed, or not that format; nothing when it was read whole or
// the input failed (the input's own failure). Without `wantInfo` the tracks' titles, creators
// and lengths are not looked for: the output holds none.
std::optional<DocumentFault> ReadXmlPlaylist(PlaylistFormat format, LineReader& input,
                                             TrackSink& sink, RunFindings& findings, bool wantInfo);

}  // namespace tamvero
