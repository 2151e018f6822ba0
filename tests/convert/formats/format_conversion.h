#pragma once

#include <string>

#include "convert/formats/playlist_format.h"
#include "convert/run/conversion_run.h"
#include "recording_observer.h"
#include "temp_folder.h"

namespace tamvero::test {

// A playlist of what each format holds or does not: paths, a stream, titles, lengths and
// characters beyond ISO-8859-1.
inline constexpr const char* kRoundTripInput =
    "#EXTM3U\r\n"
    "#EXTINF:215,Artist - Song & \"Co\" <live>\r\n"
    "/music/a b/01 Intro.mp3\r\n"
    "#EXTINF:-1,Radio\r\n"
    "http://radio.example/stream?x=1&y=2\r\n"
    "/music/Bj\xC3\xB6rk/J\xC3\xB3ga \xE2\x82\xAC.flac\r\n"
    "Relative/100% #1.ogg\r\n"
    "#EXTINF:61,\r\n"
    "C:\\Music\\Windows.mp3\r\n";

// What one conversion wrote, told and returned.
struct Converted {
    std::string output;
    RecordingObserver observer;
    RunResult result;
};

// Runs one conversion of `input` (written as `inputName`) into `outputName`.
inline Converted Convert(const TempFolder& folder, const std::string& inputName,
                         const std::string& input, const std::string& outputName,
                         RunParameters parameters = {}) {
    WriteFile(folder / inputName, input);
    parameters.InputPath = folder / inputName;
    parameters.OutputPath = folder / outputName;
    parameters.InputFormat = *FormatOfPath(inputName);
    parameters.OutputFormat = *FormatOfPath(outputName);
    Converted converted;
    converted.result = ConversionRun(parameters, converted.observer);
    converted.output = ReadFile(folder / outputName);
    return converted;
}

}  // namespace tamvero::test
