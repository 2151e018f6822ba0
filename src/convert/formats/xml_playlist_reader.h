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

// Reads a WPL, ZPL, XSPF or ASX playlist from `input`, whose bytes it takes as they are (the
// document declares its encoding), a block at a time, and hands its tracks to `sink`: WPL's and
// ZPL's <media src> in every <seq>, XSPF's <track> with its <location>, <title>, <creator> and
// <duration>, ASX's <entry> with its first <ref href>, <title>, <author> and <duration>, element
// and attribute names in any case as Windows Media Player reads them. No document type
// declaration with a subset or an external part is read, and no entity declared. The fault
// when the document is not well-formed, or not that format; nothing when it was read whole or
// the input failed (the input's own failure). Without `wantInfo` the tracks' titles, creators
// and lengths are not looked for: the output holds none.
std::optional<DocumentFault> ReadXmlPlaylist(PlaylistFormat format, LineReader& input,
                                             TrackSink& sink, RunFindings& findings, bool wantInfo);

}  // namespace tamvero
