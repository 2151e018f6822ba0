#pragma once

#include <QString>

namespace tamvero {

// Hands a document or web address to the desktop's default handler, with no shell in between.
// Each text counts with at most its first 79 characters. The handler takes no parameters, so a
// call with parameters is refused. Returns whether the handler could be started.
bool OpenWithShell(const QString& document, const QString& parameters, const QString& folder,
                   int showMode);

}  // namespace tamvero
