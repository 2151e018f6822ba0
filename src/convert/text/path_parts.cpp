/*
 * Splits a path at its last '/', the folder keeping it: "a/b.mp3" gives "a/" and "b.mp3"; "b.mp3"
 * gives "" and itself.
 */
#include "convert/text/path_parts.h"

namespace tamvero {

std::string_view FileNamePart(std::string_view path) {
    std::size_t separator = path.rfind(kPathSeparator);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view FolderPart(std::string_view path) {
    std::size_t separator = path.rfind(kPathSeparator);
    return separator == std::string_view::npos ? std::string_view() : path.substr(0, separator + 1);
}

}  // namespace tamvero
