#include "document_text.h"

namespace tamvero {

void WriteDocumentText(LineWriter& document, std::string_view text, const TextScan& scan,
                       std::string& work) {
    if (scan.Plain) {
        document.Append(text);
        return;
    }
    auto append = [&](std::string_view piece) { document.Append(piece); };
    TakeAsUtf8(text, scan, work,
               [&](std::string_view piece) { AppendDocumentText(piece, true, append); });
}

void WriteDocumentText(LineWriter& document, std::string_view text, std::string& work) {
    WriteDocumentText(document, text, ScanText(text), work);
}

void WriteDocumentTextKeepingBreaks(LineWriter& document, std::string_view text,
                                    const TextScan& scan, std::string& work) {
    if (scan.Plain || NextLineBreak(text) == text.size()) {
        WriteDocumentText(document, text, scan, work);
        return;
    }
    auto append = [&](std::string_view piece) {
        for (std::size_t at; (at = NextLineBreak(piece)) != piece.size();) {
            document.Append(piece.substr(0, at));
            document.Append(piece[at] == '\r' ? "&#13;" : "&#10;");
            piece.remove_prefix(at + 1);
        }
        document.Append(piece);
    };
    TakeAsUtf8(text, scan, work,
               [&](std::string_view piece) { AppendDocumentText(piece, true, append); });
}

std::string AsUtf8(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
}

}  // namespace tamvero
