#include "app/finding_paragraphs.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <limits>

#include "app/finding_words.h"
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

// `words` with `name` in their last place, the name elided in the middle to fit a line of the
// box in `font`.
QString Fitted(const QString& words, const QString& name, const QFontMetrics& font) {
    const int room =
        kPlaceCharacters * font.averageCharWidth() - font.horizontalAdvance(words.arg(QString()));
    return words.arg(font.elidedText(name, Qt::ElideMiddle, room));
}

}  // namespace

QString FindingParagraph(const Finding& finding, const QString& prefixBox,
                         const QFontMetrics& font) {
    const FindingWords& words = WindowWords(finding.Kind);
    // A count past what Qt's plural forms take is far past any playlist's.
    const int count =
        static_cast<int>(std::min<std::uint64_t>(finding.Count, std::numeric_limits<int>::max()));
    QString text = QCoreApplication::translate(kFindingsContext, words.Text, nullptr,
                                               std::strstr(words.Text, "%n") ? count : -1);
    const bool lineTold = std::strstr(words.Text, "%1") != nullptr;
    if (lineTold) text = text.arg(finding.FirstLine);
    text += u'.';
    if (words.Remedy) {
        QString remedy = QCoreApplication::translate(kFindingsContext, words.Remedy);
        if (std::strstr(words.Remedy, "%1")) remedy = remedy.arg(prefixBox);
        text += u' ' + remedy + u'.';
    }
    // What is found of no line, such as the folders passed over, is named by its first.
    if (finding.FirstLine == 0 && words.NamesEntry && !finding.FirstEntry.empty())
        return text + u'\n' +
               Fitted(QCoreApplication::translate("Findings", "The first is %1", nullptr, count),
                      ShownEntry(finding.FirstEntry), font);
    if (lineTold || finding.FirstLine == 0) return text;
    const QString entry = ShownEntry(finding.FirstEntry);
    if (entry.isEmpty())
        return text + u'\n' +
               QCoreApplication::translate("Findings", "First on line %1", nullptr, count)
                   .arg(finding.FirstLine);
    // The line's number holds no place mark: the entry's place is the one left.
    text += u'\n' +
            Fitted(QCoreApplication::translate("Findings", "First on line %1: %2", nullptr, count)
                       .arg(finding.FirstLine),
                   entry, font);
    // Of an entry that may name either of two files: both, each on a line of its own.
    if (!finding.FirstCandidate.empty())
        text += u'\n' +
                Fitted(QCoreApplication::translate("Findings", "It may be %1"),
                       ShownEntry(finding.FirstCandidate), font) +
                u'\n' +
                Fitted(QCoreApplication::translate("Findings", "or %1"),
                       ShownEntry(finding.SecondCandidate), font);
    return text;
}

}  // namespace tamvero
