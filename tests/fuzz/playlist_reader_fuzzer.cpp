// A reader on arbitrary bytes, into every written format: the XML reader (WPL, ZPL, XSPF, and
// ASX with its fold of names and its [Reference] form) when built with TAMVERO_FUZZ_XML, else
// the PLS reader. A run either fails as "not a playlist" and writes nothing, or writes a
// document that is read back, by the same readers, as the same number of tracks; XML it writes
// is well-formed.
#include <expat.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "convert/run/conversion_run.h"
#include "memory_file_calls.h"

using namespace tamvero;

namespace {

struct CountingObserver : RunObserver {
    void SideCopyNamed(const std::string&) override { std::abort(); }
    void TrackConverted(std::int32_t count) override {
        if (count != tracks + 1) std::abort();
        tracks = count;
    }
    std::int32_t tracks = 0;
};

// True when the input was found not to be a playlist, which wrote nothing. The memory's files
// never fail: no other failure may be reported.
bool NotAPlaylist(const RunResult& result) {
    if (result.Failures.empty()) return false;
    if (result.Failures.size() > 1 || result.Failures[0].Kind != FailureKind::NotAPlaylist ||
        result.Document().Written)
        std::abort();
    return true;
}

bool WellFormed(const std::string& document) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    const bool parsed = XML_Parse(parser, document.data(), static_cast<int>(document.size()),
                                  XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

#ifdef TAMVERO_FUZZ_XML
constexpr std::array<std::pair<PlaylistFormat, const char*>, 4> kInputs{{
    {PlaylistFormat::Wpl, "in.wpl"},
    {PlaylistFormat::Zpl, "in.zpl"},
    {PlaylistFormat::Xspf, "in.xspf"},
    {PlaylistFormat::Asx, "in.asx"},
}};
#else
constexpr std::array<std::pair<PlaylistFormat, const char*>, 1> kInputs{{
    {PlaylistFormat::Pls, "in.pls"},
}};
#endif
constexpr std::array<std::pair<PlaylistFormat, const char*>, 5> kOutputs{{
    {PlaylistFormat::M3u8, "out/x.m3u8"},
    {PlaylistFormat::M3u, "out/x.m3u"},
    {PlaylistFormat::Xspf, "out/x.xspf"},
    {PlaylistFormat::Pls, "out/x.pls"},
    {PlaylistFormat::Wpl, "out/x.wpl"},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto [from, inputName] = kInputs[data[0] % kInputs.size()];
    const auto [to, outputName] = kOutputs[(data[0] / kInputs.size()) % kOutputs.size()];
    const std::size_t blockSize = data[1] & 1 ? 128 : 1 + data[1] % 64;
    const std::string input(reinterpret_cast<const char*>(data + 2), size - 2);

    fuzzing::MemoryFileCalls calls;
    calls.files[inputName] = input;
    CountingObserver observer;
    RunParameters run{.InputPath = inputName, .OutputPath = outputName};
    run.InputFormat = from;
    run.OutputFormat = to;
    const RunResult result = ConversionRun(run, observer, {&calls, blockSize});
    if (calls.files[inputName] != input) std::abort();
    if (NotAPlaylist(result)) {
        if (calls.files.count(outputName) != 0) std::abort();
        return 0;
    }
    const std::string written = calls.files[outputName];
    if ((to == PlaylistFormat::Xspf || to == PlaylistFormat::Wpl) && !WellFormed(written))
        std::abort();

    // Read back by the same readers: as many tracks.
    CountingObserver again;
    RunParameters back{.InputPath = outputName, .OutputPath = "back.m3u8"};
    back.InputFormat = to;
    back.OutputFormat = PlaylistFormat::M3u8;
    const RunResult readBack = ConversionRun(back, again, {&calls, blockSize});
    if (!readBack.Succeeded() || again.tracks != observer.tracks) std::abort();
    return 0;
}
