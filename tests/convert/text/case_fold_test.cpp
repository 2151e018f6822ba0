#include "convert/text/case_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace tamvero {
namespace {

std::string Folded(std::string_view text) {
    std::string folded;
    AppendCaseFolded(text, folded);
    return folded;
}

TEST(CaseFoldTest, FoldsTheLettersOfLatinGreekAndCyrillicNames) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"ABC xyz 09", "abc xyz 09"},
        {"ÀÉÎÕÜ ÞØ", "àéîõü þø"},
        {"ß ẞ ÿ Ÿ", "ß ß ÿ ÿ"},      // simple folding: ß stays one letter
        {"ĀĞŁŃŒŠŽ ſ", "āğłńœšž s"},  // pairs that alternate, both parities
        {"ǅ Ǆ ǆ", "ǆ ǆ ǆ"},
        {"ΣΟΦΊΑ σοφίας", "σοφία σοφίασ"},  // final sigma as sigma
        {"ЁЛКА Їжак", "ёлка їжак"},
        {"ԱՐԱՄ", "արամ"},
        {"ＡＢＣ", "ａｂｃ"},
        {"日本 ♫ 😀", "日本 ♫ 😀"},
        {"caf\xe9 \xC3", "caf\xe9 \xC3"},  // bytes that are no UTF-8 stay
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(Folded(text), folded) << text;
}

}  // namespace
}  // namespace tamvero
