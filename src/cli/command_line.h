#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/formats/playlist_format.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// When an output would replace an existing file.
enum class ReplacePolicy {
    Ask,    // ask on a terminal; without one, refuse the run
    Force,  // -f: replace
    Keep,   // -n: pass the run over
};

// What the command line asks of tamvero-convert.
struct ConverterOptions {
    // What each run is handed of the options as they are (how its entries are rewritten); the
    // plan adds each run's files and formats. An option of the run's goes here alone.
    RunParameters run;
    std::vector<std::string> relink;    // library folders, each --relink
    std::optional<std::string> output;  // -o
    std::string folder;                 // -d
    ReplacePolicy replace = ReplacePolicy::Ask;
    bool noCopy = false;
    bool noSync = false;
    bool quiet = false;
    bool check = false;
    std::vector<std::string> inputs;
    std::optional<PlaylistFormat> from;  // else each input's name says it
    PlaylistFormat to = PlaylistFormat::Wpl;
};

// Parses the arguments into `options`; gives an exit status when the program ends here (help,
// version, a usage error, each already printed).
std::optional<int> ParseCommandLine(int argc, char** argv, ConverterOptions& options);

}  // namespace tamvero
