#pragma once

#include <QFontMetrics>
#include <QString>

#include "convert/findings/run_findings.h"

namespace tamvero {

// A run's finding as a paragraph of the window's findings box, in the user's language: the
// window's sentence, what the user can do in the window (`prefixBox` names the prefix's box),
// and on a line of its own where it was first found, with the entry there (or the first of
// what is no line's, such as a folder), elided in the middle to fit a line of the box in
// `font`; then each of two files the entry may name, on a line of its own.
QString FindingParagraph(const Finding& finding, const QString& prefixBox,
                         const QFontMetrics& font);

}  // namespace tamvero
