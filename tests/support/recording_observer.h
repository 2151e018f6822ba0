#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "convert/run/conversion_run.h"

namespace tamvero::test {

// Keeps every report of a run, in order.
class RecordingObserver : public RunObserver {
  public:
    void SideCopyNamed(const std::string& path) override { sideCopyPaths.push_back(path); }
    void TrackConverted(std::int32_t count) override { counts.push_back(count); }
    void FileFailed(const FileFailure& failure) override { failures.push_back(failure); }
    void OutputNotWritten(const UnwrittenOutput& output) override { unwritten.push_back(output); }
    void EntryFound(std::string_view entry, bool url) override {
        entries.emplace_back(entry);
        urls.push_back(url);
    }
    void Findings(const RunFindings& found) override { findings.push_back(found); }

    std::vector<std::string> sideCopyPaths;
    std::vector<std::int32_t> counts;
    std::vector<FileFailure> failures;
    std::vector<UnwrittenOutput> unwritten;
    std::vector<std::string> entries;
    std::vector<bool> urls;
    std::vector<RunFindings> findings;
};

}  // namespace tamvero::test
