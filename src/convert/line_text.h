#pragma once

#include <string>
#include <string_view>

#include "line_writer.h"
#include "text_transforms.h"

namespace tamvero {

// The text as a line in ISO-8859-1, ended; true when it lost characters that ISO-8859-1
// lacks, written as "?". Text that is not UTF-8 is read as Windows-1252.
bool WriteLatin1Line(LineWriter& output, std::string_view text, const TextScan& scan,
                     std::string& work);

// The text fit for one line: each line break, which a line cannot hold, becomes a space, in
// `work`; `changed` is set when there was one.
std::string_view AsOneLine(std::string_view text, std::string& work, bool& changed);

}  // namespace tamvero
