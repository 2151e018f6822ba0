#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/entries/entry_rewrite.h"
#include "convert/entries/entry_rules.h"
#include "convert/entries/track_info.h"
#include "convert/files/line_reader.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/track_sink.h"
#include "convert/text/text_scan.h"

namespace tamvero {

// A buffer that grew for one very long line gives its memory back.
inline void ReleaseGrown(std::string& buffer) {
    constexpr std::size_t kKeep = 1 << 20;
    if (buffer.capacity() > kKeep) std::string().swap(buffer);
}

// True for a line without a byte-order mark that reads like UTF-16: a NUL in every other byte.
inline bool LooksLikeUtf16(std::string_view line) {
    if (line.size() < 4) return false;
    bool even = true, odd = true;
    for (std::size_t at = 0; at < line.size(); ++at) (at % 2 ? odd : even) &= line[at] == '\0';
    return even != odd;
}

// A line without the spaces and tabs that begin it.
inline std::string_view WithoutIndent(std::string_view line) {
    if (line.empty() || (line.front() != ' ' && line.front() != '\t')) return line;
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// The reader of M3U and M3U8: each line, sorted by the entry rules (a line is a comment or an
// entry once the prefix is cut), goes to the sink, an entry with what its "#EXTINF:" line told
// of it. A template, not a TrackSink, so that the sink's steps are inlined into the loop, the
// hot path (a call per line costs it a tenth more instructions, callgrind). The sink has
//   void Comment(const InputLine&, bool plain, std::uint64_t line);  // plain: scanned as such
//   void Entry(const InputLine&, const std::optional<TextScan>&, std::uint64_t line,
//              const TrackInfo&);
// The fault of an HLS playlist, where its first such tag stands.
template <class Sink>
std::optional<DocumentFault> ReadM3u(LineReader& input, const EntryRules& rules, bool wantInfo,
                                     Sink& sink, RunFindings& findings) {
    std::string line, decoded, info;
    TrackInfo track;
    while (!input.AtEnd()) {
        ReleaseGrown(line);
        std::optional<TextScan> known;
        std::string_view read = input.ReadFullLineView(line, known);
        const std::uint64_t lineNumber = input.LinesRead();
        if (lineNumber == 1 && !input.HadByteOrderMark() && LooksLikeUtf16(read))
            findings.Note(FindingKind::LooksLikeUtf16, lineNumber);
        // No name holds a NUL: players read the line up to it. A plain line holds none.
        if (!(known && known->Plain)) {
            if (const std::size_t nul = read.find('\0'); nul != std::string_view::npos) {
                read = read.substr(0, nul);
                known.reset();
                findings.Note(FindingKind::NulEndedLines, lineNumber, read);
            }
        }
        const InputLine sorted = ClassifyLine(read, rules, decoded);
        if (sorted.CutAtMark) findings.Note(FindingKind::EndOfTextEntries, lineNumber, read);
        if (!sorted.Entry) {
            const std::string_view tag = WithoutIndent(read);
            // Told apart from #EXTINF and the other tags at its fifth byte.
            if (tag.size() > 4 && tag[4] == '-' && IsHlsTag(tag))
                return DocumentFault{.Line = lineNumber, .Code = DocumentFaultCode::HlsStream};
            if (wantInfo) {
                if (std::optional<TrackInfo> extinf = ParseExtinf(tag)) {
                    info.assign(extinf->Title);
                    track = {.Title = info, .DurationMs = extinf->DurationMs};
                }
            }
            sink.Comment(sorted, known.has_value(), lineNumber);
            continue;
        }
        sink.Entry(sorted, known, lineNumber, track);
        track = {};
    }
    return std::nullopt;
}

}  // namespace tamvero
