#pragma once

#include <string>

namespace tamvero {

inline constexpr char kSettingsFileName[] = "Tamvero.ini";

// The three defaults of the settings file, each 0 to 255 bytes.
struct Settings {
    std::string InputFolder;
    std::string OutputFolder;
    std::string Prefix;
};

// Reads "Tamvero.ini" in the current folder: the first three lines that are not ";" comments,
// in order. A missing or unreadable file gives empty values.
Settings LoadSettings();

}  // namespace tamvero
