#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tamvero {

// What a playlist tells of a track besides where it is. Text is bytes: what is not UTF-8 is
// read as Windows-1252, as entries are.
struct TrackInfo {
    std::string_view Title;
    std::string_view Creator;
    std::int64_t DurationMs = -1;  // unknown when negative

    bool Known() const { return !Title.empty() || !Creator.empty() || DurationMs >= 0; }
};

// An M3U "#EXTINF:" line (any case): its length and the title after the first comma that
// stands outside quotes (attributes such as tvg-name="a,b" come before it).
std::optional<TrackInfo> ParseExtinf(std::string_view line);

// True for an M3U line that is one of the tags by which HLS tells its own playlists: a media
// playlist's #EXT-X-TARGETDURATION, which every one holds, and #EXT-X-MEDIA-SEQUENCE; a master
// playlist's variants, #EXT-X-STREAM-INF and #EXT-X-I-FRAME-STREAM-INF. Such a playlist lists a
// stream's segments or variants, not tracks. In their case, as HLS names them.
bool IsHlsTag(std::string_view line);

// Seconds as M3U and PLS write them ("215", "-1", "12.5"), in milliseconds; -1 when unknown.
std::int64_t SecondsAsMs(std::string_view text);

// Milliseconds as XSPF and ZPL write them; -1 when not a count.
std::int64_t MillisecondsAsMs(std::string_view text);

// A clock time as ASX writes it ("00:03:25.50", "3:25", "205"); -1 when not one.
std::int64_t ClockAsMs(std::string_view text);

// Milliseconds as the whole seconds, to the nearest, that M3U and PLS players read.
std::int64_t WholeSeconds(std::int64_t ms);

}  // namespace tamvero
