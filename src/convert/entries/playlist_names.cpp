/*
 * Derives names from paths: whether they hold ".m3u" or ".wpl", the proposed document name, the
 * side copy's path and the document's title.
 */
#include "convert/entries/playlist_names.h"

#include "convert/text/ascii.h"
#include "convert/text/path_parts.h"

namespace tamvero {

bool NamesPlaylist(std::string_view inputPath) {
    // Anywhere in the path, not only as its extension: "a.m3u.bak" counts, and so does ".m3u8".
    return inputPath.find(".m3u") != std::string_view::npos;
}

bool NamesM3u8(std::string_view inputPath) {
    return inputPath.find(".m3u8") != std::string_view::npos;
}

std::string ProposedDocumentName(std::string_view inputPath, std::string_view extension) {
    std::string_view name = FileNamePart(inputPath);
    std::size_t first = name.find(".m3u");
    // The name up to the first ".m3u"'s dot: "mix.m3u8" with "wpl" gives "mix.wpl"; a name without
    // ".m3u" gives the extension alone.
    std::string proposal(first == std::string_view::npos ? std::string_view()
                                                         : name.substr(0, first + 1));
    return proposal.append(extension);
}

bool EndsInFirstWpl(std::string_view outputPath) {
    std::size_t extension = outputPath.find(".wpl");
    // Only the first ".wpl" counts: "a.wpl.wpl" is false.
    return extension != std::string_view::npos && extension + 4 == outputPath.size();
}

bool EndsInFirstWplInAnyCase(std::string_view outputPath) {
    for (std::size_t at = outputPath.find('.'); at != std::string_view::npos;
         at = outputPath.find('.', at + 1))
        if (StartsWithNoCase(outputPath.substr(at), ".wpl")) return at + 4 == outputPath.size();
    return false;
}

std::string SideCopyPath(std::string_view outputPath) {
    const std::size_t extension = outputPath.size() >= 4 ? outputPath.size() - 4 : 0;
    // Runs are only started on paths that end so; stay beside the document anyway.
    if (!StartsWithNoCase(outputPath.substr(extension), ".wpl"))
        return std::string(outputPath) + ".m3u";
    // "a.WPL" gives "a.m3u".
    return std::string(outputPath.substr(0, extension + 1)) + "m3u";
}

std::string_view DocumentTitle(std::string_view outputPath) {
    std::string_view name = FileNamePart(outputPath);
    // The file name without its last four bytes: "Mix.wpl" is "Mix"; a shorter name is empty.
    return name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
}

}  // namespace tamvero
