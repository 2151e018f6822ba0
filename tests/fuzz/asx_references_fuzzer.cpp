// The [Reference] reader against a model of its rules applied to the whole file at once, with
// the document's first bytes of any length, as the XML reader hands them on, and arbitrary short
// reads after them: the same entries on the same lines, in the same order, and the same findings.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "convert/files/line_reader.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/asx_references.h"
#include "memory_file_calls.h"

using namespace tamvero;

namespace {

using Entries = std::vector<std::pair<std::string, std::uint64_t>>;

// What the model expects from a whole-file read: the entries with their line numbers, how many
// lines a NUL cut short and the first of them, and the bytes after the end-of-text mark with the
// line it fell on. Zero stands for none.
struct Read {
    Entries entries;
    std::uint64_t nulLines = 0, firstNulLine = 0;
    std::uint64_t bytesAfterEnd = 0, endLine = 0;
};

// Writes a code point as one to four UTF-8 bytes. For example, U+00E9 gives 0xC0|3 and 0x80|0x29,
// that is, 0xC3 0xA9. Callers pass no surrogates, since those become U+FFFD first.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text up to byte 26 as UTF-8, and whether the mark ended it with the file's bytes after it.
struct Text {
    std::string utf8;
    bool ended = false;
    std::uint64_t after = 0;
};

// Byte order mark FF FE means little-endian UTF-16 and FE FF means big-endian. The UTF-8 mark is
// dropped. With no mark, the two first bytes may still mean UTF-16 when exactly one of them is
// NUL.
Text Decoded(std::string_view file) {
    Text text;
    bool big = false, utf16 = false;
    if (file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF")) {
        utf16 = true;
        big = file[0] == '\xFE';
        file.remove_prefix(2);
    } else if (file.starts_with("\xEF\xBB\xBF")) {
        file.remove_prefix(3);
    } else if (file.size() >= 2 && (file[0] == '\0') != (file[1] == '\0')) {
        const char other = file[0] == '\0' ? file[1] : file[0];
        utf16 = other == '[' || other == ' ' || other == '\t' || other == '\r' || other == '\n';
        big = file[0] == '\0';
    }
    if (!utf16) {
        const std::size_t mark = file.find('\x1a');
        text.utf8 = file.substr(0, mark);
        text.ended = mark != std::string_view::npos;
        // Bytes after the 0x1A. For "ab\x1Acd", size 5 and mark at 2 leave 2.
        if (text.ended) text.after = file.size() - mark - 1;
        return text;
    }
    std::vector<std::uint32_t> units;
    std::size_t at = 0;
    for (; at + 1 < file.size(); at += 2) {
        const unsigned a = static_cast<unsigned char>(file[at]),
                       b = static_cast<unsigned char>(file[at + 1]);
        const std::uint32_t unit = big ? (a << 8 | b) : (b << 8 | a);
        if (unit == 0x1A) {
            text.ended = true;
            // Counted from the end of this unit, within the file after any byte order mark.
            text.after = file.size() - at - 2;
            break;
        }
        units.push_back(unit);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t u = units[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. Either half alone becomes U+FFFD.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendUtf8(text.utf8, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(text.utf8, high || low ? 0xFFFD : u);
        }
    }
    // Half a unit at the end of the file.
    if (!text.ended && at < file.size()) AppendUtf8(text.utf8, 0xFFFD);
    return text;
}

// Empty or all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t\r\n") {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A line end as the file's last character leaves an empty last line, so line numbers count from
// the start of the decoded text.
Read Model(std::string_view file) {
    const Text text = Decoded(file);
    // CR LF, LF and CR alone each end a line.
    std::vector<std::string_view> lines;
    const std::string_view all = text.utf8;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (all[at] != '\r' && all[at] != '\n') continue;
        lines.push_back(all.substr(begin, at - begin));
        if (all[at] == '\r' && at + 1 < all.size() && all[at + 1] == '\n') ++at;
        begin = at + 1;
    }
    lines.push_back(all.substr(begin));

    Read read;
    struct Held {
        std::uint64_t number;
        std::string entry;
        std::uint64_t line;
    };
    std::vector<Held> held;
    bool header = false, listEnded = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::uint64_t line = i + 1;
        // Only the text before a line's first NUL is read as content.
        const std::string_view content = lines[i].substr(0, lines[i].find('\0'));
        // The first line starting with '[' (after spaces and tabs) opens the list. The next one
        // ends it before anything on that line is counted, NULs included.
        if (Trimmed(content, " \t").starts_with('[')) {
            if (header) {
                listEnded = true;
                break;
            }
            header = true;
        }
        if (content.size() < lines[i].size() && read.nulLines++ == 0) read.firstNulLine = line;
        const std::string_view trimmed = Trimmed(content);
        const std::size_t equals = trimmed.find('=');
        if (trimmed.starts_with('[') || equals == std::string_view::npos) continue;
        const std::string_view key = Trimmed(trimmed.substr(0, equals));
        const std::string_view entry = Trimmed(trimmed.substr(equals + 1));
        // "Ref" and 1 to 19 digits, which an unsigned 64-bit number always holds. A key or entry
        // that is empty once trimmed is skipped.
        if (key.size() < 4 || key.size() > 22 || entry.empty()) continue;
        // Or-ing 0x20 matches "ref" in any case.
        if ((key[0] | 0x20) != 'r' || (key[1] | 0x20) != 'e' || (key[2] | 0x20) != 'f') continue;
        std::uint64_t number = 0;
        bool digits = true;
        for (const char c : key.substr(3)) {
            digits = digits && c >= '0' && c <= '9';
            // The number is built even past a non-digit; such keys are dropped below.
            number = number * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (digits) held.push_back({number, std::string(entry), line});
    }
    // Stable, so among equal numbers the file's order stays. The loop below keeps the first of
    // each: Ref2=b, Ref1=a, Ref2=c gives a then b.
    std::stable_sort(held.begin(), held.end(),
                     [](const Held& a, const Held& b) { return a.number < b.number; });
    for (std::size_t i = 0; i < held.size(); ++i)
        if (i == 0 || held[i - 1].number != held[i].number)
            read.entries.emplace_back(held[i].entry, held[i].line);
    // Reported only when the mark came before the list ended and bytes follow it, on the count of
    // lines decoded before the mark.
    if (text.ended && !listEnded && text.after > 0) {
        read.bytesAfterEnd = text.after;
        read.endLine = lines.size();
    }
    return read;
}

// A [Reference] list has no title, so one aborts. Each track's entry and line number is recorded
// for comparison with the model.
struct RecordingSink : TrackSink {
    void PlaylistTitle(std::string_view) override { std::abort(); }
    void Track(std::string_view entry, const TrackInfo&, const TrackLine& line) override {
        entries.emplace_back(std::string(entry), line.Number());
    }
    Entries entries;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Two bytes steer the reading: how many bytes come first, and the reads after them.
    const std::size_t startSize = 24 + data[0];
    const std::size_t readLimit = 1 + data[1] % 64;
    const std::string file(reinterpret_cast<const char*>(data + 2), size - 2);

    fuzzing::MemoryFileCalls calls;
    calls.files["in"] = file;
    calls.readLimit = readLimit;
    LineReader input(calls);
    input.OpenForReading("in");
    // Capped at the file's size, so a short file is handed over whole.
    std::string start(std::min(startSize, file.size()), '\0');
    for (std::size_t filled = 0; filled < start.size();)
        filled += input.ReadBytesInto(start.data() + filled, start.size() - filled);
    // Only inputs that open as a reference list are checked.
    if (!BeginsReferences(start)) return 0;

    RecordingSink sink;
    RunFindings findings;
    // A true result from ReadAsxReferences, or a failed reader, aborts.
    if (ReadAsxReferences(start, input, sink, findings) || input.Failure()) std::abort();
    const Read model = Model(file);
    if (sink.entries != model.entries) std::abort();
    // With no NUL lines, both Count and FirstLine must be zero, as the model leaves them.
    const Finding& nul = findings[FindingKind::NulEndedLines];
    if (nul.Count != model.nulLines || nul.FirstLine != model.firstNulLine) std::abort();
    const Finding& end = findings[FindingKind::EndOfText];
    if (end.Count != model.bytesAfterEnd || end.FirstLine != model.endLine) std::abort();
    return 0;
}
