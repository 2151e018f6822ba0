#include "convert/formats/playlist_format.h"

#include "convert/entries/playlist_names.h"
#include "convert/formats/playlist_reader.h"
#include "convert/formats/playlist_writer.h"
#include "convert/text/ascii.h"
#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

// Windows Media's own names for ASX lists: of audio, of video, of both.
constexpr std::string_view kAsxExtensions[]{"wax", "wvx", "wmx"};

// The format table. Adding a format: its row here, its value in PlaylistFormat, and its reader
// or writer in a file of its own, declared beside the others in playlist_reader.h or
// playlist_writer.h. What the run and the front ends do by the format, they ask of its row.
constexpr FormatFacts kFormats[]{
    {.Format = PlaylistFormat::M3u,
     .Extension = "m3u",
     .Title = "M3U",
     .MakeWriter = [](LineWriter& output,
                      const WriterSetup&) { return MakeM3uWriter(output, true); }},
    {.Format = PlaylistFormat::M3u8,
     .Extension = "m3u8",
     .Title = "M3U8",
     .MakeWriter = [](LineWriter& output,
                      const WriterSetup&) { return MakeM3uWriter(output, false); }},
    {.Format = PlaylistFormat::Wpl,
     .Extension = "wpl",
     .Title = "WPL",
     .Xml = true,
     .HoldsTrackInfo = false,
     .TitledAsDocument = true,
     .NamedToFirstExtension = true,
     .TakesSideCopy = true,
     .EntryBackslashes = Backslashes::Separators,
     .MakeReader = MakeWplReader,
     .MakeWriter = MakeWplWriter},
    {.Format = PlaylistFormat::Zpl,
     .Extension = "zpl",
     .Title = "ZPL",
     .Xml = true,
     .EntryBackslashes = Backslashes::Separators,
     .MakeReader = MakeZplReader},
    {.Format = PlaylistFormat::Xspf,
     .Extension = "xspf",
     .Title = "XSPF",
     .Xml = true,
     .LocationsAreUris = true,
     .TakesBackslashSeparator = false,
     .EntryBackslashes = Backslashes::Names,
     .MakeReader = MakeXspfReader,
     .MakeWriter = MakeXspfWriter},
    {.Format = PlaylistFormat::Pls,
     .Extension = "pls",
     .Title = "PLS",
     .MakeReader = MakePlsReader,
     .MakeWriter = MakePlsWriter},
    {.Format = PlaylistFormat::Asx,
     .Extension = "asx",
     .OtherExtensions = kAsxExtensions,
     .Title = "ASX",
     .Xml = true,
     .EntryBackslashes = Backslashes::Separators,
     .MakeReader = MakeAsxReader},
};

// The position of the "." that begins the file name's extension, or npos.
std::size_t ExtensionDot(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == 0 ? std::string_view::npos : dot;
}

}  // namespace

std::optional<PlaylistFormat> FormatNamed(std::string_view word) {
    for (const FormatFacts& facts : kFormats)
        if (word.size() == facts.Extension.size() && StartsWithNoCase(word, facts.Extension))
            return facts.Format;
    return std::nullopt;
}

std::optional<PlaylistFormat> FormatOfPath(std::string_view path) {
    const std::string_view name = FileNamePart(path);
    // In any case: FAT players and Windows name them "WINAMP.M3U" as often as "winamp.m3u"; a
    // format's other extensions too (".wax" is ASX).
    if (const std::size_t dot = ExtensionDot(name); dot != std::string_view::npos) {
        const std::string_view extension = name.substr(dot + 1);
        if (std::optional<PlaylistFormat> format = FormatNamed(extension)) return format;
        for (const FormatFacts& known : kFormats)
            for (const std::string_view other : known.OtherExtensions)
                if (extension.size() == other.size() && StartsWithNoCase(extension, other))
                    return known.Format;
    }
    if (NamesPlaylist(path)) return NamesM3u8(path) ? PlaylistFormat::M3u8 : PlaylistFormat::M3u;
    return std::nullopt;
}

std::span<const FormatFacts> AllFormats() { return kFormats; }

const FormatFacts& FactsOf(PlaylistFormat format) {
    for (const FormatFacts& facts : kFormats)
        if (facts.Format == format) return facts;
    return kFormats[0];
}

std::optional<WrittenFormat> WrittenFormat::Of(PlaylistFormat format) {
    if (!FactsOf(format).Written()) return std::nullopt;
    return WrittenFormat(format);
}

std::string_view FormatExtension(PlaylistFormat format) { return FactsOf(format).Extension; }

std::string_view FormatTitle(PlaylistFormat format) { return FactsOf(format).Title; }

bool IsM3u(PlaylistFormat format) {
    return format == PlaylistFormat::M3u || format == PlaylistFormat::M3u8;
}

std::vector<std::string_view> ExtensionsBesidesM3u() {
    std::vector<std::string_view> extensions;
    for (const FormatFacts& facts : AllFormats()) {
        if (IsM3u(facts.Format)) continue;
        extensions.push_back(facts.Extension);
        extensions.insert(extensions.end(), facts.OtherExtensions.begin(),
                          facts.OtherExtensions.end());
    }
    return extensions;
}

bool IsXml(PlaylistFormat format) { return FactsOf(format).Xml; }

std::string ProposedOutputName(std::string_view inputPath, PlaylistFormat from, PlaylistFormat to) {
    // An M3U input named so is named as the window names it.
    if (IsM3u(from) && NamesPlaylist(inputPath))
        return ProposedDocumentName(inputPath, FormatExtension(to));
    const std::string_view name = FileNamePart(inputPath);
    const std::size_t dot = ExtensionDot(name);
    std::string proposal(name.substr(0, dot == std::string_view::npos ? name.size() : dot));
    return proposal.append(".").append(FormatExtension(to));
}

}  // namespace tamvero
