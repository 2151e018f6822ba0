#include "convert/findings/finding_texts.h"

// Mark the texts that the window's catalogs hold: the build has lupdate read these as Qt's own
// markers of translatable text. The text itself stays as it is. The singular forms are the
// converter's alone, so they are not marked: the catalogs hold the plural forms of each counted
// text, English included.
#define TAMVERO_TEXT(context, text) text
#define TAMVERO_COUNTED_TEXT(context, text) text

namespace tamvero {

const char* const kWrittenInPlaceText =
    TAMVERO_TEXT("Findings", "written in place: its folder does not accept new files");

namespace {

FindingText Counted(const char* one, const char* many, std::uint64_t count, std::uint64_t line = 0,
                    const char* remedy = nullptr) {
    return {.One = one, .Many = many, .Count = count, .Line = line, .Remedy = remedy};
}

FindingText Uncounted(const char* text) { return {.One = text, .Many = text, .Counted = false}; }

void Replace(std::string& text, std::string_view mark, const std::string& value) {
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
}

}  // namespace

std::vector<FindingText> FindingTexts(const RunFindings& found, bool sideCopyWritten,
                                      bool wplOutput) {
    std::vector<FindingText> texts;
    if (found.UnprefixedEntries > 0)
        texts.push_back(Counted(
            "%n entry does not begin with the prefix and keeps its path (first on "
            "line %1)",
            TAMVERO_COUNTED_TEXT("Findings",
                                 "%n entries do not begin with the prefix and keep their path "
                                 "(first on line %1)"),
            found.UnprefixedEntries, found.FirstUnprefixedLine));
    if (found.LossyLines > 0 && sideCopyWritten)
        texts.push_back(Counted(
            "%n line of the ISO-8859-1 copy lost characters it cannot hold, "
            "written as \"?\" (first on line %1)",
            TAMVERO_COUNTED_TEXT("Findings",
                                 "%n lines of the ISO-8859-1 copy lost characters it cannot "
                                 "hold, written as \"?\" (first on line %1)"),
            found.LossyLines, found.FirstLossyLine));
    if (found.EndOfTextLine > 0)
        texts.push_back(
            Counted("the text ends at byte 26 on line %1; the %n byte after it was ignored",
                    TAMVERO_COUNTED_TEXT(
                        "Findings",
                        "the text ends at byte 26 on line %1; the %n bytes after it were ignored"),
                    found.BytesIgnored, found.EndOfTextLine));
    if (found.CarriageReturnsOnly)
        texts.push_back(Uncounted(
            TAMVERO_TEXT("Findings",
                         "the file ends its lines with carriage returns alone (a classic Mac "
                         "file); its lines ran together")));
    if (found.StrayCarriageReturns > 0)
        texts.push_back(Counted(
            "%n line holds a carriage return that does not end it, which was "
            "dropped (first on line %1)",
            TAMVERO_COUNTED_TEXT("Findings",
                                 "%n lines hold a carriage return that does not end them, which "
                                 "was dropped (first on line %1)"),
            found.StrayCarriageReturns, found.FirstStrayCarriageReturnLine));
    if (found.FileUris > 0)
        texts.push_back(Counted(
            "%n entry is a file: URI, kept as written",
            TAMVERO_COUNTED_TEXT("Findings", "%n entries are file: URIs, kept as written"),
            found.FileUris, 0, TAMVERO_TEXT("Findings", "--decode-uris reads them as paths")));
    if (found.DecodedUris > 0)
        texts.push_back(Counted(
            "%n file: URI was read as the path it names",
            TAMVERO_COUNTED_TEXT("Findings", "%n file: URIs were read as the paths they name"),
            found.DecodedUris));
    if (found.SeparatorFirst > 0)
        texts.push_back(
            Counted("%n entry now begins with a separator: the prefix has no final "
                    "separator (first on line %1)",
                    TAMVERO_COUNTED_TEXT("Findings",
                                         "%n entries now begin with a separator: the prefix has no "
                                         "final separator (first on line %1)"),
                    found.SeparatorFirst, found.FirstSeparatorFirstLine));
    // The window writes WPL alone; the texts of the other formats are the converter's.
    if (found.RelativeElsewhere > 0 && !wplOutput)
        texts.push_back(Counted(
            "%n relative entry names its file from the input's folder, but the output is in "
            "another",
            "%n relative entries name their files from the input's folder, but the output is in "
            "another",
            found.RelativeElsewhere, 0, "--rebase rewrites them for its folder"));
    if (found.RelativeElsewhere > 0 && wplOutput)
        texts.push_back(
            Counted("%n relative entry names its file from the playlist's folder, but the "
                    "WPL playlist is in another",
                    TAMVERO_COUNTED_TEXT("Findings",
                                         "%n relative entries name their files from the playlist's "
                                         "folder, but the WPL playlist is in another"),
                    found.RelativeElsewhere, 0,
                    TAMVERO_TEXT("Findings", "--rebase rewrites them for its folder")));
    if (found.BlankEntries > 0)
        texts.push_back(
            Counted("%n entry is only spaces or tabs (first on line %1)",
                    TAMVERO_COUNTED_TEXT("Findings",
                                         "%n entries are only spaces or tabs (first on line %1)"),
                    found.BlankEntries, found.FirstBlankEntryLine));
    if (found.DuplicateEntries > 0)
        texts.push_back(Counted(
            "%n entry repeats an earlier one, kept as players keep them (first on "
            "line %1)",
            TAMVERO_COUNTED_TEXT("Findings",
                                 "%n entries repeat an earlier one, kept as players keep them "
                                 "(first on line %1)"),
            found.DuplicateEntries, found.FirstDuplicateLine));
    if (found.LossyEntries > 0)
        texts.push_back(
            Counted("%n entry lost characters that ISO-8859-1 cannot hold, written as "
                    "\"?\"; M3U8 holds them all (first on line %1)",
                    "%n entries lost characters that ISO-8859-1 cannot hold, written "
                    "as \"?\"; M3U8 holds them all (first on line %1)",
                    found.LossyEntries, found.FirstLossyEntryLine));
    if (found.LineBreaks > 0)
        texts.push_back(
            Counted("%n entry held a line break, which the output cannot hold, "
                    "written as a space (first on line %1)",
                    "%n entries held line breaks, which the output cannot hold, "
                    "written as spaces (first on line %1)",
                    found.LineBreaks, found.FirstLineBreakLine));
    if (found.UnfitEntries > 0)
        texts.push_back(Counted(
            "%n entry held characters that XML cannot hold, each written as U+FFFD (first on "
            "line %1)",
            TAMVERO_COUNTED_TEXT("Findings",
                                 "%n entries held characters that XML cannot hold, each written "
                                 "as U+FFFD (first on line %1)"),
            found.UnfitEntries, found.FirstUnfitEntryLine));
    if (found.UnfitTitle)
        texts.push_back(Uncounted(TAMVERO_TEXT(
            "Findings",
            "the playlist's title held characters that XML cannot hold, each written as U+FFFD")));
    if (found.SmartPlaylists)
        texts.push_back(
            Uncounted("the playlist holds a smartPlaylist, rules by which Windows Media Player "
                      "chooses tracks: it is not converted, only the entries listed are"));
    if (found.MissingPlsNumbers > 0)
        texts.push_back(
            Counted("%n entry number from 1 to the highest has no entry; the entries "
                    "keep the order of their numbers",
                    "%n entry numbers from 1 to the highest have no entry; the entries "
                    "keep the order of their numbers",
                    found.MissingPlsNumbers));
    if (found.RepeatedPlsNumbers > 0)
        texts.push_back(
            Counted("%n entry has a number that an entry had already; both are kept, "
                    "in the order they came (first on line %1)",
                    "%n entries have a number that an entry had already; both are "
                    "kept, in the order they came (first on line %1)",
                    found.RepeatedPlsNumbers, found.FirstRepeatedPlsNumberLine));
    if (found.OutOfRangePlsNumbers > 0)
        texts.push_back(
            Counted("%n entry has a number out of range (0, negative, or of more than 18 "
                    "digits) and was left out (first on line %1)",
                    "%n entries have numbers out of range (0, negative, or of more than 18 "
                    "digits) and were left out (first on line %1)",
                    found.OutOfRangePlsNumbers, found.FirstOutOfRangePlsNumberLine));
    if (found.EntriesWithoutLocation > 0)
        texts.push_back(Counted("%n entry without a location was left out (first on line %1)",
                                "%n entries without a location were left out (first on line %1)",
                                found.EntriesWithoutLocation, found.FirstEntryWithoutLocationLine));
    if (found.EntryReferences > 0)
        texts.push_back(
            Counted("%n <entryref> names another playlist, written as an entry that names it, "
                    "as Windows Media Player opens it (first on line %1)",
                    "%n <entryref>s name other playlists, written as entries that name them, "
                    "as Windows Media Player opens them (first on line %1)",
                    found.EntryReferences, found.FirstEntryReferenceLine));
    if (found.UnreadTracks > 0)
        texts.push_back(
            Counted("%n <track> was not read: players read only <track> within <trackList>, "
                    "in lower case (first on line %1)",
                    "%n <track>s were not read: players read only <track> within <trackList>, "
                    "in lower case (first on line %1)",
                    found.UnreadTracks, found.FirstUnreadTrackLine));
    if (found.LooksLikeUtf16)
        texts.push_back(Uncounted(
            TAMVERO_TEXT("Findings",
                         "the file has no byte-order mark but reads like UTF-16 (a NUL in every "
                         "other byte); save it as UTF-8, or as UTF-16 with its mark")));
    return texts;
}

std::string Worded(const FindingText& finding) {
    std::string text = finding.Count == 1 || !finding.Counted ? finding.One : finding.Many;
    Replace(text, "%n", std::to_string(finding.Count));
    Replace(text, "%1", std::to_string(finding.Line));
    if (finding.Remedy) (text += "; ") += finding.Remedy;
    return text;
}

}  // namespace tamvero
