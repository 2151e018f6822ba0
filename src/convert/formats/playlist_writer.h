#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "convert/entries/track_info.h"
#include "convert/files/line_writer.h"
#include "convert/formats/playlist_format.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

// What writing one entry had to change, for the findings.
struct EntryNotes {
    bool Lost = false;       // characters the output's encoding lacks became "?"
    bool LineBreak = false;  // a line break, which the output cannot hold, became a space
    bool Unfit = false;      // characters XML cannot hold became U+FFFD, in the entry or a title
    // The entry as a player reads it back from the output: the name it opens, in UTF-8 unless a
    // URI's escapes named other bytes. Valid until the next entry.
    std::string_view Read;
};

// Writes one playlist format into a LineWriter. Text is bytes: what is not UTF-8 is read as
// Windows-1252, as the entries are.
class PlaylistWriter {
  public:
    virtual ~PlaylistWriter() = default;
    // Once, before the first entry: the playlist's title. True when characters XML cannot
    // hold became U+FFFD in it.
    virtual bool Begin(std::string_view title) = 0;
    // One track: its entry, which `scan` describes, and what else is known of it.
    virtual EntryNotes Entry(std::string_view entry, const TextScan& scan,
                             const TrackInfo& info) = 0;
    // The entry as a player would read it back were it written now, as EntryNotes::Read tells
    // it; nothing is written. Valid until the next call.
    virtual std::string_view EntryAsRead(std::string_view entry, const TextScan& scan) = 0;
    // Once, after the last entry, with their number.
    virtual void End(std::uint64_t count) = 0;
};

// What a writer is told of the run.
struct WriterSetup {
    // What the "\\" of relative entries are, by the format they were read from.
    Backslashes EntryBackslashes = Backslashes::WindowsPath;
};

// The writer of a format that is written, from the format table, for entries read `from` a
// playlist of that format.
std::unique_ptr<PlaylistWriter> MakePlaylistWriter(WrittenFormat format, LineWriter& output,
                                                   PlaylistFormat from);

// The writers of each format, which the format table names.
std::unique_ptr<PlaylistWriter> MakeWplWriter(LineWriter& output, const WriterSetup& setup);
std::unique_ptr<PlaylistWriter> MakeM3uWriter(LineWriter& output, bool latin1);
std::unique_ptr<PlaylistWriter> MakeXspfWriter(LineWriter& output, const WriterSetup& setup);
std::unique_ptr<PlaylistWriter> MakePlsWriter(LineWriter& output, const WriterSetup& setup);

// What M3U and PLS show as a track's title: "Creator - Title", or whichever of them is known.
std::string DisplayTitle(const TrackInfo& info);

}  // namespace tamvero
