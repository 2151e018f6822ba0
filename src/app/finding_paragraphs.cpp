#include "app/finding_paragraphs.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <limits>

#include "convert/text/text_encoding.h"

namespace tamvero {

namespace {

// How wide the line of the first entry is, at most, in average characters: the box's text is
// wider on any screen of 800 pixels or more.
constexpr int kPlaceCharacters = 50;

// The entry as the run read it: UTF-8, or else Windows-1252, its controls shown as spaces; an
// entry of blanks alone shows as nothing.
QString ShownEntry(std::string_view entry) {
    QString text =
        QString::fromStdString(IsValidUtf8(entry) ? std::string(entry) : Windows1252ToUtf8(entry));
    for (QChar& character : text)
        if (character.category() == QChar::Other_Control) character = u' ';
    return text.trimmed().isEmpty() ? QString() : text;
}

}  // namespace

QString FindingParagraph(const FindingText& finding, const QString& prefixBox,
                         const QFontMetrics& font) {
    // A count past what Qt's plural forms take is far past any playlist's.
    const int count =
        static_cast<int>(std::min<std::uint64_t>(finding.Count, std::numeric_limits<int>::max()));
    QString text = QCoreApplication::translate(kFindingsContext, finding.Window, nullptr,
                                               finding.Counted ? count : -1);
    const bool lineTold = std::strstr(finding.Window, "%1") != nullptr;
    if (lineTold) text = text.arg(finding.Line);
    text += u'.';
    if (finding.WindowRemedy) {
        QString remedy = QCoreApplication::translate(kFindingsContext, finding.WindowRemedy);
        if (std::strstr(finding.WindowRemedy, "%1")) remedy = remedy.arg(prefixBox);
        text += u' ' + remedy + u'.';
    }
    if (lineTold || finding.Line == 0) return text;
    const QString entry = ShownEntry(finding.FirstEntry);
    if (entry.isEmpty())
        return text + u'\n' +
               QCoreApplication::translate("Findings", "First on line %1", nullptr, count)
                   .arg(finding.Line);
    const QString place =
        QCoreApplication::translate("Findings", "First on line %1: %2", nullptr, count);
    const QString line = QString::number(finding.Line);
    const int room = kPlaceCharacters * font.averageCharWidth() -
                     font.horizontalAdvance(place.arg(line, QString()));
    return text + u'\n' + place.arg(line, font.elidedText(entry, Qt::ElideMiddle, room));
}

}  // namespace tamvero
