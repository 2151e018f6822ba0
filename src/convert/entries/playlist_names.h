#pragma once

#include <string>
#include <string_view>

namespace tamvero {

// True when ".m3u" occurs anywhere in the path: it may be converted.
bool NamesPlaylist(std::string_view inputPath);

// True when ".m3u8" occurs anywhere in the path: an M3U input's text is M3U8, of which a side
// copy may be wanted (PlanConversion).
bool NamesM3u8(std::string_view inputPath);

// The file name proposed for the document: the input's file-name part up to and including the
// "." of its first ".m3u", then "wpl" (just "wpl" when the file-name part has no ".m3u"), or
// another extension for another format.
std::string ProposedDocumentName(std::string_view inputPath, std::string_view extension = "wpl");

// True when the path's first ".wpl" is its last four bytes.
bool EndsInFirstWpl(std::string_view outputPath);

// The same with ".wpl" in any case, as the converter compares extensions: "MUSIC.WPL".
bool EndsInFirstWplInAnyCase(std::string_view outputPath);

// The document path with the "wpl" it ends in, in any case, replaced by "m3u": where its first
// ".wpl" is its last four bytes, the path up to and including that ".", then "m3u".
std::string SideCopyPath(std::string_view outputPath);

// The file-name part of the document path without its last four bytes (its ".wpl").
std::string_view DocumentTitle(std::string_view outputPath);

}  // namespace tamvero
