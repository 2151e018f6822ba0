#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamvero {

// What a run may find that the player may not, in the order the findings are told.
enum class FindingKind : std::uint8_t {
    UnprefixedEntries,     // entries that did not begin with a given prefix
    AbsoluteEntries,       // absolute entries of a run without a prefix: they stay absolute
    LossyCopyLines,        // side-copy lines with characters ISO-8859-1 lacks
    EndOfText,             // the text ended at byte 26: its line, and the bytes after it
    StrayCarriageReturns,  // lines that held a CR that did not end them
    NulEndedLines,     // lines, or entries of any format, cut at a NUL byte, as players read them
    EndOfTextEntries,  // entries of any format cut at byte 26, where players stop reading
    FileUris,          // file: URIs left as they are, without DecodeUris
    DecodedUris,       // file: URIs read as their paths
    SeparatorFirst,    // entries that begin with a separator once a prefix without one was cut
    // Entries that begin with a separator once a prefix that ends with one was cut ("/m//e").
    SeparatorAfterPrefix,
    PrefixAlone,  // entries that were the prefix alone: they name its folder, written as "."
    // Relative entries of an input in another folder than the output, without Rebase.
    RelativeElsewhere,
    Relinked,            // entries that named no file, found again in the library
    NotInLibrary,        // entries that named no file, and no file of the library either
    AmbiguousInLibrary,  // ...files of the library that match equally well: kept as written
    // ...a file of the library that matches, whose name the output cannot hold: kept as written.
    UnfitInLibrary,
    BlankEntries,  // entries of spaces and tabs alone
    // Entries that repeat an earlier one, looked for among the first kDuplicatesLookedFor.
    DuplicateEntries,
    LossyEntries,  // entries of an ISO-8859-1 output that lost characters
    LineBreaks,    // entries or titles whose line breaks became spaces
    // Entries, or their titles, of a WPL or XSPF output whose characters XML cannot hold
    // became U+FFFD.
    UnfitEntries,
    UnfitTitle,              // the same in the playlist's title
    SmartPlaylists,          // a WPL's rules for a playlist, which are not read
    MissingPlsNumbers,       // PLS numbers between 1 and the highest with no entry
    RepeatedPlsNumbers,      // PLS entries whose number an entry had already
    OutOfRangePlsNumbers,    // PLS entries numbered 0, below or past 18 digits: left out
    EntriesWithoutLocation,  // XML entries with no location or an empty one: left out
    EntryReferences,         // ASX <entryref>s, each written as an entry naming the playlist
    UnreadTracks,    // XSPF <track>s not read: not in lower case, or not within the <trackList>
    C1Controls,      // XML texts or entries whose C1 controls were read as Windows-1252's
    LooksLikeUtf16,  // no byte-order mark, but a NUL in every other byte
};

inline constexpr std::size_t kFindingKinds =
    static_cast<std::size_t>(FindingKind::LooksLikeUtf16) + 1;

// How much of a finding's first entry is kept: enough to know it by beside its line.
inline constexpr std::size_t kFirstEntryKept = 120;

// One kind of finding of a run: how often, and where first. A finding that is not counted (a
// smartPlaylist) is one noted at all.
struct Finding {
    FindingKind Kind = FindingKind::UnprefixedEntries;
    std::uint64_t Count = 0;
    std::uint64_t FirstLine = 0;  // from 1; 0 where the finding is not a line's
    // The first entry's text as the input wrote it, cut at a character to at most
    // kFirstEntryKept bytes; empty where the finding is not an entry's.
    std::string FirstEntry;
    // Of an entry that may name either of several files: two of them.
    std::string FirstCandidate, SecondCandidate;
};

// What a run found, one Finding of each kind: reported once, after the run.
class RunFindings {
  public:
    RunFindings();

    // One more of the kind, on `line`, in `entry`; the first one's line and entry are kept.
    // Inline: most entries note a kind already found, which costs a count alone.
    void Note(FindingKind kind, std::uint64_t line = 0, std::string_view entry = {}) {
        Finding& found = found_[static_cast<std::size_t>(kind)];
        if (found.Count++ == 0) NoteFirst(found, line, entry);
    }
    // A kind counted whole where it is found: the bytes after the end of the text, the
    // numbers no entry has.
    void Set(FindingKind kind, std::uint64_t count, std::uint64_t firstLine = 0,
             std::string_view firstEntry = {});
    // One more entry that may name either of two files.
    void NoteCandidates(FindingKind kind, std::uint64_t line, std::string_view entry,
                        std::string_view first, std::string_view second);

    const Finding& operator[](FindingKind kind) const {
        return found_[static_cast<std::size_t>(kind)];
    }

  private:
    static void NoteFirst(Finding& found, std::uint64_t line, std::string_view entry);

    std::array<Finding, kFindingKinds> found_;
};

// The kinds the run found, in the kinds' order: the lost characters of a side copy only when
// the copy was written, as there are none otherwise. The front ends word each kind in their own
// tables.
std::vector<FindingKind> FoundKinds(const RunFindings& found, bool sideCopyWritten);

// How many entries, from the first, are looked at for duplicates: the memory that takes stays
// small, whatever the playlist's length.
inline constexpr std::uint64_t kDuplicatesLookedFor = std::uint64_t{1} << 16;

}  // namespace tamvero
