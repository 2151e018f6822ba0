#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/entries/entry_rules.h"
#include "convert/entries/library_index.h"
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
    // Entries that name no file, looked for by their names in the library and written as the
    // file found; none looked for when null. The runs of a batch share one.
    const LibraryIndex* Library = nullptr;
    PathStyle Paths = PathStyle::AsWritten;
    // What the input is read as (M3U and M3U8 alike) and what the output is written in. A
    // side copy is written only of an M3U input to a WPL document.
    PlaylistFormat InputFormat = PlaylistFormat::M3u8;
    PlaylistFormat OutputFormat = PlaylistFormat::Wpl;
    // The folder relative names are taken from, absolute and ending in "/", as the front end
    // named it once; empty: the run names it through its file calls. One that cannot be named
    // leaves the folders as relative names, which the front ends do not let the options that
    // rewrite entries by their folders (--rebase, --relative, --absolute) meet.
    std::string WorkingFolder;
    // The consent of the front end to replace a file at each output, settled before the run.
    // Without it, a file found there (one that appeared since) is left as it is and that output
    // fails, and with it the run.
    bool MayReplaceDocument = true;
    bool MayReplaceSideCopy = true;
};

// What became of one output of a run, the document or its side copy.
enum class OutputRole { Document, SideCopy };
struct RunOutput {
    OutputRole Role = OutputRole::Document;
    std::string Path;
    bool Written = false;  // the target holds the whole new text
    bool InPlace = false;  // the target is written in place: its folder takes no new file
    bool Existed = false;  // a file was there before the run
    // Not written, the target is as it was, unless a copy in place failed part way and left it
    // holding part of the new text:
    bool Changed = false;
    std::uint64_t NewBytes = 0;  // its first this many bytes are the new text's,
    std::uint64_t OldBytes = 0;  // and the rest, this many, the old file's own
};

// What a run did, once it is over.
struct RunResult {
    // The document, then the side copy where one was wanted.
    std::vector<RunOutput> Outputs;
    // Each file that failed: the input, the document, the side copy.
    std::vector<FileFailure> Failures;
    RunFindings Findings;

    const RunOutput& Document() const { return Outputs.front(); }
    // The side copy was wanted and written.
    bool SideCopyWritten() const {
        return std::any_of(Outputs.begin(), Outputs.end(), [](const RunOutput& output) {
            return output.Role == OutputRole::SideCopy && output.Written;
        });
    }
    // Nothing failed, and every output was written.
    bool Succeeded() const {
        return Failures.empty() &&
               std::all_of(Outputs.begin(), Outputs.end(),
                           [](const RunOutput& output) { return output.Written; });
    }
};

// Hears a run's progress, synchronously, on the run's thread. An observer overrides the reports
// it wants; a plain RunObserver hears nothing.
class RunObserver {
  public:
    virtual ~RunObserver() = default;
    // Once, before the side copy is created.
    virtual void SideCopyNamed(const std::string& /*path*/) {}
    // Each entry as a player reads it back from the output, once it is written (the name it
    // opens: UTF-8 text, unless a URI's escapes named other bytes; "?", U+FFFD and spaces
    // where the output could not hold what the input gave), and whether the input's entry is
    // a URL...
    virtual void EntryFound(std::string_view /*entry*/, bool /*url*/) {}
    // The same of the side copy, just before: its entry read back as ISO-8859-1, in UTF-8.
    // Told only to an observer that wants the copy's entries, which spares the others the
    // work of making them.
    virtual bool WantsCopyEntries() const { return false; }
    virtual void CopyEntryFound(std::string_view /*entry*/, bool /*url*/) {}
    // ...then the count of entries written, including it.
    virtual void TrackConverted(std::int32_t /*count*/) {}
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
RunResult ConversionRun(const RunParameters& parameters, RunObserver& observer,
                        const FileAccess& access = {});

}  // namespace tamvero
