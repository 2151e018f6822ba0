/*
 * Writes an entry's text into the document's current line and reports whether any of it had to be
 * made fit for XML; RemadeAsRead then gives that text as a player reads it, from the same scan and
 * that flag.
 */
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
        // The call comes before the "||" so every piece is still written once an earlier one was
        // found unfit.
        unfit = AppendDocumentText(piece, true, append, breaksAsReferences) || unfit;
    });
    return unfit;
}

bool WriteDocumentText(LineWriter& document, std::string_view text, std::string& work) {
    return WriteDocumentText(document, text, ScanText(text), work);
}

std::string_view RemadeAsRead(std::string_view text, const TextScan& scan, bool unfit,
                              std::string& work) {
    const std::string_view utf8 = AsUtf8(text, scan, work);
    if (!unfit) return utf8;
    // Made whole before it takes the place of what `utf8` may view.
    work = XmlFitText(utf8);
    return work;
}

}  // namespace tamvero
