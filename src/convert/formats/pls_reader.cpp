#include "convert/formats/pls_reader.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "convert/formats/playlist_reader.h"
#include "convert/text/ascii.h"
#include "convert/text/text_scan.h"

namespace tamvero {

namespace {

enum class KeyKind : unsigned char { None, File, Title, Length };

struct PlsLine {
    KeyKind Kind = KeyKind::None;
    // 0, negative, or of more than 18 digits (leading zeros aside): no entry's number.
    bool OutOfRange = false;
    std::uint64_t Number = 0;
    std::string_view Value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

constexpr std::size_t kLongestNumber = 18;  // digits: any such number fits 64 bits

// "File12=..." and its like, blanks allowed around the key and the value; any other line has no
// kind. Told by the key's first letter: every line of a playlist is looked at, twice.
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
    const bool negative = at < line.size() && line[at] == '-';
    if (negative) ++at;
    std::size_t digits = 0, significant = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at, ++digits) {
        if (parsed.Number == 0 && line[at] == '0') continue;
        if (++significant <= kLongestNumber)
            parsed.Number = parsed.Number * 10 + static_cast<std::uint64_t>(line[at] - '0');
    }
    if (digits == 0) return {};
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size() || line[at] != '=') return {};
    parsed.OutOfRange = negative || parsed.Number == 0 || significant > kLongestNumber;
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

// One entry as its keys come in, its texts where they are kept.
struct EntryKeys {
    std::uint64_t Number = 0;
    std::uint64_t Line = 0;  // of its File key, or its first
    std::string_view File, Title;
    bool HasFile = false, HasTitle = false;
    std::int64_t DurationMs = -1;
    bool HasLength = false;

    // Takes the key; false when it already has one of that kind.
    bool Take(KeyKind kind, std::string_view value, std::uint64_t line) {
        switch (kind) {
            case KeyKind::File:
                if (HasFile) return false;
                HasFile = true;
                File = value;
                Line = line;
                break;
            case KeyKind::Title:
                if (HasTitle) return false;
                HasTitle = true;
                Title = value;
                break;
            case KeyKind::Length:
                if (HasLength) return false;
                HasLength = true;
                DurationMs = SecondsAsMs(value);
                break;
            case KeyKind::None:
                break;
        }
        if (Line == 0) Line = line;
        return true;
    }
};

// The keys of a playlist out of order, held until its end in about the memory their lines took
// (where each entry's keys stand together, as players write them, less): each key's kind, line
// and value one after another in blocks, and for each run of keys of one number, that number
// and where the run begins. Put in order by sorting the runs; however the numbers repeat, each
// key is then read a fixed number of times.
class HeldKeys {
  public:
    void Add(const PlsLine& key, std::uint64_t line) {
        const bool runStarts = runs_.empty() || runs_.back().Number != key.Number;
        char head[1 + 2 * kVarintBytes];
        std::size_t size = 0;
        head[size++] =
            static_cast<char>(static_cast<unsigned char>(key.Kind) | (runStarts ? kRunStart : 0));
        size = PutVarint(head, size, line);
        size = PutVarint(head, size, key.Value.size());
        if (blocks_.empty() || blocks_.back().Room() < size + key.Value.size())
            blocks_.emplace_back(size + key.Value.size());
        Block& block = blocks_.back();
        if (runStarts) runs_.push_back({key.Number, Position(blocks_.size() - 1, block.Size)});
        block.Append({head, size});
        block.Append(key.Value);
    }

    // Hands `entry` each entry, numbers rising, those of one number in the order they came. The
    // k-th key of a kind of one number goes to the k-th entry of that number, as a key goes to
    // the first entry of its number that lacks its kind: each entry takes the next key of each
    // kind, read by a cursor of that kind.
    template <typename Entry>
    void Entries(Entry entry) {
        std::sort(runs_.begin(), runs_.end());
        for (std::size_t first = 0, end = 0; first < runs_.size(); first = end) {
            while (end < runs_.size() && runs_[end].Number == runs_[first].Number) ++end;
            Cursor cursors[] = {{*this, first, end}, {*this, first, end}, {*this, first, end}};
            const KeyKind kinds[] = {KeyKind::File, KeyKind::Title, KeyKind::Length};
            for (;;) {
                EntryKeys keys{.Number = runs_[first].Number};
                bool any = false;
                for (int kind = 0; kind < 3; ++kind) {
                    Key key;
                    if (!cursors[kind].Next(kinds[kind], key)) continue;
                    keys.Take(kinds[kind], key.Value, key.Line);
                    any = true;
                }
                if (!any) break;
                entry(keys);
            }
        }
    }

  private:
    static constexpr unsigned char kRunStart = 0x80;
    static constexpr std::size_t kVarintBytes = 10;
    // Blocks of the size of a huge page, which the system is asked to give whole: a page fault
    // for each 4 KiB would cost more than the reading.
    static constexpr std::size_t kBlock = 2 << 20;

    struct Block {
        explicit Block(std::size_t wanted)
            : Capacity((wanted + kBlock - 1) / kBlock * kBlock),
              Data(static_cast<char*>(std::aligned_alloc(kBlock, Capacity)), &std::free) {
            if (!Data) throw std::bad_alloc();
            ::madvise(Data.get(), Capacity, MADV_HUGEPAGE);
        }
        std::size_t Room() const { return Capacity - Size; }
        void Append(std::string_view bytes) {
            std::memcpy(Data.get() + Size, bytes.data(), bytes.size());
            Size += bytes.size();
        }
        std::string_view Bytes() const { return {Data.get(), Size}; }

        std::size_t Capacity, Size = 0;
        std::unique_ptr<char, decltype(&std::free)> Data{nullptr, &std::free};
    };

    struct Key {
        KeyKind Kind;
        std::uint64_t Line;
        std::string_view Value;
    };

    // Reads the keys of the runs from `run` to `end`, in the order they came.
    class Cursor {
      public:
        Cursor(const HeldKeys& keys, std::size_t run, std::size_t end)
            : keys_(keys), run_(run), end_(end) {}

        // The next key of `kind`; false when there is none.
        bool Next(KeyKind kind, Key& key) {
            while (Read(key))
                if (key.Kind == kind) return true;
            return false;
        }

      private:
        bool Read(Key& key) {
            for (;;) {
                if (run_ == end_) return false;
                if (!inRun_) {
                    block_ = keys_.runs_[run_].At >> 32;
                    offset_ = keys_.runs_[run_].At & 0xFFFFFFFF;
                }
                if (offset_ == keys_.blocks_[block_].Size) {
                    offset_ = 0;
                    if (++block_ == keys_.blocks_.size()) {
                        NextRun();
                        continue;
                    }
                }
                const std::string_view bytes = keys_.blocks_[block_].Bytes();
                const unsigned char kind = static_cast<unsigned char>(bytes[offset_]);
                if (inRun_ && (kind & kRunStart)) {
                    NextRun();
                    continue;
                }
                inRun_ = true;
                ++offset_;
                key.Kind = static_cast<KeyKind>(kind & ~kRunStart);
                key.Line = GetVarint(bytes, offset_);
                const std::size_t size = static_cast<std::size_t>(GetVarint(bytes, offset_));
                key.Value = bytes.substr(offset_, size);
                offset_ += size;
                return true;
            }
        }

        void NextRun() {
            ++run_;
            inRun_ = false;
        }

        const HeldKeys& keys_;
        std::size_t run_, end_;
        bool inRun_ = false;
        std::size_t block_ = 0, offset_ = 0;
    };

    struct Run {
        std::uint64_t Number;
        std::uint64_t At;  // its block, then its offset in it
        bool operator<(const Run& other) const {
            return Number != other.Number ? Number < other.Number : At < other.At;
        }
    };

    static std::uint64_t Position(std::size_t block, std::size_t offset) {
        return (static_cast<std::uint64_t>(block) << 32) | offset;
    }
    static std::size_t PutVarint(char* out, std::size_t at, std::uint64_t value) {
        for (; value >= 0x80; value >>= 7) out[at++] = static_cast<char>((value & 0x7F) | 0x80);
        out[at++] = static_cast<char>(value);
        return at;
    }
    static std::uint64_t GetVarint(std::string_view bytes, std::size_t& at) {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = static_cast<unsigned char>(bytes[at++]);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
    }

    std::vector<Block> blocks_;
    std::vector<Run> runs_;
};

class PlsReader {
  public:
    PlsReader(TrackSink& sink, RunFindings& findings) : sink_(sink), findings_(findings) {}

    // A key for an entry of its number: a new one when there is none, or when the last of that
    // number has that key already.
    void Streamed(const PlsLine& key, std::uint64_t line) {
        if (!current_.Take(key, line)) {
            Flush(current_.Keys);
            current_.Keys = {};
            current_.Take(key, line);
        }
    }

    void Held(const PlsLine& key, std::uint64_t line) { held_.Add(key, line); }

    void Finish() {
        Flush(current_.Keys);
        held_.Entries([&](const EntryKeys& entry) { Flush(entry); });
        // Numbers that no entry has, from 1 to the highest.
        if (highest_ > numbers_) findings_.Set(FindingKind::MissingPlsNumbers, highest_ - numbers_);
    }

  private:
    // The entry being streamed, which keeps its texts.
    struct Streaming {
        EntryKeys Keys;
        std::string File, Title;
        bool Take(const PlsLine& key, std::uint64_t line) {
            if (Keys.Line != 0 && Keys.Number != key.Number) return false;
            std::string& text = key.Kind == KeyKind::File ? File : Title;
            if (!Keys.Take(key.Kind, key.Value, line)) return false;
            Keys.Number = key.Number;
            if (key.Kind != KeyKind::Length) {
                text.assign(key.Value);
                (key.Kind == KeyKind::File ? Keys.File : Keys.Title) = text;
            }
            return true;
        }
    };

    void Flush(const EntryKeys& entry) {
        if (!entry.HasFile) return;
        if (numbered_ && entry.Number == lastNumber_) {
            findings_.Note(FindingKind::RepeatedPlsNumbers, entry.Line, entry.File);
        } else {
            ++numbers_;
        }
        numbered_ = true;
        lastNumber_ = entry.Number;
        highest_ = std::max(highest_, entry.Number);
        // "File2=" names no file: its number is given, its entry left out.
        if (entry.File.empty()) {
            findings_.Note(FindingKind::EntriesWithoutLocation, entry.Line);
            return;
        }
        sink_.Track(entry.File,
                    {.Title = entry.Title, .DurationMs = entry.HasLength ? entry.DurationMs : -1},
                    KnownLine(entry.Line));
    }

    TrackSink& sink_;
    RunFindings& findings_;
    Streaming current_;
    HeldKeys held_;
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
        if (key.Kind == KeyKind::None || key.OutOfRange) continue;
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
                return DocumentFault{.Line = number, .Code = DocumentFaultCode::NotPls};
            inSection = true;
            continue;
        }
        const PlsLine key = ParseLine(line);
        if (key.Kind == KeyKind::None) continue;
        if (key.OutOfRange) {
            if (key.Kind == KeyKind::File)
                findings.Note(FindingKind::OutOfRangePlsNumbers, number, key.Value);
            continue;
        }
        if (inOrder)
            reader.Streamed(key, number);
        else
            reader.Held(key, number);
    }
    if (input.Failure()) return std::nullopt;
    if (!inSection) return DocumentFault{.Line = 1, .Code = DocumentFaultCode::NotPls};
    reader.Finish();
    return std::nullopt;
}

namespace {

// PLS read in two passes: the first tells whether the entries come in the order of their
// numbers, as nearly always; then the second streams them, and holds none.
class PlsPlaylistReader : public PlaylistReader {
  public:
    explicit PlsPlaylistReader(const ReaderSetup& setup)
        : calls_(setup.Calls), blockSize_(setup.BlockSize), path_(setup.Path) {}

    std::optional<DocumentFault> Read(LineReader& input, TrackSink& sink,
                                      RunFindings& findings) override {
        LineReader order(calls_, blockSize_);
        order.OpenForReading(path_);
        order.HonourByteOrderMark();
        const bool inOrder = PlsInOrder(order) && !order.Failure();
        order.CloseFile();
        return ReadPlsPlaylist(input, inOrder, sink, findings);
    }

  private:
    FileCalls& calls_;
    std::size_t blockSize_;
    std::string path_;
};

}  // namespace

std::unique_ptr<PlaylistReader> MakePlsReader(const ReaderSetup& setup) {
    return std::make_unique<PlsPlaylistReader>(setup);
}

}  // namespace tamvero
