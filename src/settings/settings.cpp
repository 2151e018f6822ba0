#include "settings/settings.h"

#include "convert/files/line_reader.h"

namespace tamvero {

namespace {

// The next line that is not a comment, or empty text at the end of the file.
std::string NextValue(LineReader& reader) {
    while (!reader.AtEnd()) {
        std::string line = reader.ReadShortLine();
        // An empty line has no first byte: it is an empty value, the only way to skip one.
        if (line.empty() || line.front() != ';') return line;
    }
    return {};
}

}  // namespace

Settings LoadSettings() {
    LineReader reader;
    reader.OpenForReading(kSettingsFileName);
    reader.HonourByteOrderMark();
    Settings settings;
    settings.InputFolder = NextValue(reader);
    settings.OutputFolder = NextValue(reader);
    settings.Prefix = NextValue(reader);
    settings.MusicFolder = NextValue(reader);
    reader.CloseFile();
    return settings;
}

}  // namespace tamvero
