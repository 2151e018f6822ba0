#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/files/file_calls.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// A file of one batch's run, and what it is to that run.
struct BatchFile {
    std::string path;
    std::string input;  // the run's input
    enum class Role { Input, Document, SideCopy } role = Role::Input;
    PlaylistFormat format = PlaylistFormat::Wpl;  // of a document
};

// Two paths of one batch that name the same file, where that would lose a file.
struct BatchConflict {
    BatchFile written;  // a file that a run would write
    BatchFile other;    // the same file, written by another run or read by one
};

// The first file that the batch would write twice, or write while a run reads it.
std::optional<BatchConflict> FindBatchConflict(const std::vector<RunParameters>& runs,
                                               FileCalls& calls = SystemFileCalls());

// The conflict in words: both inputs and the file they share.
std::string ConflictText(const BatchConflict& conflict);

}  // namespace tamvero
