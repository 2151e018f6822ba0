#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamvero {

// Which formats of the format table a list holds.
enum class FormatsListed { All, Written, ReadOnly };

// Their names, the words of --from and --to, which are also their extensions, each after
// `before` ("." for an extension): "m3u", "m3u8", ...
std::vector<std::string> FormatNames(FormatsListed which, std::string_view before = {});

// Every extension their files are named with, each after `before`: their names, and the others
// of a format ("wax" of ASX) after its own.
std::vector<std::string> FormatExtensions(FormatsListed which, std::string_view before = {});

// Their titles: "M3U", "M3U8", ...
std::vector<std::string> FormatTitles(FormatsListed which);

// The words with `between` between each two.
std::string Joined(const std::vector<std::string>& words, std::string_view between);

// "a", "a and b", "a, b and c": the words, the last after `last` ("and", "or").
std::string Listed(const std::vector<std::string>& words, std::string_view last);

}  // namespace tamvero
