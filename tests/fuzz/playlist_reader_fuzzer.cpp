// A reader on arbitrary bytes, into every written format: the XML reader (WPL, ZPL, XSPF, and
// ASX with its fold of names and its [Reference] form) when built with TAMVERO_FUZZ_XML, else
// the PLS reader. A run either fails as "not a playlist" and writes nothing, or writes a
// document that is read back, by the same readers, as the same number of tracks, unless a piece
// of it is longer than the readers take; XML it writes is well-formed. The XML reader's input
// holds repeat codes, which reach its 1 MiB feeds and 4 MiB limits from a few bytes.
#include <expat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

// A document written with a piece longer than the readers take, which is read back only to
// it: their limits bound their memory, far past any playlist's entry.
bool PastTheLimits(const RunResult& result) {
    if (result.Failures.size() != 1) return false;
    const FileFailure& failure = result.Failures[0];
    switch (failure.Fault) {
        case DocumentFaultCode::TextTooLong:
        case DocumentFaultCode::StartTagTooLong:
            return true;
        default:
            return failure.Kind == FailureKind::LineTooLong;
    }
}

#ifdef TAMVERO_FUZZ_XML
// The document the fuzzer's bytes stand for: "\x1B", a count in three bytes (the highest
// first), a length in one and that many bytes stand for those bytes repeated count times, so
// that a document of many MiB is a few bytes of the corpus; it stops growing at kLargest. Every
// other byte stands for itself, and so does a code cut short.
constexpr std::size_t kLargest = std::size_t{8} << 20;

std::string Expanded(std::string_view bytes) {
    std::string document;
    while (!bytes.empty() && document.size() < kLargest) {
        const std::size_t code = std::min(bytes.find('\x1B'), bytes.size());
        document.append(bytes.substr(0, code));
        bytes.remove_prefix(code);
        const auto byte = [&](std::size_t at) -> std::size_t {
            return static_cast<unsigned char>(bytes[at]);
        };
        if (bytes.size() < 5 || bytes.size() < 5 + byte(4)) {
            document.append(bytes);
            break;
        }
        const std::size_t count = byte(1) << 16 | byte(2) << 8 | byte(3);
        const std::string_view repeated = bytes.substr(5, byte(4));
        bytes.remove_prefix(5 + repeated.size());
        // Copied in doubling runs of what is there already, in room set aside for them all.
        const std::size_t start = document.size();
        const std::size_t wanted = std::min(count * repeated.size(), kLargest - start);
        document.reserve(start + wanted);
        document.append(repeated.substr(0, wanted));
        while (document.size() - start < wanted)
            document.append(document.data() + start,
                            std::min(document.size() - start, start + wanted - document.size()));
    }
    document.resize(std::min(document.size(), kLargest));
    return document;
}

constexpr std::array<std::pair<PlaylistFormat, const char*>, 4> kInputs{{
    {PlaylistFormat::Wpl, "in.wpl"},
    {PlaylistFormat::Zpl, "in.zpl"},
    {PlaylistFormat::Xspf, "in.xspf"},
    {PlaylistFormat::Asx, "in.asx"},
}};
#else
std::string Expanded(std::string_view bytes) { return std::string(bytes); }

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
    const std::string input = Expanded({reinterpret_cast<const char*>(data + 2), size - 2});
    // Blocks of a thousandth of a document of many MiB at least: one of a few bytes would take
    // millions of calls, and a run seconds.
    const std::size_t blockSize =
        std::max<std::size_t>(data[1] & 1 ? 128 : 1 + data[1] % 64, input.size() >> 10);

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
    if (PastTheLimits(readBack)) return 0;
    if (!readBack.Succeeded() || again.tracks != observer.tracks) std::abort();
    return 0;
}
