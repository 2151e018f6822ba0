/*
 * Holds the window's English words for every kind of finding in one constexpr table, kRows, in
 * which the row for a kind sits at the index of the kind's numeric value. The texts are only
 * marked for translation under "Findings". FindingParagraph finds a row through WindowWords,
 * translates Text (with the count where it holds "%n"), fills "%1" with the first line, and adds
 * the Remedy with the prefix box's name. A static_assert checks the table against the kinds when
 * the program is built, so a kind without its row, or a row out of order, stops the build.
 * WindowOrder uses each row's ChangesPaths to put findings the prefix caused first.
 */
#include "app/finding_words.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <string_view>

namespace tamvero {

// Kept outside kRows because it is said of an output written in place rather than of a
// FindingKind, so EveryKindOnce does not count it; it has neither "%n" nor "%1", so it is
// translated without a count.
const char* const kWrittenInPlaceWords =
    QT_TRANSLATE_NOOP("Findings", "written in place: its folder does not accept new files");

namespace {

// Every kind of finding, in the kinds' order. A counted text is the plural form, whose other
// forms the catalogs hold.
constexpr std::array kRows{
    FindingWords{
        .Kind = FindingKind::UnprefixedEntries,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings",
            "%n entries do not begin with the path to remove, so they keep their whole path"),
        .Remedy = QT_TRANSLATE_NOOP(
            "Findings",
            "If the path is mistyped, correct it in \"%1\" and convert again; the third "
            "setting in Tamvero.ini is the path the box shows at start")},
    FindingWords{
        .Kind = FindingKind::AbsoluteEntries,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings", "%n entries keep their absolute path, as no path to remove is given"),
        .Remedy = QT_TRANSLATE_NOOP(
            "Findings",
            "To make them relative, type the folder they begin with in \"%1\" and convert "
            "again; the third setting in Tamvero.ini is the path the box shows at start")},
    FindingWords{
        .Kind = FindingKind::LossyCopyLines,
        .Text = QT_TRANSLATE_N_NOOP("Findings",
                                    "%n lines of the ISO-8859-1 copy (.m3u) lost characters "
                                    "it cannot hold, written there as \"?\"")},
    FindingWords{.Kind = FindingKind::EndOfText,
                 .Text = QT_TRANSLATE_N_NOOP(
                     "Findings",
                     "The playlist ends early, on line %1, at an end-of-file mark (the character "
                     "Ctrl+Z of old DOS files); the %n bytes after it were left out")},
    FindingWords{.Kind = FindingKind::StrayCarriageReturns,
                 .Text = QT_TRANSLATE_N_NOOP("Findings",
                                             "%n lines hold a hidden line-end character (carriage "
                                             "return) within them, which was left out")},
    FindingWords{.Kind = FindingKind::NulEndedLines,
                 .Text = QT_TRANSLATE_N_NOOP("Findings",
                                             "%n lines hold a zero byte (NUL), where players stop "
                                             "reading a line; the rest of the line was left out")},
    FindingWords{.Kind = FindingKind::EndOfTextEntries,
                 .Text = QT_TRANSLATE_N_NOOP(
                     "Findings",
                     "%n entries hold an end-of-file mark (the character Ctrl+Z of old DOS files), "
                     "where players stop reading; the rest of the entry was left out")},
    FindingWords{
        .Kind = FindingKind::FileUris,
        .Text = QT_TRANSLATE_N_NOOP("Findings", "%n entries are file: addresses, kept as written")},
    FindingWords{.Kind = FindingKind::DecodedUris,
                 .Text = QT_TRANSLATE_N_NOOP(
                     "Findings", "%n file: addresses were read as the paths they name")},
    FindingWords{
        .Kind = FindingKind::SeparatorFirst,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings",
            "%n entries begin with a folder separator once the path is removed, which makes them "
            "absolute: the path to remove does not end with one"),
        .Remedy = QT_TRANSLATE_NOOP(
            "Findings",
            "End the path in \"%1\" with the separator the entries use, such as \"/\", and convert "
            "again; the third setting in Tamvero.ini is the path the box shows at start"),
        .ChangesPaths = true},
    FindingWords{
        .Kind = FindingKind::SeparatorAfterPrefix,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings",
            "%n entries still begin with a folder separator once the path is removed, which "
            "makes them absolute: they hold a doubled separator"),
        .ChangesPaths = true},
    FindingWords{.Kind = FindingKind::PrefixAlone,
                 .Text = QT_TRANSLATE_N_NOOP(
                     "Findings",
                     "%n entries are the path to remove alone, and name its folder, "
                     "not a track; they are written as \".\" or \"./\", that folder"),
                 .ChangesPaths = true},
    FindingWords{
        .Kind = FindingKind::RelativeElsewhere,
        .Text = QT_TRANSLATE_N_NOOP("Findings",
                                    "%n relative entries name their files from the original "
                                    "playlist's folder, but the new playlist is saved in another"),
        .Remedy = QT_TRANSLATE_NOOP("Findings",
                                    "Save the new playlist in the same folder as the original, so "
                                    "that they name the same files")},
    FindingWords{
        .Kind = FindingKind::Relinked,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings", "%n entries named no file and were found again in the music folder"),
        .NamesEntry = true},
    FindingWords{
        .Kind = FindingKind::NotInLibrary,
        .Text = QT_TRANSLATE_N_NOOP("Findings",
                                    "%n entries name no file, and no file of their names is "
                                    "in the music folder: they keep their paths"),
        .NamesEntry = true},
    FindingWords{
        .Kind = FindingKind::AmbiguousInLibrary,
        .Text = QT_TRANSLATE_N_NOOP("Findings",
                                    "%n entries name no file, and several files of the music "
                                    "folder match each equally well: they keep their paths"),
        .NamesEntry = true},
    FindingWords{
        .Kind = FindingKind::UnfitInLibrary,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings",
            "%n entries name no file, and the files of the music folder that match them have "
            "names the new playlist cannot hold: they keep their paths"),
        .NamesEntry = true},
    FindingWords{.Kind = FindingKind::BlankEntries,
                 .Text = QT_TRANSLATE_N_NOOP(
                     "Findings", "%n entries are only spaces or tabs, and name no file")},
    FindingWords{
        .Kind = FindingKind::DuplicateEntries,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings", "%n entries repeat an earlier one; they are kept, as players keep them")},
    FindingWords{
        .Kind = FindingKind::LossyEntries,
        .Text = QT_TRANSLATE_N_NOOP("Findings",
                                    "%n entries lost characters that ISO-8859-1 cannot hold, "
                                    "written as \"?\"; an M3U8 playlist holds them all")},
    FindingWords{
        .Kind = FindingKind::LineBreaks,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings",
            "%n entries held line breaks, which the new playlist cannot hold, written as spaces")},
    FindingWords{
        .Kind = FindingKind::UnfitEntries,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings",
            "%n entries held characters that the new playlist cannot hold, such as control "
            "characters; each was written as the replacement character U+FFFD")},
    FindingWords{
        .Kind = FindingKind::UnfitTitle,
        .Text = QT_TRANSLATE_NOOP(
            "Findings",
            "The playlist's title held characters that the new playlist cannot hold, such as "
            "control characters; each was written as the replacement character U+FFFD")},
    FindingWords{
        .Kind = FindingKind::SmartPlaylists,
        .Text = QT_TRANSLATE_NOOP(
            "Findings",
            "The playlist holds rules by which Windows Media Player chooses tracks (a smart "
            "playlist): they are not converted, only the tracks it lists")},
    FindingWords{
        .Kind = FindingKind::MissingPlsNumbers,
        .Text = QT_TRANSLATE_N_NOOP("Findings",
                                    "%n entry numbers from 1 to the highest have no entry; "
                                    "the entries keep the order of their numbers")},
    FindingWords{.Kind = FindingKind::RepeatedPlsNumbers,
                 .Text = QT_TRANSLATE_N_NOOP("Findings",
                                             "%n entries have a number that an earlier entry had; "
                                             "both are kept, in the order they came")},
    FindingWords{
        .Kind = FindingKind::OutOfRangePlsNumbers,
        .Text = QT_TRANSLATE_N_NOOP("Findings",
                                    "%n entries have numbers out of range (0, negative, or "
                                    "of more than 18 digits) and were left out")},
    FindingWords{
        .Kind = FindingKind::EntriesWithoutLocation,
        .Text = QT_TRANSLATE_N_NOOP("Findings", "%n entries name no file and were left out")},
    FindingWords{.Kind = FindingKind::EntryReferences,
                 .Text = QT_TRANSLATE_N_NOOP(
                     "Findings",
                     "%n entries name other playlists (<entryref>), each written as an entry that "
                     "names its playlist, as Windows Media Player opens it")},
    FindingWords{.Kind = FindingKind::UnreadTracks,
                 .Text = QT_TRANSLATE_N_NOOP("Findings",
                                             "%n tracks were not read: players read <track> only "
                                             "within <trackList>, and VLC only in lower case")},
    FindingWords{
        .Kind = FindingKind::C1Controls,
        .Text = QT_TRANSLATE_N_NOOP(
            "Findings",
            "%n texts or entries held control codes (as \"&#146;\") that Windows programs write "
            "for characters such as a curly apostrophe; they were read as those characters")},
    FindingWords{
        .Kind = FindingKind::LooksLikeUtf16,
        .Text = QT_TRANSLATE_NOOP(
            "Findings",
            "The playlist reads like UTF-16 text without its byte-order mark (a zero byte in "
            "every other byte), and was not read as such; save it as UTF-8, or as UTF-16 "
            "with its mark, and convert again")},
};

// Each kind has its one row, in the kinds' order.
constexpr bool EveryKindOnce() {
    // The size is checked first, so a row missing or one too many fails before the loop indexes
    // kRows, and the loop never reads past its end. For example, a new kind added without a row
    // leaves the size one short and fails here.
    if (kRows.size() != kFindingKinds) return false;
    // The row at index i must carry the kind whose value is i; this is what lets WindowWords index
    // kRows directly. For example, a row placed after its neighbour keeps the size right but puts
    // kind 4 at index 3, which fails. A null Text also fails, since FindingParagraph hands Text to
    // strstr and to translate.
    for (std::size_t kind = 0; kind < kFindingKinds; ++kind)
        if (static_cast<std::size_t>(kRows[kind].Kind) != kind || !kRows[kind].Text) return false;
    return true;
}
// Evaluated while the program is built, so a table that breaks the rule above never compiles.
static_assert(EveryKindOnce());

}  // namespace

// No search: this relies on the static_assert, which proves that kRows[k].Kind is k for every kind
// below kFindingKinds. `kind` must be one of those values.
const FindingWords& WindowWords(FindingKind kind) { return kRows[static_cast<std::size_t>(kind)]; }

// Starts from what FoundKinds returns for `found` and `sideCopyWritten`, and changes only the
// order, never which kinds are in the list.
std::vector<FindingKind> WindowOrder(const RunFindings& found, bool sideCopyWritten) {
    std::vector<FindingKind> kinds = FoundKinds(found, sideCopyWritten);
    // Only three rows set ChangesPaths: SeparatorFirst, SeparatorAfterPrefix and PrefixAlone.
    // UnprefixedEntries has a Remedy but stays among the rest. A stable partition keeps the
    // earlier order within each group, which a plain std::partition would not. For example,
    // UnprefixedEntries, SeparatorFirst, DuplicateEntries, PrefixAlone becomes SeparatorFirst,
    // PrefixAlone, UnprefixedEntries, DuplicateEntries.
    std::stable_partition(kinds.begin(), kinds.end(),
                          [](FindingKind kind) { return WindowWords(kind).ChangesPaths; });
    return kinds;
}

}  // namespace tamvero
