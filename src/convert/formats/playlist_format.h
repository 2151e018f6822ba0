#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/entries/entry_paths.h"

namespace tamvero {

class LineWriter;
class PlaylistReader;
class PlaylistWriter;
struct ReaderSetup;
struct WriterSetup;

// The playlist formats a run reads and writes. M3U and M3U8 are read by the same rules; they
// differ in what is written: ISO-8859-1 or UTF-8.
enum class PlaylistFormat { M3u, M3u8, Wpl, Zpl, Xspf, Pls, Asx };

// One row of the format table: all that the converter knows of a format. Every format is read.
struct FormatFacts {
    PlaylistFormat Format;
    // Its extension, without the ".", which is also its name for --from and --to: "m3u8".
    std::string_view Extension;
    // Other extensions its files are named with, which the converter reads as this format too:
    // ASX's ".wax".
    std::span<const std::string_view> OtherExtensions = {};
    // As it is named to the user: "M3U8".
    std::string_view Title;
    // Read as XML: the document declares its own encoding.
    bool Xml = false;
    // Its entries are URIs: file: URIs and relative references are always read as the paths
    // they name (XSPF).
    bool LocationsAreUris = false;
    // It holds a track's title, creator and duration; WPL holds its entries alone, so what
    // would fill them is not looked for.
    bool HoldsTrackInfo = true;
    // Its entries may be written with "\\" as their folder separator: XSPF's, which are URIs,
    // may not.
    bool TakesBackslashSeparator = true;
    // An output that its input gave no title is titled as a document of its name
    // (DocumentTitle: WPL's), not as its file name without the extension.
    bool TitledAsDocument = false;
    // Its output's name must end in its first ".wpl", in any case, and of an M3U input it
    // takes the ISO-8859-1 side copy, where the input's name asks for one (WPL).
    bool NamedToFirstExtension = false;
    bool TakesSideCopy = false;
    // What the "\\" of its relative entries are: separators in Windows' own formats, a name's in
    // XSPF, whose locations are URIs; in the others separators where the entry reads as a
    // Windows path.
    Backslashes EntryBackslashes = Backslashes::WindowsPath;
    // Its reader, or null for M3U, whose lines the run reads itself.
    std::unique_ptr<PlaylistReader> (*MakeReader)(const ReaderSetup& setup) = nullptr;
    // Its writer, or null for a format that is only read.
    std::unique_ptr<PlaylistWriter> (*MakeWriter)(LineWriter& output,
                                                  const WriterSetup& setup) = nullptr;

    // It is written, and a run may convert to it.
    bool Written() const { return MakeWriter != nullptr; }
};

// The format table, in the order the formats are shown to the user.
std::span<const FormatFacts> AllFormats();

// The format's row.
const FormatFacts& FactsOf(PlaylistFormat format);

// A format that is written: only such a format is made into one, so a writer is always there.
class WrittenFormat {
  public:
    // The format, where it is written; none for a format that is only read (ZPL, ASX).
    static std::optional<WrittenFormat> Of(PlaylistFormat format);
    PlaylistFormat Format() const { return format_; }

  private:
    explicit WrittenFormat(PlaylistFormat format) : format_(format) {}
    PlaylistFormat format_;
};

// The format a word names, in any case: "m3u", "m3u8", "wpl", "zpl", "xspf", "pls", "asx".
std::optional<PlaylistFormat> FormatNamed(std::string_view word);

// The format a path's name says: the extension of its file name, its own or another of its
// format's, in any case, as above, or else M3U (M3U8 for ".m3u8") for a path that holds ".m3u"
// anywhere, as the converter has always taken
// them.
std::optional<PlaylistFormat> FormatOfPath(std::string_view path);

// The format's extension, without its ".": "m3u8", "wpl", ...
std::string_view FormatExtension(PlaylistFormat format);

// The format as it is named to the user: "M3U8", "WPL", ...
std::string_view FormatTitle(PlaylistFormat format);

// M3U or M3U8, which are read by the same rules.
bool IsM3u(PlaylistFormat format);

// The extensions of every format but M3U and M3U8, its others too, in the table's order and
// without their ".": the names that the rule of ".m3u" does not take.
std::vector<std::string_view> ExtensionsBesidesM3u();

// Read as XML: WPL, ZPL, XSPF and ASX.
bool IsXml(PlaylistFormat format);

// The file name proposed for the output in `to`: for an M3U input whose path holds ".m3u", as
// ProposedDocumentName names it; otherwise its file name up to and including the "." of its
// extension, or the whole name and a "."; then the format's extension, in lower case.
std::string ProposedOutputName(std::string_view inputPath, PlaylistFormat from, PlaylistFormat to);

}  // namespace tamvero
