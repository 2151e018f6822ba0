/*
 * Turns CR and LF into spaces, copying into `work` only when a break is found; `changed` is only
 * ever set.
 */
#include "convert/text/line_text.h"

namespace tamvero {

std::string_view AsOneLine(std::string_view text, std::string& work, bool& changed) {
    if (NextLineBreak(text) == text.size()) return text;
    changed = true;
    work.assign(text);
    for (char& c : work)
        if (c == '\r' || c == '\n') c = ' ';
    return work;
}

}  // namespace tamvero
