#include "convert/text/document_text.h"

namespace tamvero {

std::string_view RemadeAsRead(std::string_view text, const TextScan& scan, bool unfit,
                              std::string& work) {
    const std::string_view utf8 = AsUtf8(text, scan, work);
    if (!unfit) return utf8;
    // Made whole before it takes the place of what `utf8` may view.
    work = XmlFitText(utf8);
    return work;
}

}  // namespace tamvero
