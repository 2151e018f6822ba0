#pragma once

#include <string>

namespace tamvero {

inline constexpr char kSettingsFileName[] = "Tamvero.ini";

// The defaults of the settings file, each 0 to 255 bytes.
struct Settings {
    std::string InputFolder;
    std::string OutputFolder;
    std::string Prefix;
    // Where tracks the playlist names but that are not there are looked for; none when empty.
    std::string MusicFolder;
};

// Reads "Tamvero.ini" in the current folder: the first four lines that are not ";" comments,
// in order; the fourth may be left out. A missing or unreadable file gives empty values.
Settings LoadSettings();

}  // namespace tamvero
