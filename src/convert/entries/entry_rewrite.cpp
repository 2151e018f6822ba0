/*
 * Makes a local entry relative or absolute as the rules' path style asks, by names alone.
 */
#include "convert/entries/entry_rewrite.h"

namespace tamvero {

void Restyle(std::string& entry, const EntryRules& rules) {
    const PathStyle style = rules.Paths;
    if (style == PathStyle::Relative && entry.starts_with('/') && !entry.starts_with("//"))
        entry = Rebased(entry, "", rules.DocumentFolder);
    else if (style == PathStyle::Absolute && !IsAbsoluteEntry(entry)) {
        const std::string within = Rebased(entry, rules.InputFolder, "/");
        // With input folder "/m/", "a" is "m/a", written "/m/a"; the root itself is "/".
        entry = within == "." || within == "./" ? "/" : "/" + within;
    }
}

}  // namespace tamvero
