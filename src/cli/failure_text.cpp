#include "cli/failure_text.h"

#include <cstdio>
#include <string_view>

#include "convert/files/line_reader.h"
#include "convert/text/text_encoding.h"

namespace tamvero {

namespace {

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
    return "open";
}

std::string FailureReason(const FileFailure& failure) {
    switch (failure.Kind) {
        case FailureKind::System:
            break;
        case FailureKind::InUse:
            return failure.Writing ? "the file is in use by another conversion, or is this "
                                     "conversion's own input"
                                   : "the file is being written by another program";
        case FailureKind::NotRegularFile:
            return "not a regular file";
        case FailureKind::LineTooLong:
            return "line " + std::to_string(failure.Line) + " is longer than " +
                   std::to_string(kLongestLine >> 20) + " MiB: this is not a playlist";
        case FailureKind::Changed:
            return "the file changed while it was read; convert it again once it is saved";
        case FailureKind::CannotReserve:
            return "its folder takes no new file, so it is written in place, and its file "
                   "system cannot set aside the space first, so that a full disk could cut it "
                   "short: nothing was written";
        case FailureKind::NotAPlaylist:
            return "line " + std::to_string(failure.Line) +
                   (failure.Column ? ", column " + std::to_string(failure.Column) : "") + ": " +
                   failure.Detail;
        case FailureKind::ReadOnly:
            return "the file is read-only";
        case FailureKind::Folder:
            return "it is a folder; the output must name a file";
    }
    return SystemReason(failure.Error);
}

std::string UnwrittenText(const RunOutput& output) {
    if (output.Changed) {
        auto bytes = [](std::uint64_t count) {
            return std::to_string(count) + (count == 1 ? " byte" : " bytes");
        };
        return "was written only in part: it holds the first " + bytes(output.NewBytes) +
               " of the new document, " +
               (output.OldBytes > 0 ? "then the old file's last " + bytes(output.OldBytes)
                                    : std::string("and nothing of the old file"));
    }
    if (output.Existed) return "was not written; the existing file was left unchanged";
    return "was not written";
}

std::string ShownName(const std::string& name) {
    std::string shown;
    std::string_view rest = name;
    while (!rest.empty()) {
        unsigned char byte = static_cast<unsigned char>(rest.front());
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F)
                AppendEscaped(shown, byte);
            else
                shown += static_cast<char>(byte);
            rest.remove_prefix(1);
            continue;
        }
        std::size_t length = Utf8SequenceLength(byte);
        std::string_view sequence = rest.substr(0, length);
        // The C1 controls, U+0080 to U+009F, are commands to a terminal too.
        bool control =
            byte == 0xC2 && sequence.size() == 2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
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
