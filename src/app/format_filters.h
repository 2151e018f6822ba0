#pragma once

#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "convert/formats/playlist_format.h"

namespace tamvero {

// The format an input is converted as: the converter's, by its extension in any case, except
// that an M3U playlist must hold ".m3u" exactly, as the window has always tested it. None for
// a name the window does not convert.
std::optional<PlaylistFormat> InputFormat(std::string_view path);

// The extensions of the formats other than M3U, as a user would type them: ".wpl, .zpl, ...".
QString OtherExtensions();

// The open dialog's filters: M3U's pair first, a pair for each other format read, all
// playlists, all files.
QStringList OpenFilters();

// The save dialog's filters, one pair for each format written, in the format table's order.
struct SavePair {
    QString Filter;
    PlaylistFormat Format;
    // Put after a name typed without an extension.
    QString Suffix;
};
std::vector<SavePair> SavePairs();

}  // namespace tamvero
