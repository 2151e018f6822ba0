#pragma once

#include <string>
#include <string_view>

namespace tamvero::fuzzing {

// The line rules applied to the whole file at once: a plain reference for the block reader.
class LineModel {
  public:
    LineModel(std::string_view file, bool dropByteOrderMark) {
        text_ = file.substr(0, file.find('\x1a'));
        if (dropByteOrderMark && text_.substr(0, 3) == "\xEF\xBB\xBF") position_ = 3;
    }

    bool AtEnd() const { return position_ >= text_.size(); }

    // The next line, cut to `limit` bytes (CRs that are dropped do not count).
    std::string Read(std::size_t limit) {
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
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace tamvero::fuzzing
