#pragma once

#include <string>
#include <string_view>

#include "convert/files/file_calls.h"

namespace tamvero {

// The hidden names that new files get while they are written: beside their target, or in
// another folder, ".NAME.XXXXXX.tamvero-tmp", NAME cut so that the whole stays a valid name.

// A fresh name for a new file of `target` in `folder` (ending in "/", or empty for the
// current one); the random part makes it unique once it is created with O_EXCL.
std::string TemporaryName(std::string_view folder, std::string_view target);

// Removes the new files of `target` in `folder` that their writer left when it was killed:
// those no one holds locked, and not `own`, the caller's. Quiet: what cannot be removed stays.
void RemoveStaleTemporaries(FileCalls& calls, std::string_view folder, std::string_view target,
                            std::string_view own = {});

}  // namespace tamvero
