#include "convert/findings/run_findings.h"

namespace tamvero {

namespace {

// The entry cut to what is kept, not within a UTF-8 character. A character is at most four
// bytes, so no more than three go back: text in another encoding is cut at most that short.
std::string_view Kept(std::string_view entry) {
    if (entry.size() <= kFirstEntryKept) return entry;
    std::size_t size = kFirstEntryKept;
    while (size > kFirstEntryKept - 3 && (static_cast<unsigned char>(entry[size]) & 0xC0) == 0x80)
        --size;
    return entry.substr(0, size);
}

}  // namespace

RunFindings::RunFindings() {
    for (std::size_t kind = 0; kind < kFindingKinds; ++kind)
        found_[kind].Kind = static_cast<FindingKind>(kind);
}

void RunFindings::NoteFirst(Finding& found, std::uint64_t line, std::string_view entry) {
    found.FirstLine = line;
    found.FirstEntry.assign(Kept(entry));
}

void RunFindings::Set(FindingKind kind, std::uint64_t count, std::uint64_t firstLine,
                      std::string_view firstEntry) {
    Finding& found = found_[static_cast<std::size_t>(kind)];
    found.Count = count;
    found.FirstLine = firstLine;
    found.FirstEntry.assign(Kept(firstEntry));
}

void RunFindings::NoteCandidates(FindingKind kind, std::uint64_t line, std::string_view entry,
                                 std::string_view first, std::string_view second) {
    Finding& found = found_[static_cast<std::size_t>(kind)];
    if (found.Count++ > 0) return;
    NoteFirst(found, line, entry);
    found.FirstCandidate.assign(first);
    found.SecondCandidate.assign(second);
}

std::vector<FindingKind> FoundKinds(const RunFindings& found, bool sideCopyWritten) {
    std::vector<FindingKind> kinds;
    for (std::size_t at = 0; at < kFindingKinds; ++at) {
        const auto kind = static_cast<FindingKind>(at);
        if (found[kind].Count == 0) continue;
        if (kind == FindingKind::LossyCopyLines && !sideCopyWritten) continue;
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace tamvero
