#pragma once

#include <string>
#include <string_view>

#include "convert/text/document_text.h"
#include "convert/text/text_scan.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

// The text as a line in ISO-8859-1, ended, to anything with an Append(std::string_view) and an
// EndLine(); true when it lost characters that ISO-8859-1 lacks, written as "?". Text that is
// not UTF-8 is read as Windows-1252.
template <typename LineSink>
bool WriteLatin1Line(LineSink& output, std::string_view text, const TextScan& scan,
                     std::string& work) {
    if (scan.Ascii) {
        // ASCII is the same in ISO-8859-1: written as it is.
        output.Append(text);
        output.EndLine();
        return false;
    }
    auto append = [&](std::string_view piece) { output.Append(piece); };
    bool lost = false;
    TakeAsUtf8(text, scan, work,
               [&](std::string_view piece) { lost = AppendLatin1(piece, append) || lost; });
    output.EndLine();
    return lost;
}

// The text fit for one line: each line break, which a line cannot hold, becomes a space, in
// `work`; `changed` is set when there was one.
std::string_view AsOneLine(std::string_view text, std::string& work, bool& changed);

}  // namespace tamvero
