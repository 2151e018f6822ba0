#pragma once

#include <string_view>

namespace tamvero {

// True when `text` begins with `start` (lower case), letters in any case.
bool StartsWithNoCase(std::string_view text, std::string_view start);

// The text without the spaces and tabs at its start and end.
std::string_view BlanksTrimmed(std::string_view text);

}  // namespace tamvero
