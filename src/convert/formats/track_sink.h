#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/entries/track_info.h"
#include "convert/entries/track_line.h"
#include "convert/files/file_failure.h"

namespace tamvero {

// Where a playlist's reader hands what it reads, in the playlist's order.
class TrackSink {
  public:
    virtual ~TrackSink() = default;
    // The playlist's own title, when it has one; given before the first track, or not at all.
    virtual void PlaylistTitle(std::string_view title) = 0;
    // One track: its entry as the format gives it, XML's escapes read (and a location resolved
    // against its base), but a URI's escapes as they are written: the run reads them where the
    // format's row says its locations are URIs, and keeps the entry as written for what it
    // tells of it and whether escapes named its bytes. Then what else is known of it, and its
    // line: an M3U entry's own, a PLS entry's FileN key's, an element's start tag's (<media>,
    // <track>, <entry>, <entryref>).
    virtual void Track(std::string_view entry, const TrackInfo& info, const TrackLine& line) = 0;
};

// Why a file is not a playlist of its format, and where that was found.
struct DocumentFault {
    std::uint64_t Line = 0;
    std::uint64_t Column = 0;  // from 1; 0 when the fault is the line's as a whole
    DocumentFaultCode Code = DocumentFaultCode::None;
    std::vector<std::string> Names;  // what the fault's words take, in their order
};

}  // namespace tamvero
