#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamvero::testing {

// The document this system writes for the title and the entry texts, as they stand.
std::string ExpectedDocument(const std::string& title, const std::vector<std::string>& entries);

// What is wrong with a WPL document as this system writes it (valid UTF-8, the fixed lines in
// place, each src value free of raw '"', '<' and of any '&' that begins no entity), or empty
// when nothing is. `entries` gets the number of media lines.
std::string WplDocumentProblem(std::string_view document, std::size_t& entries);

}  // namespace tamvero::testing
