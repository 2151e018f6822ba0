#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "block_size.h"
#include "file_calls.h"
#include "file_failure.h"
#include "playlist_format.h"

namespace tamvero {

// What a caller hands a conversion run.
struct RunParameters {
    std::string InputPath;
    std::string OutputPath;  // for a WPL document, ends in its first ".wpl"
    std::string Prefix;      // removed once from the start of each line that begins with it
    bool WantSideCopy = false;
    // Paths for another machine: put where the prefix was removed, and the folder separator
    // that entries are written with: '/' turns every "\" into "/", '\\' every "/" into "\",
    // and 0 leaves them as they are.
    std::string NewPrefix;
    char Separator = 0;
    // file: URIs read as the paths they name, before the prefix test.
    bool DecodeUris = false;
    // Relative entries rewritten to name the same files from the document's folder as from
    // the input's.
    bool Rebase = false;
    // What the input is read as (M3U and M3U8 alike) and what the output is written in. A
    // side copy is written only of an M3U input to a WPL document.
    PlaylistFormat InputFormat = PlaylistFormat::M3u8;
    PlaylistFormat OutputFormat = PlaylistFormat::Wpl;
};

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
};

// How many entries, from the first, are looked at for duplicates: the memory that takes stays
// small, whatever the playlist's length.
inline constexpr std::uint64_t kDuplicatesLookedFor = std::uint64_t{1} << 16;

// An output that a run did not write: its target is as it was, unless it was written in place.
struct UnwrittenOutput {
    std::string Path;
    bool Existed = false;  // a file was there before the run
    bool Changed = false;  // written in place, it holds part of the new text
};

// Receives a run's reports, synchronously, on the run's thread.
class RunObserver {
  public:
    virtual ~RunObserver() = default;
    // Once, before the side copy is created.
    virtual void SideCopyNamed(const std::string& path) = 0;
    // After each media entry is written, with the count that includes it.
    virtual void TrackConverted(std::int32_t count) = 0;
    // After the files are closed, for each file that failed: input, document, side copy.
    virtual void FileFailed(const FileFailure& failure) = 0;
    // Then for each output that was not written: document, side copy.
    virtual void OutputNotWritten(const UnwrittenOutput& output) = 0;
    // For each output that was written in place, its folder taking no new file.
    virtual void WrittenInPlace(const std::string& /*path*/) {}
    // For those that want them: each entry as a player reads it from the document (its text in
    // UTF-8, before the document's escapes), and whether it is a URL, just before
    // TrackConverted...
    virtual void EntryFound(std::string_view /*entry*/, bool /*url*/) {}
    // ...and what the run found, last of all.
    virtual void Findings(const RunFindings& /*findings*/) {}
};

// How a run reaches its files.
struct FileAccess {
    FileCalls* Calls = &SystemFileCalls();
    std::size_t BlockSize = kDefaultBlockSize;
    bool Sync = true;  // outputs are synced before and after they replace their targets
};

// Turns the input playlist into the output's format and, when wanted, the ISO-8859-1 side copy.
// Each output replaces its target only when the input was read whole and the output written
// whole; otherwise the target is left as it was.
void ConversionRun(const RunParameters& parameters, RunObserver& observer,
                   const FileAccess& access = {});

}  // namespace tamvero
