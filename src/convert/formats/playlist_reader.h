#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "convert/files/file_calls.h"
#include "convert/files/line_reader.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/playlist_format.h"
#include "convert/formats/track_sink.h"

namespace tamvero {

// What a reader is given, beside the input it reads.
struct ReaderSetup {
    // The input's calls, block and path, to read it once more from its start: PLS's first pass.
    FileCalls& Calls;
    std::size_t BlockSize;
    const std::string& Path;
    // The tracks' titles, creators and lengths are looked for: the output holds them.
    bool WantInfo = true;
};

// Reads one playlist format and hands its tracks to a TrackSink, in the playlist's order.
class PlaylistReader {
  public:
    virtual ~PlaylistReader() = default;
    // Reads `input`, open at its start, to its end; what it finds goes into `findings`. The
    // fault when the file is not a playlist of its format; nothing when it was read whole or
    // the input failed (the input's own failure).
    virtual std::optional<DocumentFault> Read(LineReader& input, TrackSink& sink,
                                              RunFindings& findings) = 0;
};

// The reader of a format, from the format table; null for M3U, whose lines the run reads.
std::unique_ptr<PlaylistReader> MakePlaylistReader(PlaylistFormat format, const ReaderSetup& setup);

// The readers of each format, which the format table names; each XML vocabulary's in a file
// of its own, beside the shared parser.
std::unique_ptr<PlaylistReader> MakeWplReader(const ReaderSetup& setup);
std::unique_ptr<PlaylistReader> MakeZplReader(const ReaderSetup& setup);
std::unique_ptr<PlaylistReader> MakeXspfReader(const ReaderSetup& setup);
std::unique_ptr<PlaylistReader> MakeAsxReader(const ReaderSetup& setup);
std::unique_ptr<PlaylistReader> MakePlsReader(const ReaderSetup& setup);

}  // namespace tamvero
