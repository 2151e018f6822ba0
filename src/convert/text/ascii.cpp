/*
 * ASCII-only helpers over views, copying nothing: a prefix test blind to case and a trim of spaces
 * and tabs.
 */
#include "convert/text/ascii.h"

#include <cstddef>

namespace tamvero {

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        char c = text[i];
        // Only the text's capitals are lowered; `start` is compared as given, so it must be lower
        // case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != start[i]) return false;
    }
    return true;
}

std::string_view BlanksTrimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace tamvero
