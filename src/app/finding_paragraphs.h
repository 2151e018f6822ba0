#pragma once

#include <QString>

#include "convert/findings/finding_texts.h"

namespace tamvero {

// A run's finding as a paragraph of the window's findings box, in the user's language: the
// converter's sentence, begun with a capital and ended with a full stop.
QString FindingParagraph(const FindingText& finding);

}  // namespace tamvero
