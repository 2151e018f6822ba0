#include "convert/formats/asx_references.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "convert/text/ascii.h"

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

class References {
  public:
    // Takes one line; false when the list has grown too long.
    bool Line(std::string_view line) {
        ++number_;
        line = Trimmed(line);
        if (line.starts_with('[')) {
            ++sections_;
            return true;
        }
        const std::size_t equals = line.find('=');
        if (sections_ != 1 || equals == std::string_view::npos) return true;
        const std::optional<std::uint64_t> n = ReferenceNumber(Trimmed(line.substr(0, equals)));
        const std::string_view entry = Trimmed(line.substr(equals + 1));
        if (!n || entry.empty() || entries_.contains(*n)) return true;
        held_ += entry.size();
        if (held_ > kLongestReferences) return false;
        entries_.emplace(*n, std::pair(std::string(entry), number_));
        return true;
    }

    void Give(TrackSink& sink) const {
        for (const auto& [n, entry] : entries_)
            sink.Track(entry.first, {}, KnownLine(entry.second));
    }

  private:
    std::uint64_t number_ = 0;
    std::size_t sections_ = 0;
    std::size_t held_ = 0;
    std::map<std::uint64_t, std::pair<std::string, std::uint64_t>> entries_;
};

}  // namespace

bool BeginsReferences(std::string_view start) {
    std::size_t at = start.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (at < start.size() && IsBlank(start[at])) ++at;
    return start.size() - at >= kSection.size() && StartsWithNoCase(start.substr(at), kSection);
}

std::optional<DocumentFault> ReadAsxReferences(std::string_view start, LineReader& input,
                                               TrackSink& sink) {
    References references;
    std::string line;
    std::array<char, 1 << 16> block{};
    bool afterCr = false;
    const auto tooLong = [&] {
        return DocumentFault{.Code = DocumentFaultCode::ReferencesTooLong,
                             .Names = {std::to_string(kLongestReferences >> 20)}};
    };
    for (std::string_view bytes = start;;) {
        for (const char c : bytes) {
            // CR LF, LF and CR alone each end a line.
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\n' || c == '\r') {
                if (!references.Line(line)) return tooLong();
                line.clear();
            } else if (line.size() == kLongestReferences) {
                return tooLong();
            } else {
                line += c;
            }
        }
        const std::size_t read = input.ReadBytesInto(block.data(), block.size());
        if (input.Failure()) return std::nullopt;
        if (read == 0) break;
        bytes = std::string_view(block.data(), read);
    }
    if (!references.Line(line)) return tooLong();
    references.Give(sink);
    return std::nullopt;
}

}  // namespace tamvero
