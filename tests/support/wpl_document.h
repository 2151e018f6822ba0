#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamvero::test {

// The document this system writes for the title and the entry texts, as they stand.
std::string ExpectedDocument(const std::string& title, const std::vector<std::string>& entries);

// A WPL document as an XML parser reads it.
struct ReadDocument {
    std::string problem;  // empty when the document is as this system writes it
    std::string title;
    std::vector<std::string> sources;  // the src of each media element, as a reader gets it
};

// Reads the document with expat, a real XML parser, and checks what this system promises of
// it: well-formed, the fixed lines in place, each line ended by CR LF, no empty src.
ReadDocument ReadWplDocument(std::string_view document);

// The problem of ReadWplDocument, with `entries` set to the number of media elements.
std::string WplDocumentProblem(std::string_view document, std::size_t& entries);

}  // namespace tamvero::test
