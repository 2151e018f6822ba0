/*
 * Looks up a format's reader in the format table.
 */
#include "convert/formats/playlist_reader.h"

namespace tamvero {

std::unique_ptr<PlaylistReader> MakePlaylistReader(PlaylistFormat format,
                                                   const ReaderSetup& setup) {
    const FormatFacts& facts = FactsOf(format);
    // A row without a reader, as M3U's, yields null rather than a call.
    return facts.MakeReader ? facts.MakeReader(setup) : nullptr;
}

}  // namespace tamvero
