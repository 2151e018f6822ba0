#pragma once

#include <string>
#include <string_view>

namespace tamvero {

// UTF-8 text with its letters folded to one case, appended to `into`, so that names that differ
// only in case compare equal: Unicode's simple case folding of the Latin, Greek, Cyrillic and
// Armenian letters and the full-width Latin ones. Other characters, and bytes that are no UTF-8,
// stay as they are.
void AppendCaseFolded(std::string_view text, std::string& into);

}  // namespace tamvero
