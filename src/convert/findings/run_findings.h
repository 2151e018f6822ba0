#pragma once

#include <cstdint>

namespace tamvero {

// What a run found that the player may not: reported once, after the run.
struct RunFindings {
    std::uint64_t UnprefixedEntries = 0;  // entries that did not begin with a given prefix
    std::uint64_t FirstUnprefixedLine = 0;
    std::uint64_t LossyLines = 0;  // side-copy lines with characters ISO-8859-1 lacks
    std::uint64_t FirstLossyLine = 0;
    std::uint64_t EndOfTextLine = 0;   // the text ended at byte 26 on this line, or 0
    std::uint64_t BytesIgnored = 0;    // the file's bytes after that mark
    bool CarriageReturnsOnly = false;  // line ends of a classic Mac file, which run together
    std::uint64_t Streams = 0;         // entries that are URLs, left as they are
    std::uint64_t FileUris = 0;        // file: URIs left as they are, without DecodeUris
    std::uint64_t DecodedUris = 0;     // file: URIs read as their paths
    // Relative entries of an input in another folder than the document, without Rebase.
    std::uint64_t RelativeElsewhere = 0;
    // Entries that begin with a separator once a prefix without a final one was removed.
    std::uint64_t SeparatorFirst = 0;
    std::uint64_t FirstSeparatorFirstLine = 0;
    std::uint64_t StrayCarriageReturns = 0;  // lines that held a CR that did not end them
    std::uint64_t FirstStrayCarriageReturnLine = 0;
    std::uint64_t BlankEntries = 0;  // entries of spaces and tabs alone
    std::uint64_t FirstBlankEntryLine = 0;
    // Entries that repeat an earlier one, looked for among the first kDuplicatesLookedFor.
    std::uint64_t DuplicateEntries = 0;
    std::uint64_t FirstDuplicateLine = 0;
    bool LooksLikeUtf16 = false;  // no byte-order mark, but a NUL in every other byte
    // Of the other formats.
    bool SmartPlaylists = false;           // a WPL's rules for a playlist, which are not read
    std::uint64_t MissingPlsNumbers = 0;   // PLS numbers between 1 and the highest with no entry
    std::uint64_t RepeatedPlsNumbers = 0;  // PLS entries whose number an entry had already
    std::uint64_t FirstRepeatedPlsNumberLine = 0;
    // PLS entries numbered 0, below or past 18 digits, which are left out.
    std::uint64_t OutOfRangePlsNumbers = 0;
    std::uint64_t FirstOutOfRangePlsNumberLine = 0;
    // XML entries with no location, or an empty one (WPL's <media/>), which are left out.
    std::uint64_t EntriesWithoutLocation = 0;
    std::uint64_t FirstEntryWithoutLocationLine = 0;
    // ASX <entryref>s, each written as an entry that names the other playlist.
    std::uint64_t EntryReferences = 0;
    std::uint64_t FirstEntryReferenceLine = 0;
    // XSPF <track>s not read: not in lower case, or not within the <trackList>.
    std::uint64_t UnreadTracks = 0;
    std::uint64_t FirstUnreadTrackLine = 0;
    std::uint64_t LossyEntries = 0;  // entries of an ISO-8859-1 output that lost characters
    std::uint64_t FirstLossyEntryLine = 0;
    std::uint64_t LineBreaks = 0;  // entries or titles whose line breaks became spaces
    std::uint64_t FirstLineBreakLine = 0;
    // Entries, or their titles, of a WPL or XSPF output whose characters XML cannot hold became
    // U+FFFD.
    std::uint64_t UnfitEntries = 0;
    std::uint64_t FirstUnfitEntryLine = 0;
    bool UnfitTitle = false;  // the same in the playlist's title
};

// How many entries, from the first, are looked at for duplicates: the memory that takes stays
// small, whatever the playlist's length.
inline constexpr std::uint64_t kDuplicatesLookedFor = std::uint64_t{1} << 16;

}  // namespace tamvero
