#include "convert/formats/playlist_format.h"

#include <array>

#include "convert/entries/playlist_names.h"
#include "convert/text/ascii.h"
#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

struct FormatName {
    PlaylistFormat Format;
    std::string_view Extension;
    std::string_view Title;
};

constexpr std::array<FormatName, 7> kFormats{{
    {PlaylistFormat::M3u, "m3u", "M3U"},
    {PlaylistFormat::M3u8, "m3u8", "M3U8"},
    {PlaylistFormat::Wpl, "wpl", "WPL"},
    {PlaylistFormat::Zpl, "zpl", "ZPL"},
    {PlaylistFormat::Xspf, "xspf", "XSPF"},
    {PlaylistFormat::Pls, "pls", "PLS"},
    {PlaylistFormat::Asx, "asx", "ASX"},
}};

const FormatName& Named(PlaylistFormat format) {
    for (const FormatName& name : kFormats)
        if (name.Format == format) return name;
    return kFormats.front();
}

// The position of the "." that begins the file name's extension, or npos.
std::size_t ExtensionDot(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == 0 ? std::string_view::npos : dot;
}

}  // namespace

std::optional<PlaylistFormat> FormatNamed(std::string_view word) {
    for (const FormatName& name : kFormats)
        if (word.size() == name.Extension.size() && StartsWithNoCase(word, name.Extension))
            return name.Format;
    return std::nullopt;
}

std::optional<PlaylistFormat> FormatOfPath(std::string_view path) {
    const std::string_view name = FileNamePart(path);
    // Compared exactly, as the names of playlists always are.
    if (const std::size_t dot = ExtensionDot(name); dot != std::string_view::npos)
        for (const FormatName& known : kFormats)
            if (name.substr(dot + 1) == known.Extension) return known.Format;
    if (NamesPlaylist(path))
        return WantsSideCopy(path) ? PlaylistFormat::M3u8 : PlaylistFormat::M3u;
    return std::nullopt;
}

std::string_view FormatExtension(PlaylistFormat format) { return Named(format).Extension; }

std::string_view FormatTitle(PlaylistFormat format) { return Named(format).Title; }

bool IsXml(PlaylistFormat format) {
    return format == PlaylistFormat::Wpl || format == PlaylistFormat::Zpl ||
           format == PlaylistFormat::Xspf || format == PlaylistFormat::Asx;
}

std::string ProposedOutputName(std::string_view inputPath, PlaylistFormat from, PlaylistFormat to) {
    // An M3U input named so is named as the window names it.
    const bool m3u = from == PlaylistFormat::M3u || from == PlaylistFormat::M3u8;
    if (m3u && NamesPlaylist(inputPath))
        return ProposedDocumentName(inputPath, FormatExtension(to));
    const std::string_view name = FileNamePart(inputPath);
    const std::size_t dot = ExtensionDot(name);
    std::string proposal(name.substr(0, dot == std::string_view::npos ? name.size() : dot));
    return proposal.append(".").append(FormatExtension(to));
}

}  // namespace tamvero
