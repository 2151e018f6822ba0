#include "conversion_run.h"

#include <cstring>
#include <limits>
#include <optional>

#include "line_writer.h"
#include "playlist_names.h"
#include "text_encoding.h"
#include "text_transforms.h"

namespace tamvero {

namespace {

constexpr std::string_view kHeader = "<?wpl version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kTitleStart = "<smil><head><title>";
constexpr std::string_view kTitleEnd = "</title></head><body><seq>";
constexpr std::string_view kEntryStart = "<media src=\"";
constexpr std::string_view kEntryEnd = "\"/>";
constexpr std::string_view kFooter = "</seq></body></smil>";

bool HoldsMarkup(std::string_view text) {
    for (char markup : {'&', '<', '>', '"'})
        if (std::memchr(text.data(), markup, text.size())) return true;
    return false;
}

// Makes the text fit the document, which declares UTF-8: bytes that are not UTF-8 are taken
// as the Windows code page that such playlists were saved in; markup is escaped.
void MakeDocumentText(std::string& text, bool isUtf8) {
    if (!isUtf8) text = Windows1252ToUtf8(text);
    EscapeAmpersands(text);
    EscapeMarkup(text);
}

// A buffer that grew for one very long line gives its memory back.
void Release(std::string& buffer) {
    constexpr std::size_t kKeep = 1 << 20;
    if (buffer.capacity() > kKeep) std::string().swap(buffer);
}

std::string_view WithoutPrefix(std::string_view line, std::string_view prefix) {
    if (!prefix.empty() && line.substr(0, prefix.size()) == prefix)
        line.remove_prefix(prefix.size());
    return line;
}

void Report(const std::optional<FileFailure>& failure, RunObserver& observer) {
    if (failure) observer.FileFailed(*failure);
}

}  // namespace

void MediaEntry(LineWriter& document, std::string_view entry) {
    document.WritePieces({kEntryStart, entry, kEntryEnd});
}

void ConversionRun(const RunParameters& parameters, RunObserver& observer,
                   const FileAccess& access) {
    LineReader input(*access.calls, access.blockSize);
    input.OpenForReading(parameters.InputPath);
    input.DropByteOrderMark();

    LineWriter document(*access.calls, access.blockSize);
    document.OpenForWriting(parameters.OutputPath);

    std::string title(DocumentTitle(parameters.OutputPath));
    MakeDocumentText(title, IsValidUtf8(title));
    document.WriteLine(kHeader);
    document.WritePieces({kTitleStart, title, kTitleEnd});

    LineWriter sideCopy(*access.calls, access.blockSize);
    if (parameters.WantSideCopy) {
        std::string sideCopyPath = SideCopyPath(parameters.OutputPath);
        observer.SideCopyNamed(sideCopyPath);
        sideCopy.OpenForWriting(sideCopyPath);
    }

    std::int32_t count = 0;
    // Reused from line to line: the run allocates nothing per line once they have grown, and
    // holds at most the line and one working copy of it.
    std::string line, sideCopyLine;
    while (!input.AtEnd()) {
        Release(line);
        input.ReadFullLineInto(line);
        std::string_view text = WithoutPrefix(line, parameters.Prefix);
        if (parameters.WantSideCopy) {
            Utf8ToLatin1(text, sideCopyLine);
            sideCopy.WriteLine(sideCopyLine);
            Release(sideCopyLine);
        }
        // An empty line names no file: it is passed over like a comment.
        if (text.empty() || text.front() == '#') continue;
        const bool isUtf8 = IsValidUtf8(text);
        if (!isUtf8 || HoldsMarkup(text)) {
            // Rewritten in the line's own storage: the side copy is written already.
            line.erase(0, line.size() - text.size());
            MakeDocumentText(line, isUtf8);
            text = line;
        }
        MediaEntry(document, text);
        // Saturate rather than overflow on a playlist of more than 2^31 - 1 entries.
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
        observer.TrackConverted(count);
    }
    document.WriteLine(kFooter);

    if (parameters.WantSideCopy) sideCopy.CloseFile();
    document.CloseFile();
    input.CloseFile();

    Report(input.Failure(), observer);
    Report(document.Failure(), observer);
    Report(sideCopy.Failure(), observer);
}

}  // namespace tamvero
