#include "document_text.h"

namespace tamvero {

bool WriteDocumentText(LineWriter& document, std::string_view text, const TextScan& scan,
                       std::string& work, bool breaksAsReferences) {
    if (scan.Plain) {
        document.Append(text);
        return false;
    }
    auto append = [&](std::string_view piece) { document.Append(piece); };
    bool unfit = false;
    TakeAsUtf8(text, scan, work, [&](std::string_view piece) {
        unfit = AppendDocumentText(piece, true, append, breaksAsReferences) || unfit;
    });
    return unfit;
}

bool WriteDocumentText(LineWriter& document, std::string_view text, std::string& work) {
    return WriteDocumentText(document, text, ScanText(text), work);
}

}  // namespace tamvero
