#include "convert/findings/finding_texts.h"

#include <array>
#include <cstring>

#include "convert/findings/text_marks.h"

namespace tamvero {

const char* const kWrittenInPlaceText =
    TAMVERO_TEXT("Findings", "written in place: its folder does not accept new files");

namespace {

// One kind of finding and all that is said of it.
struct FindingRow {
    FindingKind Kind;
    const char* One;               // for a count of 1, or the whole text of one not counted
    const char* Many = nullptr;    // for any other count; null for a finding not counted
    const char* Remedy = nullptr;  // the converter's
    const char* WindowRemedy = nullptr;
    // The words for an output other than WPL, where they differ.
    const char* OtherOne = nullptr;
    const char* OtherMany = nullptr;
    bool OfSideCopy = false;  // told only when the side copy was written
    bool NamesEntry = false;  // followed by its first entry (see NamedAfter)
};

// Every finding, in the order they are told. The window writes WPL alone; the texts of the
// other formats are the converter's.
constexpr std::array kRows{
    FindingRow{
        .Kind = FindingKind::UnprefixedEntries,
        .One = "%n entry does not begin with the prefix and keeps its path (first on line %1)",
        .Many = TAMVERO_COUNTED_TEXT("Findings",
                                     "%n entries do not begin with the prefix and keep their path "
                                     "(first on line %1)")},
    FindingRow{.Kind = FindingKind::LossyCopyLines,
               .One = "%n line of the ISO-8859-1 copy lost characters it cannot hold, written as "
                      "\"?\" (first on line %1)",
               .Many = TAMVERO_COUNTED_TEXT("Findings",
                                            "%n lines of the ISO-8859-1 copy lost characters it "
                                            "cannot hold, written as \"?\" (first on line %1)"),
               .OfSideCopy = true},
    FindingRow{
        .Kind = FindingKind::EndOfText,
        .One = "the text ends at byte 26 on line %1; the %n byte after it was ignored",
        .Many = TAMVERO_COUNTED_TEXT(
            "Findings", "the text ends at byte 26 on line %1; the %n bytes after it were ignored")},
    FindingRow{.Kind = FindingKind::StrayCarriageReturns,
               .One = "%n line holds a carriage return that does not end it, which was dropped "
                      "(first on line %1)",
               .Many = TAMVERO_COUNTED_TEXT("Findings",
                                            "%n lines hold a carriage return that does not end "
                                            "them, which was dropped (first on line %1)")},
    FindingRow{.Kind = FindingKind::NulEndedLines,
               .One = "%n line holds a NUL byte, which ends it as players read it; the rest was "
                      "dropped (first on line %1)",
               .Many = TAMVERO_COUNTED_TEXT("Findings",
                                            "%n lines hold a NUL byte, which ends them as players "
                                            "read them; the rest was dropped (first on line %1)")},
    FindingRow{
        .Kind = FindingKind::FileUris,
        .One = "%n entry is a file: URI, kept as written",
        .Many = TAMVERO_COUNTED_TEXT("Findings", "%n entries are file: URIs, kept as written"),
        .Remedy = TAMVERO_TEXT("Findings", "--decode-uris reads them as paths")},
    FindingRow{
        .Kind = FindingKind::DecodedUris,
        .One = "%n file: URI was read as the path it names",
        .Many = TAMVERO_COUNTED_TEXT("Findings", "%n file: URIs were read as the paths they name")},
    FindingRow{.Kind = FindingKind::SeparatorFirst,
               .One = "%n entry now begins with a separator: the prefix has no final separator "
                      "(first on line %1)",
               .Many = TAMVERO_COUNTED_TEXT("Findings",
                                            "%n entries now begin with a separator: the prefix "
                                            "has no final separator (first on line %1)")},
    FindingRow{
        .Kind = FindingKind::RelativeElsewhere,
        .One = "%n relative entry names its file from the playlist's folder, but the WPL "
               "playlist is in another",
        .Many = TAMVERO_COUNTED_TEXT("Findings",
                                     "%n relative entries name their files from the "
                                     "playlist's folder, but the WPL playlist is in another"),
        .Remedy = TAMVERO_TEXT("Findings", "--rebase rewrites them for its folder"),
        .OtherOne = "%n relative entry names its file from the input's folder, but the "
                    "output is in another",
        .OtherMany = "%n relative entries name their files from the input's folder, but "
                     "the output is in another"},
    FindingRow{.Kind = FindingKind::Relinked,
               .One = "%n entry named no file and was found again in the library (first on line "
                      "%1)",
               .Many = "%n entries named no file and were found again in the library (first on "
                       "line %1)",
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::NotInLibrary,
               .One = "%n entry names no file, and no file of its name is in the library: it "
                      "keeps its path (first on line %1)",
               .Many = "%n entries name no file, and no file of their names is in the library: "
                       "they keep their paths (first on line %1)",
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::AmbiguousInLibrary,
               .One = "%n entry names no file, and files of the library match it equally well: "
                      "it keeps its path (first on line %1)",
               .Many = "%n entries name no file, and files of the library match each equally "
                       "well: they keep their paths (first on line %1)",
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::LibraryFoldersSkipped,
               .One = "%n folder of the library could not be read and was passed over",
               .Many = "%n folders of the library could not be read and were passed over",
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::BlankEntries,
               .One = "%n entry is only spaces or tabs (first on line %1)",
               .Many = TAMVERO_COUNTED_TEXT(
                   "Findings", "%n entries are only spaces or tabs (first on line %1)")},
    FindingRow{.Kind = FindingKind::DuplicateEntries,
               .One = "%n entry repeats an earlier one, kept as players keep them (first on line "
                      "%1)",
               .Many = TAMVERO_COUNTED_TEXT("Findings",
                                            "%n entries repeat an earlier one, kept as players "
                                            "keep them (first on line %1)")},
    FindingRow{.Kind = FindingKind::LossyEntries,
               .One = "%n entry lost characters that ISO-8859-1 cannot hold, written as \"?\"; "
                      "M3U8 holds them all (first on line %1)",
               .Many = "%n entries lost characters that ISO-8859-1 cannot hold, written as "
                       "\"?\"; M3U8 holds them all (first on line %1)"},
    FindingRow{.Kind = FindingKind::LineBreaks,
               .One = "%n entry held a line break, which the output cannot hold, written as a "
                      "space (first on line %1)",
               .Many = "%n entries held line breaks, which the output cannot hold, written as "
                       "spaces (first on line %1)"},
    FindingRow{.Kind = FindingKind::UnfitEntries,
               .One = "%n entry held characters that XML cannot hold, each written as U+FFFD "
                      "(first on line %1)",
               .Many = TAMVERO_COUNTED_TEXT("Findings",
                                            "%n entries held characters that XML cannot hold, "
                                            "each written as U+FFFD (first on line %1)")},
    FindingRow{.Kind = FindingKind::UnfitTitle,
               .One = TAMVERO_TEXT("Findings",
                                   "the playlist's title held characters that XML cannot hold, "
                                   "each written as U+FFFD")},
    FindingRow{.Kind = FindingKind::SmartPlaylists,
               .One = "the playlist holds a smartPlaylist, rules by which Windows Media Player "
                      "chooses tracks: it is not converted, only the entries listed are"},
    FindingRow{.Kind = FindingKind::MissingPlsNumbers,
               .One = "%n entry number from 1 to the highest has no entry; the entries keep the "
                      "order of their numbers",
               .Many = "%n entry numbers from 1 to the highest have no entry; the entries keep "
                       "the order of their numbers"},
    FindingRow{.Kind = FindingKind::RepeatedPlsNumbers,
               .One = "%n entry has a number that an entry had already; both are kept, in the "
                      "order they came (first on line %1)",
               .Many = "%n entries have a number that an entry had already; both are kept, in "
                       "the order they came (first on line %1)"},
    FindingRow{.Kind = FindingKind::OutOfRangePlsNumbers,
               .One = "%n entry has a number out of range (0, negative, or of more than 18 "
                      "digits) and was left out (first on line %1)",
               .Many = "%n entries have numbers out of range (0, negative, or of more than 18 "
                       "digits) and were left out (first on line %1)"},
    FindingRow{.Kind = FindingKind::EntriesWithoutLocation,
               .One = "%n entry without a location was left out (first on line %1)",
               .Many = "%n entries without a location were left out (first on line %1)"},
    FindingRow{.Kind = FindingKind::EntryReferences,
               .One = "%n <entryref> names another playlist, written as an entry that names it, "
                      "as Windows Media Player opens it (first on line %1)",
               .Many = "%n <entryref>s name other playlists, written as entries that name them, "
                       "as Windows Media Player opens them (first on line %1)"},
    FindingRow{.Kind = FindingKind::UnreadTracks,
               .One = "%n <track> was not read: players read only <track> within <trackList>, "
                      "in lower case (first on line %1)",
               .Many = "%n <track>s were not read: players read only <track> within "
                       "<trackList>, in lower case (first on line %1)"},
    FindingRow{.Kind = FindingKind::C1Controls,
               .One = "%n text or entry held C1 controls (as \"&#146;\"), read as the Windows-1252 "
                      "characters they stand for (first on line %1)",
               .Many = TAMVERO_COUNTED_TEXT("Findings",
                                            "%n texts or entries held C1 controls (as \"&#146;\"), "
                                            "read as the Windows-1252 characters they stand for "
                                            "(first on line %1)")},
    FindingRow{.Kind = FindingKind::LooksLikeUtf16,
               .One = TAMVERO_TEXT("Findings",
                                   "the file has no byte-order mark but reads like UTF-16 (a NUL "
                                   "in every other byte); save it as UTF-8, or as UTF-16 with its "
                                   "mark")},
};

// Each kind has its one row, in the kinds' order.
constexpr bool EveryKindOnce() {
    if (kRows.size() != kFindingKinds) return false;
    for (std::size_t kind = 0; kind < kFindingKinds; ++kind)
        if (static_cast<std::size_t>(kRows[kind].Kind) != kind) return false;
    return true;
}
static_assert(EveryKindOnce());

void Replace(std::string& text, std::string_view mark, const std::string& value) {
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
}

}  // namespace

std::vector<FindingText> FindingTexts(const RunFindings& found, bool sideCopyWritten,
                                      bool wplOutput) {
    std::vector<FindingText> texts;
    for (const FindingRow& row : kRows) {
        const Finding& finding = found[row.Kind];
        if (finding.Count == 0 || (row.OfSideCopy && !sideCopyWritten)) continue;
        const bool other = !wplOutput && row.OtherOne;
        const char* one = other ? row.OtherOne : row.One;
        const char* many = other ? row.OtherMany : row.Many;
        texts.push_back({.Kind = row.Kind,
                         .One = one,
                         .Many = many ? many : one,
                         .Counted = many != nullptr,
                         .Count = finding.Count,
                         .Line = std::strstr(one, "%1") ? finding.FirstLine : 0,
                         .Remedy = row.Remedy,
                         .WindowRemedy = row.WindowRemedy,
                         .FirstEntry = finding.FirstEntry,
                         .NamesEntry = row.NamesEntry,
                         .FirstCandidate = finding.FirstCandidate,
                         .SecondCandidate = finding.SecondCandidate});
    }
    return texts;
}

std::string Worded(const FindingText& finding) {
    std::string text = finding.Count == 1 || !finding.Counted ? finding.One : finding.Many;
    Replace(text, "%n", std::to_string(finding.Count));
    Replace(text, "%1", std::to_string(finding.Line));
    if (finding.Remedy) (text += "; ") += finding.Remedy;
    return text;
}

std::string NamedAfter(const FindingText& finding, std::string (*quoted)(const std::string&)) {
    if (!finding.NamesEntry) return {};
    std::string text = ": " + quoted(std::string(finding.FirstEntry));
    if (!finding.FirstCandidate.empty())
        text.append(", which may be ")
            .append(quoted(std::string(finding.FirstCandidate)))
            .append(" or ")
            .append(quoted(std::string(finding.SecondCandidate)));
    return text;
}

}  // namespace tamvero
