#include "convert/formats/playlist_writer.h"

namespace tamvero {

std::unique_ptr<PlaylistWriter> MakePlaylistWriter(PlaylistFormat format, LineWriter& output) {
    switch (format) {
        case PlaylistFormat::M3u:
            return MakeM3uWriter(output, true);
        case PlaylistFormat::M3u8:
            return MakeM3uWriter(output, false);
        case PlaylistFormat::Xspf:
            return MakeXspfWriter(output);
        case PlaylistFormat::Pls:
            return MakePlsWriter(output);
        case PlaylistFormat::Wpl:
        case PlaylistFormat::Zpl:
        case PlaylistFormat::Asx:
            break;
    }
    return MakeWplWriter(output);
}

std::string DisplayTitle(const TrackInfo& info) {
    if (info.Creator.empty()) return std::string(info.Title);
    if (info.Title.empty()) return std::string(info.Creator);
    return std::string(info.Creator).append(" - ").append(info.Title);
}

}  // namespace tamvero
