/*
 * Builds writers from the format table and forms the title M3U and PLS show.
 */
#include "convert/formats/playlist_writer.h"

namespace tamvero {

std::unique_ptr<PlaylistWriter> MakePlaylistWriter(WrittenFormat format, LineWriter& output,
                                                   PlaylistFormat from) {
    // Backslashes are judged by the input format's row, not the output's.
    return FactsOf(format.Format())
        .MakeWriter(output, {.EntryBackslashes = FactsOf(from).EntryBackslashes});
}

std::string DisplayTitle(const TrackInfo& info) {
    if (info.Creator.empty()) return std::string(info.Title);
    if (info.Title.empty()) return std::string(info.Creator);
    // Creator "A", title "B" gives "A - B".
    return std::string(info.Creator).append(" - ").append(info.Title);
}

}  // namespace tamvero
