#pragma once

#include <cstdio>

#include "convert/files/file_failure.h"
#include "convert/run/conversion_run.h"

namespace tamvero::bench {

// True, with each failure and output not written on standard error, when a measured run did not
// convert: its figures would be of another job.
inline bool RunFailed(const RunResult& result) {
    for (const FileFailure& failure : result.Failures)
        std::fprintf(stderr, "failed: %s: %s\n", failure.Path.c_str(),
                     SystemReason(failure.Error).c_str());
    for (const RunOutput& output : result.Outputs)
        if (!output.Written) std::fprintf(stderr, "not written: %s\n", output.Path.c_str());
    return !result.Succeeded();
}

}  // namespace tamvero::bench
