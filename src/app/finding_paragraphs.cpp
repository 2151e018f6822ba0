#include "app/finding_paragraphs.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace tamvero {

QString FindingParagraph(const FindingText& finding) {
    QString text;
    if (finding.Counted) {
        // A count past what Qt's plural forms take is far past any playlist's.
        const int count = static_cast<int>(
            std::min<std::uint64_t>(finding.Count, std::numeric_limits<int>::max()));
        text = QCoreApplication::translate(kFindingsContext, finding.Many, nullptr, count);
    } else {
        text = QCoreApplication::translate(kFindingsContext, finding.One);
    }
    if (finding.Line > 0) text = text.arg(finding.Line);
    if (finding.WindowRemedy)
        text = QStringLiteral("%1; %2").arg(
            text, QCoreApplication::translate(kFindingsContext, finding.WindowRemedy));
    else if (finding.Remedy)
        text = QCoreApplication::translate("Findings", "%1; tamvero-convert %2")
                   .arg(text, QCoreApplication::translate(kFindingsContext, finding.Remedy));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text + QStringLiteral(".");
}

}  // namespace tamvero
