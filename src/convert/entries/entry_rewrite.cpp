#include "convert/entries/entry_rewrite.h"

#include "convert/text/ascii.h"

namespace tamvero {

void Restyle(std::string& entry, const EntryRules& rules) {
    const PathStyle style = rules.Paths;
    if (style == PathStyle::Relative && entry.starts_with('/') && !entry.starts_with("//"))
        entry = Rebased(entry, "", rules.DocumentFolder);
    else if (style == PathStyle::Absolute && !IsAbsoluteEntry(entry)) {
        const std::string within = Rebased(entry, rules.InputFolder, "/");
        entry = within == "." || within == "./" ? "/" : "/" + within;
    }
}

WrittenText CommentForTarget(const InputLine& line, const EntryRules& rules, std::string& work) {
    constexpr std::string_view kEncoding = "#extenc:";
    // Told apart from the other #EXT lines, #EXTINF above all, at its fifth byte.
    if (line.Text.size() > 4 && (line.Text[4] == 'E' || line.Text[4] == 'e') &&
        StartsWithNoCase(line.Text, kEncoding)) {
        work.assign(line.Text.substr(0, kEncoding.size())).append("ISO-8859-1");
        return {.Text = work, .Unchanged = false};
    }
    if (!line.PrefixRemoved || rules.NewPrefix.empty()) return {.Text = line.Text};
    work.assign(rules.NewPrefix).append(line.Text);
    return {.Text = work, .Unchanged = false};
}

}  // namespace tamvero
