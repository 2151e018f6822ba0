// ConversionRun end to end on arbitrary input and prefix: an XML parser reads the document and
// gets every entry back exactly, and the side copy keeps every line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "convert/entries/track_info.h"
#include "convert/run/conversion_run.h"
#include "convert/text/text_encoding.h"
#include "line_model.h"
#include "memory_file_calls.h"
#include "wpl_document.h"

using namespace tamvero;

namespace {

struct CountingObserver : RunObserver {
    void SideCopyNamed(const std::string&) override { ++named; }
    void TrackConverted(std::int32_t count) override {
        if (count != tracks + 1) std::abort();
        tracks = count;
    }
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

// The UTF-8 bytes of one code point.
void Append(std::string& out, std::uint32_t c) {
    char bytes[4];
    out.append(bytes, EncodeUtf8(c, bytes));
}

// What a reader must get back for an entry: the text as UTF-8 (Windows-1252 where it is not),
// each character XML 1.0 cannot hold as U+FFFD. Decoded here on its own, code point by code
// point, not with the run's transforms.
std::string ExpectedSource(std::string_view text) {
    std::string utf8 = IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
    std::string expected;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                       (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
        if (allowed)
            expected.append(utf8, i, length);
        else
            Append(expected, 0xFFFD);
        i += length;
    }
    return expected;
}

// The prefix as a line in Windows-1252 would hold it, found byte by byte through the forward
// table alone; empty when it is ASCII, not UTF-8, or holds a character the code page lacks.
std::string WindowsForm(const std::string& prefix) {
    if (!IsValidUtf8(prefix) || AsciiPrefixLength(prefix) == prefix.size()) return {};
    std::string form, rest = prefix;
    while (!rest.empty()) {
        bool found = false;
        for (int byte = 0; byte < 256 && !found; ++byte) {
            const std::string utf8 = Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
            if (rest.compare(0, utf8.size(), utf8) == 0) {
                form += static_cast<char>(byte);
                rest.erase(0, utf8.size());
                found = true;
            }
        }
        if (!found) return {};
    }
    return form;
}

// A scheme and "//": an entry that no option changes.
bool LooksLikeUrl(std::string_view text) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::size_t at = 0;
    while (
        at < text.size() &&
        (letter(text[at]) || (at > 0 && ((text[at] >= '0' && text[at] <= '9') || text[at] == '+' ||
                                         text[at] == '.' || text[at] == '-'))))
        ++at;
    return at >= 2 && text.substr(at, 3) == "://";
}

// The line's text without the prefix where it began with it, as a player reads it.
std::string_view AsRead(std::string_view line, const std::string& prefix,
                        const std::string& windowsPrefix) {
    // A player reads the line up to its first NUL.
    std::string_view text = line.substr(0, line.find('\0'));
    if (!LooksLikeUrl(text)) {
        if (!prefix.empty() && text.substr(0, prefix.size()) == prefix)
            text.remove_prefix(prefix.size());
        else if (!windowsPrefix.empty() && !IsValidUtf8(text) &&
                 text.substr(0, windowsPrefix.size()) == windowsPrefix)
            text.remove_prefix(windowsPrefix.size());
    }
    return text;
}

// A comment's first byte other than space and tab is "#".
bool IsCommentOrEmpty(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return text.empty() || (first != std::string_view::npos && text[first] == '#');
}

// A line that is no entry and one of the tags of HLS, anywhere.
bool IsHlsStream(const std::string& input, const std::string& prefix) {
    fuzzing::LineModel lines(input, true);
    const std::string windowsPrefix = WindowsForm(prefix);
    while (!lines.AtEnd()) {
        const std::string line = lines.Read(std::string::npos);
        std::string_view read = std::string_view(line).substr(0, line.find('\0'));
        if (!IsCommentOrEmpty(AsRead(line, prefix, windowsPrefix))) continue;
        read.remove_prefix(std::min(read.size(), read.find_first_not_of(" \t")));
        if (IsHlsTag(read)) return true;
    }
    return false;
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
    const RunResult result = ConversionRun({"in.m3u8", "out/Mix & <Match>.wpl", prefix, true},
                                           observer, {&calls, blockSize});
    if (IsHlsStream(input, prefix)) {
        // Refused, and nothing written.
        if (result.Succeeded() || result.Failures.size() != 1 ||
            result.Failures[0].Fault != DocumentFaultCode::HlsStream || calls.files.size() != 1)
            std::abort();
        return 0;
    }
    if (!result.Succeeded()) std::abort();

    const std::string& document = calls.files["out/Mix & <Match>.wpl"];
    // A real XML parser reads it, and finds each entry exactly.
    test::ReadDocument read = test::ReadWplDocument(document);
    if (!read.problem.empty()) std::abort();
    if (read.title != "Mix & <Match>") std::abort();
    if (read.sources.size() != static_cast<std::size_t>(observer.tracks)) std::abort();
    fuzzing::LineModel entries(input, true);
    const std::string windowsPrefix = WindowsForm(prefix);
    std::size_t next = 0;
    while (!entries.AtEnd()) {
        const std::string line = entries.Read(std::string::npos);
        std::string_view text = AsRead(line, prefix, windowsPrefix);
        // The prefix alone names its folder.
        if (text.empty() && !IsCommentOrEmpty(std::string_view(line).substr(0, line.find('\0'))))
            text = prefix.back() == '/' || prefix.back() == '\\' ? "./" : ".";
        if (IsCommentOrEmpty(text)) continue;
        if (next >= read.sources.size() || read.sources[next++] != ExpectedSource(text))
            std::abort();
    }
    if (next != read.sources.size()) std::abort();
    if (Lines(document).size() != 3 + read.sources.size()) std::abort();

    // One side-copy line per input line.
    fuzzing::LineModel model(input, true);
    std::size_t inputLines = 0;
    for (; !model.AtEnd(); ++inputLines) model.Read(std::string::npos);
    if (observer.named != 1 || Lines(calls.files["out/Mix & <Match>.m3u"]).size() != inputLines)
        std::abort();
    if (calls.files["in.m3u8"] != input) std::abort();
    return 0;
}
