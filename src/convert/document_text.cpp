#include "document_text.h"

namespace tamvero {

void WriteDocumentText(LineWriter& document, std::string_view text, const TextScan& scan,
                       std::string& work, bool breaksAsReferences) {
    if (scan.Plain) {
        document.Append(text);
        return;
    }
    auto append = [&](std::string_view piece) { document.Append(piece); };
    TakeAsUtf8(text, scan, work, [&](std::string_view piece) {
        AppendDocumentText(piece, true, append, breaksAsReferences);
    });
}

void WriteDocumentText(LineWriter& document, std::string_view text, std::string& work) {
    WriteDocumentText(document, text, ScanText(text), work);
}

}  // namespace tamvero
