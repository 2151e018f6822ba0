#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/run/conversion_run.h"

namespace tamvero::test {

// Keeps every progress report of a run, in order.
class RecordingObserver : public RunObserver {
  public:
    void SideCopyNamed(const std::string& path) override { sideCopyPaths.push_back(path); }
    void TrackConverted(std::int32_t count) override { counts.push_back(count); }
    void EntryFound(std::string_view entry, bool url) override {
        entries.emplace_back(entry);
        urls.push_back(url);
    }

    std::vector<std::string> sideCopyPaths;
    std::vector<std::int32_t> counts;
    std::vector<std::string> entries;
    std::vector<bool> urls;
};

// How many of the run's outputs were not written.
inline std::size_t UnwrittenCount(const RunResult& result) {
    std::size_t count = 0;
    for (const RunOutput& output : result.Outputs) count += !output.Written;
    return count;
}

}  // namespace tamvero::test
