#include "convert/formats/pls_reader.h"

#include <map>
#include <string>
#include <vector>

#include "convert/text/ascii.h"
#include "convert/text/text_scan.h"

namespace tamvero {

namespace {

enum class KeyKind { None, File, Title, Length };

struct PlsLine {
    KeyKind Kind = KeyKind::None;
    std::uint64_t Number = 0;
    std::string_view Value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "File12=..." and its like, blanks allowed around the key and the value; any other line has no
// kind. Told
// by the key's first letter: every line of a playlist is looked at, twice.
PlsLine ParseLine(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) return {};
    PlsLine parsed;
    std::string_view name;
    switch (line[at] | 0x20) {
        case 'f':
            name = "file";
            parsed.Kind = KeyKind::File;
            break;
        case 't':
            name = "title";
            parsed.Kind = KeyKind::Title;
            break;
        case 'l':
            name = "length";
            parsed.Kind = KeyKind::Length;
            break;
        default:
            return {};
    }
    if (!StartsWithNoCase(line.substr(at), name)) return {};
    at += name.size();
    std::size_t digits = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && digits <= 18; ++at, ++digits)
        parsed.Number = parsed.Number * 10 + static_cast<std::uint64_t>(line[at] - '0');
    if (digits == 0 || digits > 18) return {};
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size() || line[at] != '=') return {};
    // The value without the blanks around it, as Windows' own reader of such files takes it.
    std::size_t end = line.size();
    while (end > at + 1 && IsBlank(line[end - 1])) --end;
    for (++at; at < end && IsBlank(line[at]);) ++at;
    parsed.Value = line.substr(at, end - at);
    return parsed;
}

bool IsSectionStart(std::string_view line) {
    const std::string_view trimmed = BlanksTrimmed(line);
    return trimmed.size() == 10 && StartsWithNoCase(trimmed, "[playlist]");
}

bool IsBlankOrComment(std::string_view line) {
    const std::string_view trimmed = BlanksTrimmed(line);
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
        if (!current_ || current_->Number != key.Number) {
            Flush();
            current_.emplace();
            current_->Number = key.Number;
        }
        if (!current_->Take(key, line)) {
            Flush();
            current_.emplace();
            current_->Number = key.Number;
            current_->Take(key, line);
        }
    }

    void Held(const PlsLine& key, std::uint64_t line) {
        std::vector<PendingEntry>& entries = held_[key.Number];
        for (PendingEntry& entry : entries)
            if (entry.Take(key, line)) return;
        entries.emplace_back().Number = key.Number;
        entries.back().Take(key, line);
    }

    void Finish() {
        Flush();
        for (auto& [number, entries] : held_)
            for (PendingEntry& entry : entries) {
                current_ = std::move(entry);
                Flush();
            }
        // Numbers that no entry has, from 1 to the highest.
        if (highest_ > numbers_) findings_.MissingPlsNumbers = highest_ - numbers_;
    }

  private:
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
    if (input.Failure()) return std::nullopt;
    if (!inSection)
        return DocumentFault{.Line = 1,
                             .Reason = "not a PLS playlist: it does not begin with [playlist]"};
    reader.Finish();
    return std::nullopt;
}

}  // namespace tamvero
