#pragma once

#include <string>
#include <string_view>

#include "convert/formats/playlist_format.h"

namespace tamvero {

// The two sets of name rules a conversion is planned by. They differ on purpose: the window
// keeps the original's exact tests, the converter compares extensions in any case.
enum class NameRules {
    // ".m3u" and ".m3u8" as written: a WPL document of an M3U playlist must end in its first
    // ".wpl" as written (of another format, in any case), and the side copy is of an input
    // whose path holds ".m3u8".
    Window,
    // A WPL document must end in its first ".wpl" in any case, and the side copy is of an input
    // whose path holds ".m3u8" or that is read as M3U8; --no-copy declines it.
    Converter,
};

// What the names of one conversion allow, tested in this order.
enum class NamesVerdict {
    Convert,
    InputNamesNoPlaylist,       // an M3U input, by the window's rules, whose path holds no ".m3u"
    OutputNotEndingInFirstWpl,  // a WPL document whose path does not end in its first ".wpl"
};

// One conversion as a front end asks for it.
struct PlanRequest {
    std::string_view Input;
    PlaylistFormat From = PlaylistFormat::M3u8;
    std::string_view Output;
    PlaylistFormat To = PlaylistFormat::Wpl;
    bool NoSideCopy = false;  // the side copy declined beforehand
};

// Its plan: whether the names allow it, and its outputs: the document, at the output's path,
// and, where one is wanted, the side copy beside it. (The document's title is the run's, from
// its path: DocumentTitle.)
struct ConversionPlan {
    NamesVerdict Verdict = NamesVerdict::Convert;
    bool WantSideCopy = false;  // never when the names refuse it
    std::string SideCopyPath;   // where it is wanted
};

ConversionPlan PlanConversion(NameRules rules, const PlanRequest& request);

}  // namespace tamvero
