#pragma once

#include <string_view>

namespace tamvero {

// The only folder separator of this platform's paths.
inline constexpr char kPathSeparator = '/';

// The bytes after the last separator, or the whole path when it has none.
std::string_view FileNamePart(std::string_view path);

// The path up to and including its last separator; empty when it has none.
std::string_view FolderPart(std::string_view path);

}  // namespace tamvero
