#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion_run.h"

namespace tamvero {

// Two paths of one batch that name the same file, where that would lose a file.
struct BatchConflict {
    std::string written;  // a file that a run would write
    std::string other;    // the same file, written by another run or read by one
    bool read = false;    // `other` is an input of the batch
};

// The first file that the batch would write twice, or write while a run reads it.
std::optional<BatchConflict> FindBatchConflict(const std::vector<RunParameters>& runs);

}  // namespace tamvero
