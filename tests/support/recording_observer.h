#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "conversion_run.h"

namespace tamvero::testing {

// Keeps every report of a run, in order.
class RecordingObserver : public RunObserver {
  public:
    void SideCopyNamed(const std::string& path) override {
        events.push_back("side copy " + path);
        sideCopyPaths.push_back(path);
    }
    void TrackConverted(std::int32_t count) override { counts.push_back(count); }
    void FileFailed(const FileFailure& failure) override { failures.push_back(failure); }
    void OutputNotWritten(const UnwrittenOutput& output) override { unwritten.push_back(output); }

    std::vector<std::string> events;
    std::vector<std::string> sideCopyPaths;
    std::vector<std::int32_t> counts;
    std::vector<FileFailure> failures;
    std::vector<UnwrittenOutput> unwritten;
};

}  // namespace tamvero::testing
