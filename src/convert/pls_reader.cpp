/*
 * Reads a PLS playlist into a TrackSink. After a "[playlist]" line, which only blank or comment
 * lines may precede, File, Title and Length keys with a number suffix are gathered into one entry
 * per number, and each entry that has a File becomes a track. When PlsInOrder finds that the
 * numbers never go down, entries are streamed and flushed as the number changes. Otherwise they
 * are held in a map by number and flushed in ascending order at the end. Finish then counts
 * repeated and missing numbers into the findings.
 */
#include "pls_reader.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "entry_paths.h"

namespace tamvero {

namespace {

enum class KeyKind { None, File, Title, Length };

struct PlsLine {
    KeyKind Kind = KeyKind::None;
    std::uint64_t Number = 0;
    std::string_view Value;
};

// Strips spaces and tabs at both ends, so " File1 " gives "File1"; text that is all blank gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "File12=..." and its like; any other line has no kind.
PlsLine ParseLine(std::string_view line) {
    // The value is everything after the first '=', untrimmed: "File1= a.mp3" keeps the leading
    // space.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view key = Trimmed(line.substr(0, equals));
    PlsLine parsed{.Value = line.substr(equals + 1)};
    std::string_view digits;
    for (const auto& [name, kind] : {std::pair{std::string_view("file"), KeyKind::File},
                                     std::pair{std::string_view("title"), KeyKind::Title},
                                     std::pair{std::string_view("length"), KeyKind::Length}}) {
        // The key must be longer than the name, so a bare "File=x" has no number and no kind;
        // "NumberOfEntries" and "Version" match no name and are skipped.
        if (key.size() > name.size() && StartsWithNoCase(key, name)) {
            parsed.Kind = kind;
            digits = key.substr(name.size());
            break;
        }
    }
    // At most 18 digits, whose largest value is below 10^18 and fits the uint64_t. from_chars must
    // then consume every digit, so "File1a" or "File-1" is refused while "File12" gives 12.
    if (parsed.Kind == KeyKind::None || digits.size() > 18) return {};
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), parsed.Number);
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    return parsed;
}

bool IsSectionStart(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    // Exactly ten characters after trimming, so "[playlist]x" is not a section start.
    return trimmed.size() == 10 && StartsWithNoCase(trimmed, "[playlist]");
}

bool IsBlankOrComment(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    return trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#';
}

// One entry as its keys come in.
struct PendingEntry {
    std::uint64_t Number = 0;
    std::uint64_t Line = 0;  // of its File key, or its first
    std::string File, Title;
    bool HasFile = false, HasTitle = false;
    std::int64_t DurationMs = -1;
    bool HasLength = false;

    // Takes the key; false when it already has one of that kind.
    bool Take(const PlsLine& key, std::uint64_t line) {
        switch (key.Kind) {
            case KeyKind::File:
                if (HasFile) return false;
                HasFile = true;
                File.assign(key.Value);
                Line = line;
                break;
            case KeyKind::Title:
                if (HasTitle) return false;
                HasTitle = true;
                Title.assign(key.Value);
                break;
            case KeyKind::Length:
                if (HasLength) return false;
                HasLength = true;
                DurationMs = SecondsAsMs(key.Value);
                break;
            case KeyKind::None:
                break;
        }
        if (Line == 0) Line = line;
        return true;
    }
};

class PlsReader {
  public:
    PlsReader(TrackSink& sink, RunFindings& findings) : sink_(sink), findings_(findings) {}

    // A key for an entry of its number: a new one when there is none, or when the last of that
    // number has that key already.
    void Streamed(const PlsLine& key, std::uint64_t line) {
        // Example: File3, Title3, File3 gives two entries numbered 3, because the second File3 is
        // refused by the first entry and starts another one.
        if (!current_ || current_->Number != key.Number) {
            Flush();
            current_.emplace();
            current_->Number = key.Number;
        }
        // A refused key closes the current entry and opens a new one with the same number. Flush
        // then counts that new entry as a repeated number.
        if (!current_->Take(key, line)) {
            Flush();
            current_.emplace();
            current_->Number = key.Number;
            current_->Take(key, line);
        }
    }

    // The key joins the first held entry of its number that lacks that kind. With File2, File2,
    // Title2, the title goes to the first entry.
    void Held(const PlsLine& key, std::uint64_t line) {
        std::vector<PendingEntry>& entries = held_[key.Number];
        for (PendingEntry& entry : entries)
            if (entry.Take(key, line)) return;
        entries.emplace_back().Number = key.Number;
        entries.back().Take(key, line);
    }

    void Finish() {
        Flush();
        // The map yields numbers in ascending order, and entries that share a number come out in
        // the order they were created.
        for (auto& [number, entries] : held_)
            for (PendingEntry& entry : entries) {
                current_ = std::move(entry);
                Flush();
            }
        // Numbers that no entry has, from 1 to the highest.
        if (highest_ > numbers_) findings_.MissingPlsNumbers = highest_ - numbers_;
    }

  private:
    // An entry without a File key, such as a Title alone, is dropped uncounted. A number equal to
    // the previous flushed one counts as a repeat, and only the first repeat's line is kept.
    // Example: numbers 1, 2 and 5 give numbers_ 3 and highest_ 5, so 2 are missing.
    void Flush() {
        if (!current_) return;
        PendingEntry entry = std::move(*current_);
        current_.reset();
        if (!entry.HasFile) return;
        if (numbered_ && entry.Number == lastNumber_) {
            if (findings_.RepeatedPlsNumbers++ == 0)
                findings_.FirstRepeatedPlsNumberLine = entry.Line;
        } else {
            ++numbers_;
        }
        numbered_ = true;
        lastNumber_ = entry.Number;
        highest_ = std::max(highest_, entry.Number);
        sink_.Track(entry.File,
                    {.Title = entry.Title, .DurationMs = entry.HasLength ? entry.DurationMs : -1},
                    KnownLine(entry.Line));
    }

    TrackSink& sink_;
    RunFindings& findings_;
    std::optional<PendingEntry> current_;
    std::map<std::uint64_t, std::vector<PendingEntry>> held_;
    bool numbered_ = false;
    std::uint64_t lastNumber_ = 0, highest_ = 0, numbers_ = 0;
};

}  // namespace

// Scans every key line, including any before the section header. Equal numbers are allowed, and an
// input with no keys counts as in order.
bool PlsInOrder(LineReader& input) {
    std::string storage;
    std::optional<TextScan> scan;
    std::uint64_t number = 0;
    while (!input.AtEnd()) {
        const PlsLine key = ParseLine(input.ReadFullLineView(storage, scan));
        if (key.Kind == KeyKind::None) continue;
        if (key.Number < number) return false;
        number = key.Number;
    }
    return true;
}

std::optional<DocumentFault> ReadPlsPlaylist(LineReader& input, bool inOrder, TrackSink& sink,
                                             RunFindings& findings) {
    PlsReader reader(sink, findings);
    std::string storage;
    std::optional<TextScan> scan;
    bool inSection = false;
    while (!input.AtEnd()) {
        const std::string_view line = input.ReadFullLineView(storage, scan);
        const std::uint64_t number = input.LinesRead();
        // Before the header, the first line that is neither blank nor a comment must be
        // "[playlist]", or the document is refused at that line.
        if (!inSection) {
            if (IsBlankOrComment(line)) continue;
            if (!IsSectionStart(line))
                return DocumentFault{.Line = number,
                                     .Reason =
                                         "not a PLS playlist: it does not begin with "
                                         "[playlist]"};
            inSection = true;
            continue;
        }
        const PlsLine key = ParseLine(line);
        if (key.Kind == KeyKind::None) continue;
        if (inOrder)
            reader.Streamed(key, number);
        else
            reader.Held(key, number);
    }
    // A read failure is left to the reader to report. Finish is not called, so any entry still
    // pending or held is never written.
    if (input.Failure()) return std::nullopt;
    if (!inSection)
        return DocumentFault{.Line = 1,
                             .Reason = "not a PLS playlist: it does not begin with [playlist]"};
    reader.Finish();
    return std::nullopt;
}

}  // namespace tamvero
