/*
 * Builds lists of names, extensions and titles from the format table, keeping the formats Holds
 * admits for a FormatsListed choice, in the order AllFormats gives them. Joined and Listed then
 * put such lists into one string for options and messages.
 */
#include "cli/format_lists.h"

#include "convert/formats/playlist_format.h"

namespace tamvero {

namespace {

// Written keeps the formats the converter writes and ReadOnly keeps the others; All leaves the
// switch and keeps every format.
bool Holds(FormatsListed which, const FormatFacts& facts) {
    switch (which) {
        case FormatsListed::Written:
            return facts.Written();
        case FormatsListed::ReadOnly:
            return !facts.Written();
        case FormatsListed::All:
            break;
    }
    return true;
}

}  // namespace

std::vector<std::string> FormatNames(FormatsListed which, std::string_view before) {
    std::vector<std::string> names;
    for (const FormatFacts& facts : AllFormats())
        if (Holds(which, facts)) names.push_back(std::string(before).append(facts.Extension));
    return names;
}

std::vector<std::string> FormatExtensions(FormatsListed which, std::string_view before) {
    std::vector<std::string> extensions;
    for (const FormatFacts& facts : AllFormats()) {
        if (!Holds(which, facts)) continue;
        extensions.push_back(std::string(before).append(facts.Extension));
        for (const std::string_view other : facts.OtherExtensions)
            extensions.push_back(std::string(before).append(other));
    }
    return extensions;
}

std::vector<std::string> FormatTitles(FormatsListed which) {
    std::vector<std::string> titles;
    for (const FormatFacts& facts : AllFormats())
        if (Holds(which, facts)) titles.emplace_back(facts.Title);
    return titles;
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined.append(between);
        joined.append(word);
    }
    return joined;
}

std::string Listed(const std::vector<std::string>& words, std::string_view last) {
    std::string listed;
    for (std::size_t at = 0; at < words.size(); ++at) {
        // For ["a", "b", "c"] with "or", index 1 is not last and gets ", ", and index 2 is last
        // and gets " or ", giving "a, b or c". One word stays alone, and no words give an empty
        // string.
        if (at > 0 && at + 1 < words.size()) listed.append(", ");
        if (at > 0 && at + 1 == words.size()) listed.append(" ").append(last).append(" ");
        listed.append(words[at]);
    }
    return listed;
}

}  // namespace tamvero
