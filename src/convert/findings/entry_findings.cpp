#include "convert/findings/entry_findings.h"

namespace tamvero {

void NoteEntry(const InputLine& input, std::string_view written, const EntryRules& rules,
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

}  // namespace tamvero
