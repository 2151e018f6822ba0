#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamvero {

// Replaces every "&" by "&amp;", an "&" that begins an entity included.
void EscapeAmpersands(std::string& text);

// Replaces "<", ">" and '"' by their entities. Run after EscapeAmpersands: it leaves "&" alone.
void EscapeMarkup(std::string& text);

// Makes UTF-8 text fit for XML 1.0: a TAB becomes "&#9;" (a reader would turn it into a blank
// in an attribute), and each character XML cannot hold at all becomes U+FFFD. Run after the
// escapes: it leaves "&" alone.
void MakeXmlSafe(std::string& text);

// True when UTF-8 text needs one of the three transforms above to stand in a document.
bool NeedsDocumentEscapes(std::string_view text);

// UTF-8 text as ISO-8859-1; a character that ISO-8859-1 lacks becomes "?".
std::string Utf8ToLatin1(std::string_view text);
// The same, into `latin1`, reusing its storage. True when a character was lost (became "?").
bool Utf8ToLatin1(std::string_view text, std::string& latin1);

// The count in decimal, at most its first 9 characters.
std::string CountText(std::int32_t count);

}  // namespace tamvero
