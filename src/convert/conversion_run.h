#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "file_calls.h"
#include "file_failure.h"
#include "line_reader.h"

namespace tamvero {

// What a caller hands a conversion run.
struct RunParameters {
    std::string InputPath;
    std::string OutputPath;  // ends in its first ".wpl"
    std::string Prefix;      // removed once from the start of each line that begins with it
    bool WantSideCopy = false;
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
};

// How a run reaches its files.
struct FileAccess {
    FileCalls* calls = &SystemFileCalls();
    std::size_t blockSize = kDefaultBlockSize;
};

class LineWriter;

// Writes the document line for one entry text, already escaped.
void MediaEntry(LineWriter& document, std::string_view entry);

// Turns the input playlist into a WPL document and, when wanted, the ISO-8859-1 side copy.
void ConversionRun(const RunParameters& parameters, RunObserver& observer,
                   const FileAccess& access = {});

}  // namespace tamvero
