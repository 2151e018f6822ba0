/*
 * Turns file failures and file names into text for messages. OperationName and FailureReason say
 * what failed and why. UnwrittenText says what an output holds after a failed write. ShownName and
 * Quoted make a name fit to print on a terminal: printable ASCII and valid UTF-8 sequences pass
 * through, and every other byte is escaped alone as "\xHH".
 */
#include "cli/failure_text.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "convert/findings/failure_words.h"
#include "convert/text/text_encoding.h"

namespace tamvero {

namespace {

// Five bytes hold the four characters of "\xHH" and the closing NUL; byte 0x1B becomes "\x1B".
void AppendEscaped(std::string& out, unsigned char byte) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
}

}  // namespace

const char* OperationName(FileOperation operation) {
    switch (operation) {
        case FileOperation::Open:
            return "open";
        case FileOperation::Create:
            return "create";
        case FileOperation::Read:
            return "read";
        case FileOperation::Write:
            return "write";
        case FileOperation::Sync:
            return "sync";
        case FileOperation::Replace:
            return "replace";
        case FileOperation::Close:
            return "close";
        case FileOperation::Remove:
            return "remove";
    }
    // Reached only for a value outside the named operations, which is then shown as "open".
    return "open";
}

std::string FailureReason(const FileFailure& failure) { return English(ReasonText(failure)); }

std::string UnwrittenText(const RunOutput& output) {
    // The bytes that a file written only in part holds: "%1 byte", "%1 bytes".
    const auto bytes = [](std::uint64_t count, const char* one, const char* many) {
        std::string text = count == 1 ? one : many;
        // Replaces the "%1" of the chosen text with the count: 3 with the many text gives "the
        // first 3 bytes".
        text.replace(text.find("%1"), 2, std::to_string(count));
        return text;
    };
    // Changed means the file was partly overwritten: its new bytes come first, then what is left
    // of the old file. For example, NewBytes 10 and OldBytes 0 give "...the first 10 bytes of the
    // new document, and nothing of the old file".
    if (output.Changed)
        return bytes(
                   output.NewBytes,
                   "was written only in part: it holds the first %1 byte of the new document, ",
                   "was written only in part: it holds the first %1 bytes of the new document, ") +
               (output.OldBytes > 0 ? bytes(output.OldBytes, "then the old file's last %1 byte",
                                            "then the old file's last %1 bytes")
                                    : std::string("and nothing of the old file"));
    return output.Existed ? "was not written; the existing file was left unchanged"
                          : "was not written";
}

std::string ShownName(const std::string& name) {
    std::string shown;
    std::string_view rest = name;
    while (!rest.empty()) {
        unsigned char byte = static_cast<unsigned char>(rest.front());
        if (byte < 0x80) {
            // Bytes below 0x20 and DEL are escaped, so a tab shows as "\x09".
            if (byte < 0x20 || byte == 0x7F)
                AppendEscaped(shown, byte);
            else
                shown += static_cast<char>(byte);
            rest.remove_prefix(1);
            continue;
        }
        // A byte that begins no sequence gives length 0 and is escaped alone below.
        std::size_t length = Utf8SequenceLength(byte);
        std::string_view sequence = rest.substr(0, length);
        // The C1 controls, U+0080 to U+009F, are commands to a terminal too.
        bool control =
            byte == 0xC2 && sequence.size() == 2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
        // A short, invalid or C1 sequence escapes only its first byte; the bytes after it are
        // looked at again on the next passes.
        if (length == 0 || sequence.size() < length || !IsValidUtf8(sequence) || control) {
            AppendEscaped(shown, byte);
            rest.remove_prefix(1);
            continue;
        }
        shown += sequence;
        rest.remove_prefix(length);
    }
    return shown;
}

std::string Quoted(const std::string& name) {
    // Appended, not `"'" + ShownName(name)`: GCC 12 warns falsely of overlapping copies
    // (-Wrestrict) on a literal added to a temporary string, which a Release build with -Werror
    // fails on.
    std::string quoted(1, '\'');
    quoted.append(ShownName(name)).push_back('\'');
    return quoted;
}

}  // namespace tamvero
