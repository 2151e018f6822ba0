/*
 * Writes text as one ISO-8859-1 line, passing ASCII through unchanged and converting other text
 * piece by piece, and turns line breaks into spaces.
 */
#include "line_text.h"

#include "document_text.h"

namespace tamvero {

bool WriteLatin1Line(LineWriter& output, std::string_view text, const TextScan& scan,
                     std::string& work) {
    if (scan.Ascii) {
        // ASCII is the same in ISO-8859-1: written as it is.
        output.WriteLine(text);
        return false;
    }
    auto append = [&](std::string_view piece) { output.Append(piece); };
    bool lost = false;
    // `|| lost` keeps the result true once any piece has lost characters.
    TakeAsUtf8(text, scan, work,
               [&](std::string_view piece) { lost = AppendLatin1(piece, append) || lost; });
    output.EndLine();
    return lost;
}

std::string_view AsOneLine(std::string_view text, std::string& work, bool& changed) {
    // Text with no break comes back unchanged, leaving `changed` and `work` untouched.
    if (NextLineBreak(text) == text.size()) return text;
    changed = true;
    work.assign(text);
    for (char& c : work)
        if (c == '\r' || c == '\n') c = ' ';
    return work;
}

}  // namespace tamvero
