#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamvero::fuzzing {

// The line rules applied to the whole file at once: a plain reference for the block reader.
class LineModel {
  public:
    LineModel(std::string_view file, bool honourByteOrderMark) {
        const bool little = file.substr(0, 2) == "\xFF\xFE", big = file.substr(0, 2) == "\xFE\xFF";
        if (honourByteOrderMark && (little || big)) {
            decoded_ = DecodeUtf16(file.substr(2), big);
            file = decoded_;
        }
        text_ = file.substr(0, file.find('\x1a'));
        if (honourByteOrderMark && text_.substr(0, 3) == "\xEF\xBB\xBF" && !little && !big)
            position_ = 3;
        // The first line end: CRs not followed by LF make CR a line end too.
        std::size_t end = text_.find_first_of("\r\n", position_);
        if (end != std::string_view::npos && text_[end] == '\r') {
            end = text_.find_first_not_of('\r', end);
            crEnds_ = end == std::string_view::npos || text_[end] != '\n';
        }
    }

    bool AtEnd() const { return position_ >= text_.size(); }

    // The next line, cut to `limit` bytes (CRs that are dropped do not count).
    std::string Read(std::size_t limit) {
        if (crEnds_) return ReadCrEnded(limit);
        std::string line;
        std::size_t i = position_;
        while (i < text_.size() && line.size() < limit) {
            char c = text_[i];
            if (c == '\n') break;
            if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') break;
            if (c != '\r') line += c;
            ++i;
        }
        // Skip the rest of the line and its end.
        while (i < text_.size() && text_[i] != '\n') ++i;
        position_ = i < text_.size() ? i + 1 : i;
        return line;
    }

  private:
    // A line of a classic Mac file: CR, LF and CR LF each end it.
    std::string ReadCrEnded(std::size_t limit) {
        std::size_t end = text_.find_first_of("\r\n", position_);
        if (end == std::string_view::npos) end = text_.size();
        std::string line(text_.substr(position_, std::min(end - position_, limit)));
        position_ = end;
        if (position_ < text_.size()) position_ += text_.substr(position_, 2) == "\r\n" ? 2 : 1;
        return line;
    }

    static void Append(std::string& out, std::uint32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // The whole of a UTF-16 text at once; unpaired surrogates and an odd byte as U+FFFD.
    static std::string DecodeUtf16(std::string_view bytes, bool big) {
        std::vector<std::uint32_t> units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            unsigned a = static_cast<unsigned char>(bytes[i]),
                     b = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(big ? (a << 8 | b) : (b << 8 | a));
        }
        std::string out;
        for (std::size_t i = 0; i < units.size(); ++i) {
            std::uint32_t u = units[i];
            bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
            if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                Append(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
                ++i;
            } else {
                Append(out, high || low ? 0xFFFD : u);
            }
        }
        if (bytes.size() % 2) Append(out, 0xFFFD);
        return out;
    }

    std::string decoded_;
    std::string_view text_;
    std::size_t position_ = 0;
    bool crEnds_ = false;
};

}  // namespace tamvero::fuzzing
