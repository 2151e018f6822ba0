// ConversionRun end to end on arbitrary input and prefix: the document is well-formed UTF-8
// with its fixed lines in place and clean src values, and the side copy keeps every line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "conversion_run.h"
#include "line_model.h"
#include "memory_file_calls.h"
#include "text_encoding.h"

using namespace tamvero;

namespace {

struct CountingObserver : RunObserver {
    void SideCopyNamed(const std::string&) override { ++named; }
    void TrackConverted(std::int32_t count) override {
        if (count != tracks + 1) std::abort();
        tracks = count;
    }
    void FileFailed(const FileFailure&) override { std::abort(); }
    void OutputNotWritten(const UnwrittenOutput&) override { std::abort(); }
    int named = 0;
    std::int32_t tracks = 0;
};

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) std::abort();  // every line ends with CR LF
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

// No raw quote or "<", and every "&" begins one of the five entities.
void CheckAttributeText(std::string_view value) {
    static const std::string_view kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"' || value[i] == '<' || value[i] == '\r' || value[i] == '\n')
            std::abort();
        if (value[i] != '&') continue;
        bool entity = false;
        for (auto e : kEntities) entity |= value.substr(i, e.size()) == e;
        if (!entity) std::abort();
    }
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t prefixLength = std::min<std::size_t>(data[0] % 16, size - 2);
    const std::size_t blockSize = data[1] & 1 ? 128 : 1 + data[1] % 64;
    const std::string prefix(reinterpret_cast<const char*>(data + 2), prefixLength);
    const std::string input(reinterpret_cast<const char*>(data + 2 + prefixLength),
                            size - 2 - prefixLength);

    fuzzing::MemoryFileCalls calls;
    calls.files["in.m3u8"] = input;
    CountingObserver observer;
    ConversionRun({"in.m3u8", "out/Mix & <Match>.wpl", prefix, true}, observer,
                  {&calls, blockSize});

    const std::string& document = calls.files["out/Mix & <Match>.wpl"];
    if (!IsValidUtf8(document)) std::abort();
    auto lines = Lines(document);
    if (lines.size() != 3 + static_cast<std::size_t>(observer.tracks)) std::abort();
    if (lines.front() != "<?wpl version=\"1.0\" encoding=\"utf-8\"?>") std::abort();
    if (lines[1] != "<smil><head><title>Mix &amp; &lt;Match&gt;</title></head><body><seq>")
        std::abort();
    if (lines.back() != "</seq></body></smil>") std::abort();
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        std::string_view entry = lines[i];
        if (!StartsWith(entry, "<media src=\"") || !EndsWith(entry, "\"/>")) std::abort();
        entry.remove_prefix(12);
        entry.remove_suffix(3);
        if (entry.empty()) std::abort();
        CheckAttributeText(entry);
    }

    // One side-copy line per input line.
    fuzzing::LineModel model(input, true);
    std::size_t inputLines = 0;
    for (; !model.AtEnd(); ++inputLines) model.Read(std::string::npos);
    if (observer.named != 1 || Lines(calls.files["out/Mix & <Match>.m3u"]).size() != inputLines)
        std::abort();
    if (calls.files["in.m3u8"] != input) std::abort();
    return 0;
}
