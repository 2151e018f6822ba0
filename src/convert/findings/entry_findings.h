#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "convert/entries/entry_rewrite.h"
#include "convert/entries/track_line.h"
#include "convert/findings/run_findings.h"

namespace tamvero {

// What each entry tells of the playlist, noted in the run's findings.

// Where an entry ends as players read it: at a NUL, or at byte 26, where the readers of an M3U
// or PLS output end the text and lose the entries after it. The finding of the end, and the
// text cut there; nothing for a text that holds neither.
inline std::optional<FindingKind> CutAtEntryEnd(std::string_view& text) {
    const std::size_t nul = text.find('\0'), mark = text.find(kEndOfText);
    if (nul == mark) return std::nullopt;  // both npos
    text = text.substr(0, std::min(nul, mark));
    return nul < mark ? FindingKind::NulEndedLines : FindingKind::EndOfTextEntries;
}

// A finding of an entry, whose line is asked for only the first time: an XML reader's costs a
// pass over the document so far.
inline void Note(RunFindings& findings, FindingKind kind, const TrackLine& line,
                 std::string_view entry) {
    findings.Note(kind, findings[kind].Count == 0 ? line.Number() : 0, entry);
}

// What an entry, `written` as it is for the target, tells of the playlist by its paths. A blank
// entry names no path: it is told as blank alone.
inline void NoteEntry(const InputLine& input, std::string_view written, const EntryRules& rules,
                      const TrackLine& line, RunFindings& findings) {
    if (IsBlank(input.Text) && !input.PrefixAlone) {
        Note(findings, FindingKind::BlankEntries, line, input.AsWritten);
        return;
    }
    if (input.FileUri && !input.Decoded)
        Note(findings, FindingKind::FileUris, line, input.AsWritten);
    if (input.Decoded) Note(findings, FindingKind::DecodedUris, line, input.AsWritten);
    if (!rules.Prefix.empty() && !input.PrefixRemoved && !input.Url)
        Note(findings, FindingKind::UnprefixedEntries, line, input.AsWritten);
    if (rules.Prefix.empty() && !input.Url && IsAbsoluteEntry(written))
        Note(findings, FindingKind::AbsoluteEntries, line, input.AsWritten);
    // An entry made relative by the prefix names its file from where the prefix led, not from
    // the playlist's folder: that is what the user asked for; one made relative from an
    // absolute one names it from the output's.
    if (!rules.Rebase && rules.OtherFolder && !input.Url && !input.PrefixRemoved &&
        !IsAbsoluteEntry(written) && !IsAbsoluteEntry(input.Text))
        Note(findings, FindingKind::RelativeElsewhere, line, input.AsWritten);
}

// What the prefix left of an entry: an absolute one, by a prefix without its final separator or
// a doubled one in the entry; or nothing at all.
inline void NotePrefixLeft(const InputLine& input, const EntryRules& rules, const TrackLine& line,
                           RunFindings& findings) {
    if (input.PrefixRemoved && !input.Text.empty() &&
        (input.Text.front() == '/' || input.Text.front() == '\\'))
        Note(findings,
             EndsWithSeparator(rules.Prefix) ? FindingKind::SeparatorAfterPrefix
                                             : FindingKind::SeparatorFirst,
             line, input.AsWritten);
    if (input.PrefixAlone) Note(findings, FindingKind::PrefixAlone, line, input.AsWritten);
}

}  // namespace tamvero
