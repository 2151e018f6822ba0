/*
 * Holds, in one table, all that is said of each kind of finding, and turns a run's findings into
 * the texts each front end shows. Texts walks the table in order, skips the kinds not found or not
 * to be told, and copies each row's words into a FindingText, together with the finding's count,
 * first line and entries. FindingTexts gives the converter's list, and WindowFindingTexts gives
 * the window's, with the kinds that change paths moved first. Worded then fills a converter text's
 * "%n" and "%1" and adds its remedy, and NamedAfter adds the first entry and the files it may be.
 * A compile-time check keeps the table in step with FindingKind, so that a row can be found by its
 * kind's number.
 */
#include "convert/findings/finding_texts.h"

#include <algorithm>
#include <array>

#include "convert/findings/text_marks.h"

namespace tamvero {

// Defined outside the unnamed namespace, so other files can name it. It is marked under the
// "Findings" context like the window's texts. It is no row of the table, so Texts never yields it:
// a caller uses it directly.
const char* const kWrittenInPlaceText =
    TAMVERO_TEXT("Findings", "written in place: its folder does not accept new files");

namespace {

// One kind of finding and all that is said of it.
struct FindingRow {
    // Must equal the row's place in kRows. EveryKindOnce checks this, and WindowFindingTexts finds
    // a row by indexing kRows with its kind.
    FindingKind Kind;
    // The converter's: for a count of 1, or the whole text of one not counted; null for a
    // finding the window alone tells.
    const char* One = nullptr;
    // When this is null, Texts puts One in its place, so FindingText.Many of an uncounted row is
    // One. Worded takes Many only for a count other than 1 of a counted row.
    const char* Many = nullptr;    // for any other count; null for a finding not counted
    // Worded adds it after "; " to whichever form it takes. WindowRemedy is carried apart, and
    // Worded never reads it.
    const char* Remedy = nullptr;  // the converter's
    // The words for an output other than WPL, where they differ.
    const char* OtherOne = nullptr;
    // Taken with OtherOne, and only when the output is not WPL and OtherOne is set. A null
    // OtherMany then falls back to OtherOne, as Many does to One.
    const char* OtherMany = nullptr;
    // Never null, as EveryKindOnce checks. Whether it holds "%n" sets FindingText.Counted, and so
    // which of One and Many Worded takes.
    const char* Window = nullptr;  // the window's, counted where the converter's are
    // Passed on to FindingText unchanged: nothing in this file fills its "%1".
    const char* WindowRemedy = nullptr;
    // Texts skips the row, whatever its count, when the side copy was not written.
    bool OfSideCopy = false;  // told only when the side copy was written
    // Only these rows give NamedAfter anything to add; for the rest it returns an empty string.
    bool NamesEntry = false;  // followed by its first entry (see NamedAfter)
    // The prefix changed the entries' paths into other ones: the window tells it first.
    bool ChangesPaths = false;
};

// Every finding, in the order the converter tells them. The window's words are its own: they
// name no option of the converter, and what the user can do in the window; a counted one is the
// plural form, whose other forms the catalogs hold.
constexpr std::array kRows{
    FindingRow{
        .Kind = FindingKind::UnprefixedEntries,
        .One = "%n entry does not begin with the prefix and keeps its path (first on line %1)",
        .Many = "%n entries do not begin with the prefix and keep their path (first on line %1)",
        .Window = TAMVERO_COUNTED_TEXT(
            "Findings",
            "%n entries do not begin with the path to remove, so they keep their whole path"),
        .WindowRemedy = TAMVERO_TEXT("Findings",
                                     "If the path is mistyped, correct it in \"%1\" and convert "
                                     "again; the third setting in Tamvero.ini is the path the box "
                                     "shows at start")},
    FindingRow{
        .Kind = FindingKind::AbsoluteEntries,
        .Window = TAMVERO_COUNTED_TEXT(
            "Findings", "%n entries keep their absolute path, as no path to remove is given"),
        .WindowRemedy = TAMVERO_TEXT("Findings",
                                     "To make them relative, type the folder they begin with in "
                                     "\"%1\" and convert again; the third setting in Tamvero.ini "
                                     "is the path the box shows at start")},
    FindingRow{.Kind = FindingKind::LossyCopyLines,
               .One = "%n line of the ISO-8859-1 copy lost characters it cannot hold, written as "
                      "\"?\" (first on line %1)",
               .Many = "%n lines of the ISO-8859-1 copy lost characters it cannot hold, written "
                       "as \"?\" (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n lines of the ISO-8859-1 copy (.m3u) lost "
                                              "characters it cannot hold, written there as \"?\""),
               .OfSideCopy = true},
    FindingRow{
        .Kind = FindingKind::EndOfText,
        .One = "the text ends at byte 26 on line %1; the %n byte after it was ignored",
        .Many = "the text ends at byte 26 on line %1; the %n bytes after it were ignored",
        .Window = TAMVERO_COUNTED_TEXT("Findings",
                                       "The playlist ends early, on line %1, at an end-of-file "
                                       "mark (the character Ctrl+Z of old DOS files); the %n "
                                       "bytes after it were left out")},
    FindingRow{.Kind = FindingKind::StrayCarriageReturns,
               .One = "%n line holds a carriage return that does not end it, which was dropped "
                      "(first on line %1)",
               .Many = "%n lines hold a carriage return that does not end them, which was dropped "
                       "(first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n lines hold a hidden line-end character "
                                              "(carriage return) within them, which was left "
                                              "out")},
    FindingRow{.Kind = FindingKind::NulEndedLines,
               .One = "%n line holds a NUL byte, which ends it as players read it; the rest was "
                      "dropped (first on line %1)",
               .Many = "%n lines hold a NUL byte, which ends them as players read them; the rest "
                       "was dropped (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n lines hold a zero byte (NUL), where players "
                                              "stop reading a line; the rest of the line was left "
                                              "out")},
    FindingRow{.Kind = FindingKind::EndOfTextEntries,
               .One = "%n entry holds byte 26, which ends it as players read it; the rest was "
                      "dropped (first on line %1)",
               .Many = "%n entries hold byte 26, which ends them as players read them; the rest "
                       "was dropped (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries hold an end-of-file mark (the character "
                                              "Ctrl+Z of old DOS files), where players stop "
                                              "reading; the rest of the entry was left out")},
    FindingRow{.Kind = FindingKind::FileUris,
               .One = "%n entry is a file: URI, kept as written",
               .Many = "%n entries are file: URIs, kept as written",
               .Remedy = "--decode-uris reads them as paths",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries are file: addresses, kept as written")},
    FindingRow{.Kind = FindingKind::DecodedUris,
               .One = "%n file: URI was read as the path it names",
               .Many = "%n file: URIs were read as the paths they name",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n file: addresses were read as the paths they "
                                              "name")},
    FindingRow{.Kind = FindingKind::SeparatorFirst,
               .One = "%n entry now begins with a separator: the prefix has no final separator "
                      "(first on line %1)",
               .Many = "%n entries now begin with a separator: the prefix has no final separator "
                       "(first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries begin with a folder separator once the "
                                              "path is removed, which makes them absolute: the "
                                              "path to remove does not end with one"),
               .WindowRemedy = TAMVERO_TEXT("Findings",
                                            "End the path in \"%1\" with the separator the "
                                            "entries use, such as \"/\", and convert again; the "
                                            "third setting in Tamvero.ini is the path the box "
                                            "shows at start"),
               .ChangesPaths = true},
    FindingRow{.Kind = FindingKind::SeparatorAfterPrefix,
               .One = "%n entry still begins with a separator once the prefix is removed, which "
                      "makes it absolute: it held a doubled separator (first on line %1)",
               .Many = "%n entries still begin with a separator once the prefix is removed, "
                       "which makes them absolute: they held a doubled separator (first on line "
                       "%1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries still begin with a folder separator "
                                              "once the path is removed, which makes them "
                                              "absolute: they hold a doubled separator"),
               .ChangesPaths = true},
    FindingRow{.Kind = FindingKind::PrefixAlone,
               .One = "%n entry is the prefix alone and names its folder, not a track: written as "
                      "\".\", or as the new prefix (first on line %1)",
               .Many = "%n entries are the prefix alone and name its folder, not a track: written "
                       "as \".\", or as the new prefix (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries are the path to remove alone, and name "
                                              "its folder, not a track; they are written as "
                                              "\".\", that folder"),
               .ChangesPaths = true},
    FindingRow{
        .Kind = FindingKind::RelativeElsewhere,
        .One = "%n relative entry names its file from the playlist's folder, but the WPL "
               "playlist is in another",
        .Many = "%n relative entries name their files from the playlist's folder, but the WPL "
                "playlist is in another",
        .Remedy = "--rebase rewrites them for its folder",
        .OtherOne = "%n relative entry names its file from the input's folder, but the "
                    "output is in another",
        .OtherMany = "%n relative entries name their files from the input's folder, but "
                     "the output is in another",
        .Window = TAMVERO_COUNTED_TEXT("Findings",
                                       "%n relative entries name their files from the original "
                                       "playlist's folder, but the new playlist is saved in "
                                       "another"),
        .WindowRemedy = TAMVERO_TEXT("Findings",
                                     "Save the new playlist in the same folder as the original, "
                                     "so that they name the same files")},
    FindingRow{.Kind = FindingKind::Relinked,
               .One = "%n entry named no file and was found again in the library (first on line "
                      "%1)",
               .Many = "%n entries named no file and were found again in the library (first on "
                       "line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries named no file and were found again in "
                                              "the music folder"),
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::NotInLibrary,
               .One = "%n entry names no file, and no file of its name is in the library: it "
                      "keeps its path (first on line %1)",
               .Many = "%n entries name no file, and no file of their names is in the library: "
                       "they keep their paths (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries name no file, and no file of their "
                                              "names is in the music folder: they keep their "
                                              "paths"),
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::AmbiguousInLibrary,
               .One = "%n entry names no file, and files of the library match it equally well: "
                      "it keeps its path (first on line %1)",
               .Many = "%n entries name no file, and files of the library match each equally "
                       "well: they keep their paths (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries name no file, and several files of the "
                                              "music folder match each equally well: they keep "
                                              "their paths"),
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::UnfitInLibrary,
               .One = "%n entry names no file, and the file of the library that matches it has "
                      "a name the output cannot hold: it keeps its path (first on line %1)",
               .Many = "%n entries name no file, and the files of the library that match them "
                       "have names the output cannot hold: they keep their paths (first on line "
                       "%1)",
               .Remedy = "an XSPF output holds any name",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries name no file, and the files of the "
                                              "music folder that match them have names the new "
                                              "playlist cannot hold: they keep their paths"),
               .NamesEntry = true},
    FindingRow{.Kind = FindingKind::BlankEntries,
               .One = "%n entry is only spaces or tabs (first on line %1)",
               .Many = "%n entries are only spaces or tabs (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT(
                   "Findings", "%n entries are only spaces or tabs, and name no file")},
    FindingRow{.Kind = FindingKind::DuplicateEntries,
               .One = "%n entry repeats an earlier one, kept as players keep them (first on line "
                      "%1)",
               .Many = "%n entries repeat an earlier one, kept as players keep them (first on "
                       "line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries repeat an earlier one; they are kept, "
                                              "as players keep them")},
    FindingRow{.Kind = FindingKind::LossyEntries,
               .One = "%n entry lost characters that ISO-8859-1 cannot hold, written as \"?\"; "
                      "M3U8 holds them all (first on line %1)",
               .Many = "%n entries lost characters that ISO-8859-1 cannot hold, written as "
                       "\"?\"; M3U8 holds them all (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries lost characters that ISO-8859-1 cannot "
                                              "hold, written as \"?\"; an M3U8 playlist holds "
                                              "them all")},
    FindingRow{.Kind = FindingKind::LineBreaks,
               .One = "%n entry held a line break, which the output cannot hold, written as a "
                      "space (first on line %1)",
               .Many = "%n entries held line breaks, which the output cannot hold, written as "
                       "spaces (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries held line breaks, which the new "
                                              "playlist cannot hold, written as spaces")},
    FindingRow{.Kind = FindingKind::UnfitEntries,
               .One = "%n entry held characters that XML cannot hold, each written as U+FFFD "
                      "(first on line %1)",
               .Many = "%n entries held characters that XML cannot hold, each written as U+FFFD "
                       "(first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries held characters that the new playlist "
                                              "cannot hold, such as control characters; each was "
                                              "written as the replacement character U+FFFD")},
    FindingRow{.Kind = FindingKind::UnfitTitle,
               .One = "the playlist's title held characters that XML cannot hold, each written "
                      "as U+FFFD",
               .Window = TAMVERO_TEXT("Findings",
                                      "The playlist's title held characters that the new "
                                      "playlist cannot hold, such as control characters; each "
                                      "was written as the replacement character U+FFFD")},
    FindingRow{.Kind = FindingKind::SmartPlaylists,
               .One = "the playlist holds a smartPlaylist, rules by which Windows Media Player "
                      "chooses tracks: it is not converted, only the entries listed are",
               .Window = TAMVERO_TEXT("Findings",
                                      "The playlist holds rules by which Windows Media Player "
                                      "chooses tracks (a smart playlist): they are not "
                                      "converted, only the tracks it lists")},
    FindingRow{.Kind = FindingKind::MissingPlsNumbers,
               .One = "%n entry number from 1 to the highest has no entry; the entries keep the "
                      "order of their numbers",
               .Many = "%n entry numbers from 1 to the highest have no entry; the entries keep "
                       "the order of their numbers",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entry numbers from 1 to the highest have no "
                                              "entry; the entries keep the order of their "
                                              "numbers")},
    FindingRow{.Kind = FindingKind::RepeatedPlsNumbers,
               .One = "%n entry has a number that an entry had already; both are kept, in the "
                      "order they came (first on line %1)",
               .Many = "%n entries have a number that an entry had already; both are kept, in "
                       "the order they came (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries have a number that an earlier entry "
                                              "had; both are kept, in the order they came")},
    FindingRow{.Kind = FindingKind::OutOfRangePlsNumbers,
               .One = "%n entry has a number out of range (0, negative, or of more than 18 "
                      "digits) and was left out (first on line %1)",
               .Many = "%n entries have numbers out of range (0, negative, or of more than 18 "
                       "digits) and were left out (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries have numbers out of range (0, "
                                              "negative, or of more than 18 digits) and were left "
                                              "out")},
    FindingRow{
        .Kind = FindingKind::EntriesWithoutLocation,
        .One = "%n entry without a location was left out (first on line %1)",
        .Many = "%n entries without a location were left out (first on line %1)",
        .Window = TAMVERO_COUNTED_TEXT("Findings", "%n entries name no file and were left out")},
    FindingRow{.Kind = FindingKind::EntryReferences,
               .One = "%n <entryref> names another playlist, written as an entry that names it, "
                      "as Windows Media Player opens it (first on line %1)",
               .Many = "%n <entryref>s name other playlists, written as entries that name them, "
                       "as Windows Media Player opens them (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n entries name other playlists (<entryref>), "
                                              "each written as an entry that names its "
                                              "playlist, as Windows Media Player opens it")},
    FindingRow{.Kind = FindingKind::UnreadTracks,
               .One = "%n <track> was not read: players read <track> only within <trackList>, "
                      "and VLC only in lower case (first on line %1)",
               .Many = "%n <track>s were not read: players read <track> only within "
                       "<trackList>, and VLC only in lower case (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n tracks were not read: players read <track> "
                                              "only within <trackList>, and VLC only in lower "
                                              "case")},
    FindingRow{.Kind = FindingKind::C1Controls,
               .One = "%n text or entry held C1 controls (as \"&#146;\"), read as the Windows-1252 "
                      "characters they stand for (first on line %1)",
               .Many = "%n texts or entries held C1 controls (as \"&#146;\"), read as the "
                       "Windows-1252 characters they stand for (first on line %1)",
               .Window = TAMVERO_COUNTED_TEXT("Findings",
                                              "%n texts or entries held control codes (as "
                                              "\"&#146;\") that Windows programs write for "
                                              "characters such as a curly apostrophe; they were "
                                              "read as those characters")},
    FindingRow{.Kind = FindingKind::LooksLikeUtf16,
               .One = "the file has no byte-order mark but reads like UTF-16 (a NUL in every "
                      "other byte); save it as UTF-8, or as UTF-16 with its mark",
               .Window = TAMVERO_TEXT("Findings",
                                      "The playlist reads like UTF-16 text without its "
                                      "byte-order mark (a zero byte in every other byte), and "
                                      "was not read as such; save it as UTF-8, or as UTF-16 "
                                      "with its mark, and convert again")},
};

// True when the text holds "%n", that is, when it takes a count. The text must not be null, since
// a string_view is built from it. Both callers pass only Window texts: EveryKindOnce tests for
// null before it calls this, and its static_assert proves every row's Window set for Texts.
constexpr bool Counts(const char* text) {
    return std::string_view(text).find("%n") != std::string_view::npos;
}

// Each kind has its one row, in the kinds' order, with the window's words, counted where the
// converter's are.
constexpr bool EveryKindOnce() {
    // A table short of FindingKind would leave a kind without words, and a longer one would hold a
    // row for no kind.
    if (kRows.size() != kFindingKinds) return false;
    for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
        const FindingRow& row = kRows[kind];
        // A Kind that matches its index is what lets kRows be indexed by a kind's number. A row
        // without window words fails here too, because every kind reaches the window.
        if (static_cast<std::size_t>(row.Kind) != kind || !row.Window) return false;
        // For a row the converter tells, a Many text marks a counted finding, and then the
        // window's words must take "%n" too; an uncounted one must not. UnfitTitle, for example,
        // has only One, and its window text holds no "%n". Rows that the window alone tells skip
        // this test.
        if (row.One && Counts(row.Window) != (row.Many != nullptr)) return false;
    }
    // Reached only when every row passed, so the static_assert below holds.
    return true;
}
// Evaluated at compile time. A row added, dropped or moved out of step with FindingKind stops the
// build instead of telling the wrong words.
static_assert(EveryKindOnce());

// The found kinds, in the table's order; the converter's alone or all.
std::vector<FindingText> Texts(const RunFindings& found, bool sideCopyWritten, bool wplOutput,
                               bool window) {
    // Filled in kRows' order, which EveryKindOnce proves is FindingKind's order.
    std::vector<FindingText> texts;
    for (const FindingRow& row : kRows) {
        const Finding& finding = found[row.Kind];
        // A kind not found is never told. A side-copy kind is told only when the copy was written,
        // so a count kept for an unwritten copy says nothing.
        if (finding.Count == 0 || (row.OfSideCopy && !sideCopyWritten)) continue;
        // Rows without converter words, such as AbsoluteEntries, reach only the window. For them
        // One stays null, and Many does too, since its fallback is that null One.
        if (!row.One && !window) continue;
        // The other words are used only when the output is not WPL and the row has them; in this
        // table, only RelativeElsewhere does. The window passes wplOutput as true, so its texts
        // keep the WPL forms.
        const bool other = !wplOutput && row.OtherOne;
        const char* one = other ? row.OtherOne : row.One;
        const char* many = other ? row.OtherMany : row.Many;
        // Counted comes from the window's words, which EveryKindOnce keeps in step with the
        // converter's. Line is the finding's first line, which Worded puts in "%1".
        texts.push_back({.Kind = row.Kind,
                         .One = one,
                         .Many = many ? many : one,
                         .Window = row.Window,
                         .Counted = Counts(row.Window),
                         .Count = finding.Count,
                         .Line = finding.FirstLine,
                         .Remedy = row.Remedy,
                         .WindowRemedy = row.WindowRemedy,
                         .FirstEntry = finding.FirstEntry,
                         .NamesEntry = row.NamesEntry,
                         .FirstCandidate = finding.FirstCandidate,
                         .SecondCandidate = finding.SecondCandidate});
    }
    // Empty when nothing was found, or when only side-copy kinds were found and the copy was not
    // written.
    return texts;
}

void Replace(std::string& text, std::string_view mark, const std::string& value) {
    // Only the first place of the mark is replaced, and a text without it is left as it is: a
    // second "%n" would stay as written.
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
}

}  // namespace

// The converter's list: only kinds with converter words, in table order, with the non-WPL words
// when wplOutput is false.
std::vector<FindingText> FindingTexts(const RunFindings& found, bool sideCopyWritten,
                                      bool wplOutput) {
    return Texts(found, sideCopyWritten, wplOutput, false);
}

std::vector<FindingText> WindowFindingTexts(const RunFindings& found, bool sideCopyWritten) {
    // Every found kind, whether or not it has converter words. wplOutput is passed as true, so One
    // and Many keep the WPL forms.
    std::vector<FindingText> texts = Texts(found, sideCopyWritten, true, true);
    // Moves the kinds marked ChangesPaths (SeparatorFirst, SeparatorAfterPrefix and PrefixAlone)
    // ahead of the rest, and keeps the table's order within each group. Indexing kRows by Kind is
    // sound because row N holds kind N.
    std::stable_partition(texts.begin(), texts.end(), [](const FindingText& text) {
        return kRows[static_cast<std::size_t>(text.Kind)].ChangesPaths;
    });
    return texts;
}

// The converter's words for a finding. One is taken for a count of 1, or for a text that is not
// counted. For example, FileUris with a count of 3 gives "3 entries are file: URIs, kept as
// written; --decode-uris reads them as paths".
std::string Worded(const FindingText& finding) {
    std::string text = finding.Count == 1 || !finding.Counted ? finding.One : finding.Many;
    // The count goes in first and the line after it. Neither number can hold a "%", so the order
    // changes nothing.
    Replace(text, "%n", std::to_string(finding.Count));
    Replace(text, "%1", std::to_string(finding.Line));
    // The remedy follows after a semicolon, whichever form was taken.
    if (finding.Remedy) (text += "; ") += finding.Remedy;
    return text;
}

// The entry a finding names, for rows marked NamesEntry. It is quoted by the caller's function, so
// each front end can quote in its own way.
std::string NamedAfter(const FindingText& finding, std::string (*quoted)(const std::string&)) {
    if (!finding.NamesEntry) return {};
    std::string text = ": " + quoted(std::string(finding.FirstEntry));
    // When a first candidate is known, the second is told with it. With a quoted that wraps its
    // text in double quotes, this gives ": "a.mp3", which may be "x/a.mp3" or "y/a.mp3"".
    if (!finding.FirstCandidate.empty())
        text.append(", which may be ")
            .append(quoted(std::string(finding.FirstCandidate)))
            .append(" or ")
            .append(quoted(std::string(finding.SecondCandidate)));
    // Starts with ": ", so the caller puts it straight after the finding's words.
    return text;
}

}  // namespace tamvero
