#pragma once

#include <cstdint>
#include <string>

#include "cli/messages.h"
#include "cli/track_check.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// Tells what a run does and found: progress on standard output (unless quiet), failures and
// warnings on standard error.
class PrintingObserver : public RunObserver {
  public:
    PrintingObserver(StandardOutput& output, const RunParameters& run, bool quiet,
                     TrackCheck* check)
        : output_(output), run_(run), quiet_(quiet), check_(check) {}

    void SideCopyNamed(const std::string& path) override;
    void EntryFound(std::string_view entry, bool url) override;
    void TrackConverted(std::int32_t count) override { count_ = count; }
    void FileFailed(const FileFailure& failure) override;
    void OutputNotWritten(const UnwrittenOutput& output) override;
    void WrittenInPlace(const std::string& path) override;
    void Findings(const RunFindings& findings) override;

    std::int32_t Count() const { return count_; }
    bool Failed() const { return failed_; }
    bool DocumentWritten() const { return documentWritten_; }

  private:
    StandardOutput& output_;
    const RunParameters& run_;
    bool quiet_;
    TrackCheck* check_;
    std::int32_t count_ = 0;
    bool failed_ = false;
    bool documentWritten_ = true;
    bool sideCopyWritten_ = true;
};

}  // namespace tamvero
