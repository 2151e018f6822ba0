// LoadSettings on arbitrary bytes in a real "Tamvero.ini": three values of at most 255 bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/settings.h"

using namespace tamvero;

// Made once per process: a fresh folder under /tmp becomes the current one, so the file written on
// each run is the one LoadSettings reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool inFolder = [] {
        char folder[] = "/tmp/tamvero-settings-fuzz-XXXXXX";
        return ::mkdtemp(folder) && ::chdir(folder) == 0;
    }();
    if (!inFolder) std::abort();
    std::FILE* file = std::fopen(kSettingsFileName, "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    Settings settings = LoadSettings();
    // Whatever the bytes, no value may exceed 255 bytes.
    for (const std::string* value :
         {&settings.InputFolder, &settings.OutputFolder, &settings.Prefix})
        if (value->size() > 255) std::abort();
    // An empty file must give no input folder and no prefix.
    if (size == 0 && !(settings.InputFolder.empty() && settings.Prefix.empty())) std::abort();
    return 0;
}
