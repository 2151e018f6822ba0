/*
 * Supplies the English words the window says of an output that failed, after the output's name.
 * Each text is only marked with QT_TRANSLATE_NOOP or QT_TRANSLATE_N_NOOP under the "Failures"
 * context, so the catalogs can take it in, and it is returned untranslated. The caller translates
 * it, passing the count where a phrase is counted.
 */
#include "app/failure_phrases.h"

#include <QtGlobal>

namespace tamvero {

const char* const kLeftUnchangedWords =
    QT_TRANSLATE_NOOP("Failures", "The existing file was left unchanged.");

const char* FailedWords(FileOperation operation) {
    switch (operation) {
        case FileOperation::Open:
            return QT_TRANSLATE_NOOP("Failures", "could not be opened");
        case FileOperation::Create:
            return QT_TRANSLATE_NOOP("Failures", "could not be created");
        case FileOperation::Read:
            return QT_TRANSLATE_NOOP("Failures", "could not be read to its end");
        case FileOperation::Write:
            return QT_TRANSLATE_NOOP("Failures", "could not be written");
        case FileOperation::Sync:
            return QT_TRANSLATE_NOOP("Failures", "could not be saved to the disk");
        case FileOperation::Replace:
            return QT_TRANSLATE_NOOP("Failures",
                                     "could not be put in the place of the existing file");
        case FileOperation::Close:
            return QT_TRANSLATE_NOOP("Failures", "could not be closed");
        case FileOperation::Remove:
            return QT_TRANSLATE_NOOP("Failures", "is a temporary file that could not be removed");
    }
    // Reached when `operation` matches none of the cases above; the "could not be opened" words
    // stand in, so the function never returns null.
    return FailedWords(FileOperation::Open);
}

// `changed` wins over `existed`: a changed output always gives two pieces, whether or not it
// existed. For example, changed with newBytes 120 and oldBytes 40 gives the first piece counted
// 120, then "then the old file's last %1 byte(s)." counted 40.
std::vector<UnwrittenPhrase> UnwrittenPhrases(bool changed, bool existed, std::uint64_t newBytes,
                                              std::uint64_t oldBytes) {
    if (changed) {
        std::vector<UnwrittenPhrase> phrases{
            {.Text = QT_TRANSLATE_N_NOOP("Failures",
                                         "was written only in part: it holds the first %1 "
                                         "byte(s) of the new document, "),
             .Counted = true,
             .Count = newBytes}};
        // With no old bytes left, the uncounted words are chosen rather than a count of 0.
        if (oldBytes > 0)
            phrases.push_back(
                {.Text = QT_TRANSLATE_N_NOOP("Failures", "then the old file's last %1 byte(s)."),
                 .Counted = true,
                 .Count = oldBytes});
        else
            phrases.push_back(
                {.Text = QT_TRANSLATE_NOOP("Failures", "and nothing of the old file.")});
        return phrases;
    }
    // Not changed: an output that existed gets one piece that also says the file was left
    // unchanged; otherwise the piece says only that it was not written.
    if (existed)
        return {{.Text = QT_TRANSLATE_NOOP(
                     "Failures", "was not written. The existing file was left unchanged.")}};
    return {{.Text = QT_TRANSLATE_NOOP("Failures", "was not written.")}};
}

}  // namespace tamvero
