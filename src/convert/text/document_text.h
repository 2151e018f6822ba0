#pragma once

#include <string>
#include <string_view>

#include "convert/text/text_encoding.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

// Text not in UTF-8 is taken a piece at a time, so that even the longest line costs only a
// piece's worth of memory.
inline constexpr std::size_t kTextPiece = 64 * 1024;

// Text that is not UTF-8, read as the Windows code page such playlists were saved in, handed
// to `take` as UTF-8 a piece at a time.
template <typename Take>
void TakeWindows1252AsUtf8(std::string_view text, std::string& work, Take take) {
    for (std::size_t at = 0; at < text.size(); at += kTextPiece) {
        work = Windows1252ToUtf8(text.substr(at, kTextPiece));
        take(std::string_view(work));
    }
}

// Hands the text to `take` as UTF-8: bytes that are not UTF-8 are taken as Windows-1252.
template <typename Take>
void TakeAsUtf8(std::string_view text, const TextScan& scan, std::string& work, Take take) {
    if (scan.Utf8) {
        take(text);
        return;
    }
    TakeWindows1252AsUtf8(text, work, take);
}

// The text as UTF-8, whole: itself, or read as Windows-1252 into `work`.
inline std::string_view AsUtf8(std::string_view text, const TextScan& scan, std::string& work) {
    if (scan.Utf8) return text;
    work = Windows1252ToUtf8(text);
    return work;
}

// Writes text into the document's current line, to anything with an Append(std::string_view)
// (a template: this is every entry's way out): bytes that are not UTF-8 are taken as the
// Windows code page such playlists were saved in, and the text is escaped and made fit for
// XML. The common text, with nothing to rewrite, goes to the document as one piece.
// With `breaksAsReferences`, CR and LF as character references, which a reader keeps as they
// are (an attribute's reader reads them as blanks, and any reader a CR as LF): for text of the
// formats that are read, not only written, since M3U's lines hold neither. True when a
// character XML cannot hold became U+FFFD.
template <typename Sink>
bool WriteDocumentText(Sink& document, std::string_view text, const TextScan& scan,
                       std::string& work, bool breaksAsReferences = false) {
    if (scan.Plain) {
        document.Append(text);
        return false;
    }
    auto append = [&](std::string_view piece) { document.Append(piece); };
    bool unfit = false;
    TakeAsUtf8(text, scan, work, [&](std::string_view piece) {
        unfit = AppendDocumentText(piece, true, append, breaksAsReferences) || unfit;
    });
    return unfit;
}

// The same for text not yet scanned.
template <typename Sink>
bool WriteDocumentText(Sink& document, std::string_view text, std::string& work) {
    return WriteDocumentText(document, text, ScanText(text), work);
}

// The text that WriteDocumentText wrote as a document's reader gives it back, in UTF-8: itself
// unless it was not UTF-8 or `unfit` (characters became U+FFFD), else made in `work`. The
// common case inline, the rest apart.
std::string_view RemadeAsRead(std::string_view text, const TextScan& scan, bool unfit,
                              std::string& work);
inline std::string_view DocumentTextAsRead(std::string_view text, const TextScan& scan, bool unfit,
                                           std::string& work) {
    return scan.Utf8 && !unfit ? text : RemadeAsRead(text, scan, unfit, work);
}

}  // namespace tamvero
