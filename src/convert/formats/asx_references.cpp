#include "convert/formats/asx_references.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/text/ascii.h"
#include "convert/text/text_encoding.h"

namespace tamvero {

namespace {

// In lower case, as StartsWithNoCase compares.
constexpr std::string_view kSection = "[reference]";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

enum class Units : unsigned char { Bytes, Utf16Little, Utf16Big };

// The list's encoding, and the bytes of its byte-order mark.
struct Encoding {
    Units Unit = Units::Bytes;
    std::size_t Mark = 0;
};

// By the mark, or without one by an ASCII character beside a zero byte first, as a server may
// send UTF-16.
Encoding EncodingOf(std::string_view start) {
    if (start.starts_with("\xFF\xFE")) return {Units::Utf16Little, 2};
    if (start.starts_with("\xFE\xFF")) return {Units::Utf16Big, 2};
    if (start.starts_with("\xEF\xBB\xBF")) return {Units::Bytes, 3};
    if (start.size() >= 2 && (start[0] == '\0') != (start[1] == '\0')) {
        const char other = start[0] == '\0' ? start[1] : start[0];
        if (other == '[' || IsBlank(other))
            return {start[0] == '\0' ? Units::Utf16Big : Units::Utf16Little, 0};
    }
    return {};
}

// A key's number, RefN's N, or nothing for a line that is no RefN=.
std::optional<std::uint64_t> ReferenceNumber(std::string_view key) {
    if (key.size() < 4 || key.size() > 22 || !StartsWithNoCase(key, "ref")) return std::nullopt;
    std::uint64_t number = 0;
    for (const char c : key.substr(3)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return number;
}

// Room in `held` for `wanted` elements, grown by doubling within what the bound leaves beside
// `others` bytes held elsewhere; false when that is too little. A vector is given exactly the
// capacity it is asked for.
template <typename Held>
bool Reserve(Held& held, std::size_t wanted, std::size_t others) {
    constexpr std::size_t size = sizeof(typename Held::value_type);
    if (wanted <= held.capacity()) return true;
    const std::size_t most = others < kLongestReferences ? (kLongestReferences - others) / size : 0;
    if (wanted > most) return false;
    held.reserve(std::min(std::max(wanted, 2 * held.capacity()), most));
    return true;
}

// The entries, held until the end in at most kLongestReferences: their bytes one after
// another, and for each its number, line and place. Put in order by sorting the places, in the
// memory they are held in.
class HeldEntries {
  public:
    // False when the entry does not fit.
    bool Add(std::uint64_t number, std::uint64_t line, std::string_view entry) {
        if (!Reserve(bytes_, bytes_.size() + entry.size(), IndexBytes()) ||
            !Reserve(index_, index_.size() + 1, bytes_.capacity()))
            return false;
        index_.push_back({.Number = number,
                          .Line = line,
                          .At = static_cast<std::uint32_t>(bytes_.size()),
                          .Size = static_cast<std::uint32_t>(entry.size())});
        bytes_.insert(bytes_.end(), entry.begin(), entry.end());
        return true;
    }

    // Numbers rising; of two with one number, the first that came.
    void Give(TrackSink& sink) {
        std::sort(index_.begin(), index_.end());
        for (std::size_t i = 0; i < index_.size(); ++i) {
            const Held& held = index_[i];
            if (i > 0 && index_[i - 1].Number == held.Number) continue;
            sink.Track(std::string_view(bytes_.data() + held.At, held.Size), {},
                       KnownLine(held.Line));
        }
    }

  private:
    struct Held {
        std::uint64_t Number;
        std::uint64_t Line;
        std::uint32_t At, Size;  // in bytes_, which the bound keeps within 32 bits
        bool operator<(const Held& other) const {
            return Number != other.Number ? Number < other.Number : At < other.At;
        }
    };

    std::size_t IndexBytes() const { return index_.capacity() * sizeof(Held); }

    std::vector<char> bytes_;
    std::vector<Held> index_;
};

// Reads the list's characters as they stream past, in UTF-8, line by line.
class ReferencesReader {
  public:
    ReferencesReader(Units units, RunFindings& findings)
        : units_(units), decoder_(units == Units::Utf16Big), findings_(findings) {}

    // Takes the file's next bytes; false once reading is over: the list ended, the text ended or
    // a fault was found.
    bool Take(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            bool more = true;
            if (units_ == Units::Bytes) {
                more = Character(bytes[at]);
            } else {
                std::array<char, Utf16Decoder::MostOutput(1)> out{};
                const std::size_t size = decoder_.Decode(bytes.substr(at, 1), out.data());
                for (std::size_t i = 0; i < size && more; ++i) more = Character(out[i]);
            }
            if (!more) {
                bytesAfter_ = bytes.size() - at - 1;
                return false;
            }
        }
        return true;
    }

    // At the end of the file, or of the text: its last line. False at a fault.
    bool Finish() {
        if (listEnded_) return true;
        if (units_ != Units::Bytes && !textEnded_) {
            std::array<char, Utf16Decoder::MostOutput(0)> out{};
            const std::size_t size = decoder_.Finish(out.data());
            for (std::size_t i = 0; i < size; ++i)
                if (!Character(out[i])) return false;
        }
        return EndLine();
    }

    // The text ended at byte 26: its line, and the file's bytes after it in what was taken.
    std::optional<LineReader::EarlyEnd> TextEnded() const {
        if (!textEnded_) return std::nullopt;
        return LineReader::EarlyEnd{.Line = markLine_, .BytesAfter = bytesAfter_};
    }
    std::optional<DocumentFault> Fault() const { return fault_; }
    void Give(TrackSink& sink) { entries_.Give(sink); }

  private:
    // One character of the text; false when reading is over.
    bool Character(char c) {
        // CR LF, LF and CR alone each end a line.
        if (c == '\n' && afterCr_) {
            afterCr_ = false;
            return true;
        }
        afterCr_ = c == '\r';
        if (c == '\n' || c == '\r') return EndLine();
        if (c == kEndOfText) {
            textEnded_ = true;
            markLine_ = line_;
            return false;
        }
        if (cut_) return true;
        if (c == '\0') {
            cut_ = true;
            return true;
        }
        // Blanks before a line's text are no part of it.
        if (text_.empty() && (c == ' ' || c == '\t')) return true;
        if (text_.empty() && c == '[') {
            // A section after the list is not read.
            if (sectionBegun_) {
                listEnded_ = true;
                return false;
            }
            sectionBegun_ = true;
        }
        if (text_.size() == kLongestReferences) {
            fault_ = TooLong();
            return false;
        }
        text_ += c;
        return true;
    }

    bool EndLine() {
        if (cut_) findings_.Note(FindingKind::NulEndedLines, line_, text_);
        const bool taken = Entry();
        if (!taken) fault_ = TooLong();
        text_.clear();
        cut_ = false;
        ++line_;
        return taken;
    }

    // Holds the line's entry, if it is one; false when it does not fit.
    bool Entry() {
        const std::string_view text = Trimmed(text_);
        const std::size_t equals = text.find('=');
        if (text.starts_with('[') || equals == std::string_view::npos) return true;
        const std::optional<std::uint64_t> n = ReferenceNumber(Trimmed(text.substr(0, equals)));
        const std::string_view entry = Trimmed(text.substr(equals + 1));
        return !n || entry.empty() || entries_.Add(*n, line_, entry);
    }

    DocumentFault TooLong() const {
        return {.Line = line_,
                .Code = DocumentFaultCode::ReferencesTooLong,
                .Names = {std::to_string(kLongestReferences >> 20)}};
    }

    Units units_;
    Utf16Decoder decoder_;
    RunFindings& findings_;
    std::uint64_t line_ = 1;  // the line being read
    std::string text_;        // its text, without the blanks before it
    bool afterCr_ = false, cut_ = false;
    bool sectionBegun_ = false, listEnded_ = false, textEnded_ = false;
    std::uint64_t markLine_ = 0, bytesAfter_ = 0;
    std::optional<DocumentFault> fault_;
    HeldEntries entries_;
};

}  // namespace

bool BeginsReferences(std::string_view start) {
    const Encoding encoding = EncodingOf(start);
    const std::size_t step = encoding.Unit == Units::Bytes ? 1 : 2;
    const std::size_t low = encoding.Unit == Units::Utf16Big ? 1 : 0;
    std::string ascii;
    for (std::size_t at = encoding.Mark; at + step <= start.size(); at += step) {
        if (step == 2 && start[at + 1 - low] != '\0') return false;
        const char c = start[at + low];
        if (static_cast<unsigned char>(c) >= 0x80) return false;
        if (ascii.empty() && IsBlank(c)) continue;
        ascii += c;
        if (ascii.size() == kSection.size()) return StartsWithNoCase(ascii, kSection);
    }
    return false;
}

std::optional<DocumentFault> ReadAsxReferences(std::string_view start, LineReader& input,
                                               TrackSink& sink, RunFindings& findings) {
    const Encoding encoding = EncodingOf(start);
    ReferencesReader reader(encoding.Unit, findings);
    std::array<char, 1 << 16> block{};
    for (bool more = reader.Take(start.substr(encoding.Mark)); more;) {
        const std::size_t read = input.ReadBytesInto(block.data(), block.size());
        if (input.Failure()) return std::nullopt;
        if (read == 0) break;
        more = reader.Take(std::string_view(block.data(), read));
    }
    if (reader.Fault() || !reader.Finish()) return reader.Fault();
    if (std::optional<LineReader::EarlyEnd> end = reader.TextEnded()) {
        // The bytes after the mark, to the end of the file.
        for (std::size_t read; (read = input.ReadBytesInto(block.data(), block.size())) > 0;)
            end->BytesAfter += read;
        if (input.Failure()) return std::nullopt;
        if (end->BytesAfter > 0) findings.Set(FindingKind::EndOfText, end->BytesAfter, end->Line);
    }
    reader.Give(sink);
    return std::nullopt;
}

}  // namespace tamvero
