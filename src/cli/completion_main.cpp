// Writes tamvero-convert's bash completion: the template on standard input, with the formats
// of the format table in place of @FORMATS_READ@ and @FORMATS_WRITTEN@ (names between spaces)
// and of @EXTENSIONS_READ@ and @EXTENSIONS_WRITTEN@ (between "|", for a pattern).
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "cli/format_lists.h"

using namespace tamvero;

int main() {
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const std::pair<std::string_view, std::string> fills[]{
        {"@FORMATS_READ@", Joined(FormatNames(FormatsListed::All), " ")},
        {"@FORMATS_WRITTEN@", Joined(FormatNames(FormatsListed::Written), " ")},
        {"@EXTENSIONS_READ@", Joined(FormatExtensions(FormatsListed::All), "|")},
        {"@EXTENSIONS_WRITTEN@", Joined(FormatExtensions(FormatsListed::Written), "|")},
    };
    for (const auto& [mark, words] : fills)
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + words.size()))
            text.replace(at, mark.size(), words);
    std::cout << text;
    return std::cout.flush() ? 0 : 1;
}
