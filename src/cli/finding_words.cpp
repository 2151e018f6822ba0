/*
 * Turns a run's findings into the sentences the converter prints. kRows holds one row per
 * FindingKind, at the index of the kind's value. A static_assert checks at compile time that the
 * count and order of the rows match the kinds, and that each counted text has a plural.
 * FindingSentences walks the kinds that FoundKinds gives and picks the singular or plural, and the
 * WPL or other wording. It then fills in "%n" and "%1" and appends a remedy and the first entry
 * where the row asks.
 */
#include "cli/finding_words.h"

#include <array>
#include <string_view>

#include "cli/failure_text.h"

namespace tamvero {

// Defined here with external linkage, so other files print the same sentence.
const char* const kWrittenInPlaceText = "written in place: its folder does not accept new files";

namespace {

// One kind of finding as the converter tells it.
struct ConverterRow {
    // Must equal the row's index in kRows; EveryKindOnce checks this.
    FindingKind Kind;
    // For a count of 1, or the whole text of one not counted; null for a finding the window
    // alone tells. "%n" is the count, "%1" the first line it was found on.
    const char* One = nullptr;
    // Must be set exactly when One holds "%n"; a row whose One has no count leaves it null, and
    // EveryKindOnce rejects either mismatch.
    const char* Many = nullptr;    // for any other count; null for a finding not counted
    // Appended after "; " to the sentence, whatever the count.
    const char* Remedy = nullptr;  // how an option mends it
    // The words for an output other than WPL, where they differ.
    const char* OtherOne = nullptr;
    // Used only for a non-WPL output of a row that has OtherOne; EveryKindOnce requires it to be
    // null exactly where Many is.
    const char* OtherMany = nullptr;
    // Followed by its first entry, and the files that entry may name where there are such.
    bool NamesEntry = false;
};

// Every kind of finding, in the kinds' order.
constexpr std::array kRows{
    ConverterRow{
        .Kind = FindingKind::UnprefixedEntries,
        .One = "%n entry does not begin with the prefix and keeps its path (first on line %1)",
        .Many = "%n entries do not begin with the prefix and keep their path (first on line %1)"},
    ConverterRow{.Kind = FindingKind::AbsoluteEntries},
    ConverterRow{.Kind = FindingKind::LossyCopyLines,
                 .One = "%n line of the ISO-8859-1 copy lost characters it cannot hold, written as "
                        "\"?\" (first on line %1)",
                 .Many = "%n lines of the ISO-8859-1 copy lost characters it cannot hold, written "
                         "as \"?\" (first on line %1)"},
    ConverterRow{.Kind = FindingKind::EndOfText,
                 .One = "the text ends at byte 26 on line %1; the %n byte after it was ignored",
                 .Many = "the text ends at byte 26 on line %1; the %n bytes after it were ignored"},
    ConverterRow{.Kind = FindingKind::StrayCarriageReturns,
                 .One = "%n line holds a carriage return that does not end it, which was dropped "
                        "(first on line %1)",
                 .Many = "%n lines hold a carriage return that does not end them, which was "
                         "dropped (first on line %1)"},
    ConverterRow{.Kind = FindingKind::NulEndedLines,
                 .One = "%n line holds a NUL byte, which ends it as players read it; the rest was "
                        "dropped (first on line %1)",
                 .Many = "%n lines hold a NUL byte, which ends them as players read them; the rest "
                         "was dropped (first on line %1)"},
    ConverterRow{.Kind = FindingKind::EndOfTextEntries,
                 .One = "%n entry holds byte 26, which ends it as players read it; the rest was "
                        "dropped (first on line %1)",
                 .Many = "%n entries hold byte 26, which ends them as players read them; the rest "
                         "was dropped (first on line %1)"},
    ConverterRow{.Kind = FindingKind::FileUris,
                 .One = "%n entry is a file: URI, kept as written",
                 .Many = "%n entries are file: URIs, kept as written",
                 .Remedy = "--decode-uris reads them as paths"},
    ConverterRow{.Kind = FindingKind::DecodedUris,
                 .One = "%n file: URI was read as the path it names",
                 .Many = "%n file: URIs were read as the paths they name"},
    ConverterRow{.Kind = FindingKind::SeparatorFirst,
                 .One = "%n entry now begins with a separator: the prefix has no final separator "
                        "(first on line %1)",
                 .Many = "%n entries now begin with a separator: the prefix has no final separator "
                         "(first on line %1)"},
    ConverterRow{
        .Kind = FindingKind::SeparatorAfterPrefix,
        .One = "%n entry still begins with a separator once the prefix is removed, which makes it "
               "absolute: it held a doubled separator (first on line %1)",
        .Many = "%n entries still begin with a separator once the prefix is removed, which makes "
                "them absolute: they held a doubled separator (first on line %1)"},
    ConverterRow{.Kind = FindingKind::PrefixAlone,
                 .One = "%n entry is the prefix alone and names its folder, not a track: written "
                        "as \".\" or \"./\", or as the new prefix (first on line %1)",
                 .Many = "%n entries are the prefix alone and name its folder, not a track: "
                         "written as \".\" or \"./\", or as the new prefix (first on line %1)"},
    ConverterRow{.Kind = FindingKind::RelativeElsewhere,
                 .One = "%n relative entry names its file from the playlist's folder, but the WPL "
                        "playlist is in another",
                 .Many = "%n relative entries name their files from the playlist's folder, but the "
                         "WPL playlist is in another",
                 .Remedy = "--rebase rewrites them for its folder",
                 .OtherOne = "%n relative entry names its file from the input's folder, but the "
                             "output is in another",
                 .OtherMany = "%n relative entries name their files from the input's folder, but "
                              "the output is in another"},
    ConverterRow{
        .Kind = FindingKind::Relinked,
        .One = "%n entry named no file and was found again in the library (first on line %1)",
        .Many = "%n entries named no file and were found again in the library (first on line %1)",
        .NamesEntry = true},
    ConverterRow{.Kind = FindingKind::NotInLibrary,
                 .One = "%n entry names no file, and no file of its name is in the library: it "
                        "keeps its path (first on line %1)",
                 .Many = "%n entries name no file, and no file of their names is in the library: "
                         "they keep their paths (first on line %1)",
                 .NamesEntry = true},
    ConverterRow{.Kind = FindingKind::AmbiguousInLibrary,
                 .One = "%n entry names no file, and files of the library match it equally well: "
                        "it keeps its path (first on line %1)",
                 .Many = "%n entries name no file, and files of the library match each equally "
                         "well: they keep their paths (first on line %1)",
                 .NamesEntry = true},
    ConverterRow{
        .Kind = FindingKind::UnfitInLibrary,
        .One = "%n entry names no file, and the file of the library that matches it has a name the "
               "output cannot hold: it keeps its path (first on line %1)",
        .Many = "%n entries name no file, and the files of the library that match them have names "
                "the output cannot hold: they keep their paths (first on line %1)",
        .Remedy = "an XSPF output holds any name",
        .NamesEntry = true},
    ConverterRow{.Kind = FindingKind::BlankEntries,
                 .One = "%n entry is only spaces or tabs (first on line %1)",
                 .Many = "%n entries are only spaces or tabs (first on line %1)"},
    ConverterRow{
        .Kind = FindingKind::DuplicateEntries,
        .One = "%n entry repeats an earlier one, kept as players keep them (first on line %1)",
        .Many = "%n entries repeat an earlier one, kept as players keep them (first on line %1)"},
    ConverterRow{.Kind = FindingKind::LossyEntries,
                 .One = "%n entry lost characters that ISO-8859-1 cannot hold, written as \"?\"; "
                        "M3U8 holds them all (first on line %1)",
                 .Many = "%n entries lost characters that ISO-8859-1 cannot hold, written as "
                         "\"?\"; M3U8 holds them all (first on line %1)"},
    ConverterRow{.Kind = FindingKind::LineBreaks,
                 .One = "%n entry held a line break, which the output cannot hold, written as a "
                        "space (first on line %1)",
                 .Many = "%n entries held line breaks, which the output cannot hold, written as "
                         "spaces (first on line %1)"},
    ConverterRow{.Kind = FindingKind::UnfitEntries,
                 .One = "%n entry held characters that XML cannot hold, each written as U+FFFD "
                        "(first on line %1)",
                 .Many = "%n entries held characters that XML cannot hold, each written as U+FFFD "
                         "(first on line %1)"},
    ConverterRow{
        .Kind = FindingKind::UnfitTitle,
        .One = "the playlist's title held characters that XML cannot hold, each written as U+FFFD"},
    ConverterRow{.Kind = FindingKind::SmartPlaylists,
                 .One = "the playlist holds a smartPlaylist, rules by which Windows Media Player "
                        "chooses tracks: it is not converted, only the entries listed are"},
    ConverterRow{.Kind = FindingKind::MissingPlsNumbers,
                 .One = "%n entry number from 1 to the highest has no entry; the entries keep the "
                        "order of their numbers",
                 .Many = "%n entry numbers from 1 to the highest have no entry; the entries keep "
                         "the order of their numbers"},
    ConverterRow{.Kind = FindingKind::RepeatedPlsNumbers,
                 .One = "%n entry has a number that an entry had already; both are kept, in the "
                        "order they came (first on line %1)",
                 .Many = "%n entries have a number that an entry had already; both are kept, in "
                         "the order they came (first on line %1)"},
    ConverterRow{.Kind = FindingKind::OutOfRangePlsNumbers,
                 .One = "%n entry has a number out of range (0, negative, or of more than 18 "
                        "digits) and was left out (first on line %1)",
                 .Many = "%n entries have numbers out of range (0, negative, or of more than 18 "
                         "digits) and were left out (first on line %1)"},
    ConverterRow{.Kind = FindingKind::EntriesWithoutLocation,
                 .One = "%n entry without a location was left out (first on line %1)",
                 .Many = "%n entries without a location were left out (first on line %1)"},
    ConverterRow{.Kind = FindingKind::EntryReferences,
                 .One = "%n <entryref> names another playlist, written as an entry that names it, "
                        "as Windows Media Player opens it (first on line %1)",
                 .Many = "%n <entryref>s name other playlists, written as entries that name them, "
                         "as Windows Media Player opens them (first on line %1)"},
    ConverterRow{.Kind = FindingKind::UnreadTracks,
                 .One = "%n <track> was not read: players read <track> only within <trackList>, "
                        "and VLC only in lower case (first on line %1)",
                 .Many = "%n <track>s were not read: players read <track> only within <trackList>, "
                         "and VLC only in lower case (first on line %1)"},
    ConverterRow{.Kind = FindingKind::C1Controls,
                 .One = "%n text or entry held C1 controls (as \"&#146;\"), read as the "
                        "Windows-1252 characters they stand for (first on line %1)",
                 .Many = "%n texts or entries held C1 controls (as \"&#146;\"), read as the "
                         "Windows-1252 characters they stand for (first on line %1)"},
    ConverterRow{.Kind = FindingKind::LooksLikeUtf16,
                 .One = "the file has no byte-order mark but reads like UTF-16 (a NUL in every "
                        "other byte); save it as UTF-8, or as UTF-16 with its mark"},
};

// True when the text has a count to fill; constexpr so that the static_assert can call it.
constexpr bool Counts(const char* text) {
    return std::string_view(text).find("%n") != std::string_view::npos;
}

// Each kind has its one row, in the kinds' order; a counted text has its words for many.
constexpr bool EveryKindOnce() {
    // kFindingKinds is the number of kinds, so a row added or left out stops the build here.
    if (kRows.size() != kFindingKinds) return false;
    for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
        const ConverterRow& row = kRows[kind];
        // A row out of place would be found under the wrong kind, since FindingSentences indexes
        // kRows by the kind's value.
        if (static_cast<std::size_t>(row.Kind) != kind) return false;
        // A text with "%n" needs a plural, and one without may not have one; a row with no One,
        // such as AbsoluteEntries, is not checked.
        if (row.One && Counts(row.One) != (row.Many != nullptr)) return false;
        // The other wording has a plural exactly where the WPL wording does. Otherwise a counted
        // kind could print the singular for any count on a non-WPL output.
        if (row.OtherOne && (row.OtherMany == nullptr) != (row.Many == nullptr)) return false;
    }
    return true;
}
// A table that breaks these rules fails to compile instead of printing a wrong sentence at run
// time.
static_assert(EveryKindOnce());

// Only the first occurrence of the mark is replaced, and each text holds each mark at most once. A
// text without the mark, such as FileUris without "%1", is left as it is.
void Replace(std::string& text, std::string_view mark, const std::string& value) {
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
}

// What follows the text of a finding that names its first entry: ": 'C:\\x.mp3'", or
// ": 'x.mp3', which may be 'a/x.mp3' or 'b/x.mp3'".
std::string NamedAfter(const Finding& finding) {
    // The entry is quoted through ShownName, so control bytes in it print as "\xHH".
    std::string text = ": " + Quoted(finding.FirstEntry);
    // Both candidates are named when FirstCandidate is set; SecondCandidate is not tested on its
    // own.
    if (!finding.FirstCandidate.empty())
        text.append(", which may be ")
            .append(Quoted(finding.FirstCandidate))
            .append(" or ")
            .append(Quoted(finding.SecondCandidate));
    return text;
}

}  // namespace

// The sentences come in the order FoundKinds gives the kinds; sideCopyWritten is passed on to it
// unchanged.
std::vector<std::string> FindingSentences(const RunFindings& found, bool sideCopyWritten,
                                          bool wplOutput) {
    std::vector<std::string> sentences;
    for (const FindingKind kind : FoundKinds(found, sideCopyWritten)) {
        const ConverterRow& row = kRows[static_cast<std::size_t>(kind)];
        // A kind with no text gives no sentence here.
        if (!row.One) continue;
        const Finding& finding = found[kind];
        // Other wording applies only to a non-WPL output and only to rows that have it; in kRows
        // only RelativeElsewhere does.
        const bool other = !wplOutput && row.OtherOne;
        const char* many = other ? row.OtherMany : row.Many;
        std::string text = finding.Count == 1 || !many ? (other ? row.OtherOne : row.One) : many;
        Replace(text, "%n", std::to_string(finding.Count));
        Replace(text, "%1", std::to_string(finding.FirstLine));
        // For example, FileUris with a count of 2 reads "2 entries are file: URIs, kept as
        // written; --decode-uris reads them as paths".
        if (row.Remedy) (text += "; ") += row.Remedy;
        // The entry comes after the remedy; in kRows only UnfitInLibrary has both.
        if (row.NamesEntry) text += NamedAfter(finding);
        sentences.push_back(std::move(text));
    }
    return sentences;
}

}  // namespace tamvero
