#pragma once

#include <cstdint>
#include <string>

#include "cli/messages.h"
#include "cli/track_check.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// Tells a run's progress on standard output (unless quiet), and hands each entry to the check.
class PrintingObserver : public RunObserver {
  public:
    // `copyCheck`: the side copy's, where one is written and checked.
    PrintingObserver(StandardOutput& output, bool quiet, TrackCheck* check,
                     TrackCheck* copyCheck = nullptr)
        : output_(output), quiet_(quiet), check_(check), copyCheck_(copyCheck) {}

    void SideCopyNamed(const std::string& path) override;
    void EntryFound(std::string_view entry, bool url) override;
    bool WantsCopyEntries() const override { return copyCheck_ != nullptr; }
    void CopyEntryFound(std::string_view entry, bool url) override;
    void TrackConverted(std::int32_t count) override { count_ = count; }

    std::int32_t Count() const { return count_; }

  private:
    StandardOutput& output_;
    bool quiet_;
    TrackCheck* check_;
    TrackCheck* copyCheck_;
    std::int32_t count_ = 0;
};

// What a run did, on standard error: the files that failed, the outputs not written, those
// written in place, and what was found, when the document was written.
void PrintResult(const RunResult& result, const RunParameters& run);

}  // namespace tamvero
