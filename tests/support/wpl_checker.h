#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamvero::testing {

// What is wrong with a WPL document as this system writes it (valid UTF-8, the fixed lines in
// place, each src value free of raw '"', '<' and of any '&' that begins no entity), or empty
// when nothing is. `entries` gets the number of media lines.
std::string WplDocumentProblem(std::string_view document, std::size_t& entries);

}  // namespace tamvero::testing
