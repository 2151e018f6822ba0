#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/files/block_size.h"
#include "convert/files/file_calls.h"
#include "convert/files/file_failure.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/playlist_format.h"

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

// An output that a run did not write: its target is as it was, unless it was written in place.
struct UnwrittenOutput {
    std::string Path;
    bool Existed = false;        // a file was there before the run
    bool Changed = false;        // written in place, it holds part of the new text:
    std::uint64_t NewBytes = 0;  // its first this many bytes are the new text's,
    std::uint64_t OldBytes = 0;  // and the rest, this many, the old file's own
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
    // For those that want them: each entry as a player reads it back from the output, once it
    // is written (the name it opens: UTF-8 text, unless a URI's escapes named other bytes;
    // "?", U+FFFD and spaces where the output could not hold what the input gave), and whether
    // the input's entry is a URL, just before TrackConverted...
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
// The outputs replace their targets only when the input was read whole and every output
// written whole; otherwise every target is left as it was.
void ConversionRun(const RunParameters& parameters, RunObserver& observer,
                   const FileAccess& access = {});

}  // namespace tamvero
