#include "convert/formats/playlist_writer.h"
#include "convert/text/document_text.h"
#include "convert/text/line_text.h"

namespace tamvero {

namespace {

// The extended M3U that players read: "#EXTM3U", then for each track its "#EXTINF:" line where
// its title or length is known, and its entry.
class M3uWriter : public PlaylistWriter {
  public:
    M3uWriter(LineWriter& output, bool latin1) : output_(output), latin1_(latin1) {}

    bool Begin(std::string_view) override {
        output_.WriteLine("#EXTM3U");
        return false;
    }

    EntryNotes Entry(std::string_view entry, const TextScan& scan, const TrackInfo& info) override {
        EntryNotes notes;
        if (info.Known()) {
            std::string line = "#EXTINF:";
            line += info.DurationMs >= 0 ? std::to_string(WholeSeconds(info.DurationMs)) : "-1";
            (line += ',') += AsOneLine(DisplayTitle(info), unbroken_, notes.LineBreak);
            notes.Lost = Line(line, ScanText(line));
        }
        const std::string_view text = AsLine(entry, unbroken_, marked_, notes.LineBreak);
        const TextScan textScan = text.data() == entry.data() ? scan : ScanText(text);
        const bool lost = Line(text, textScan);
        notes.Lost = lost || notes.Lost;
        notes.Read = ReadBack(text, textScan, lost, read_);
        return notes;
    }

    std::string_view EntryAsRead(std::string_view entry, const TextScan& scan) override {
        bool broken = false;
        const std::string_view text = AsLine(entry, asReadLine_, asReadMarked_, broken);
        return ReadBack(text, text.data() == entry.data() ? scan : ScanText(text), latin1_,
                        asRead_);
    }

    void End(std::uint64_t) override {}

  private:
    // The entry as its line holds it, in `unbroken` or `marked` where it changed.
    static std::string_view AsLine(std::string_view entry, std::string& unbroken,
                                   std::string& marked, bool& broken) {
        const std::string_view text = AsOneLine(entry, unbroken, broken);
        // An entry that begins like a comment, after any blanks, would be read as one: "./"
        // names the same file.
        if (const std::size_t first = text.find_first_not_of(" \t");
            first != std::string_view::npos && text[first] == '#') {
            marked.assign("./").append(text);
            return marked;
        }
        return text;
    }

    // A line as a player reads it back: UTF-8, with ISO-8859-1's "?" where characters were lost.
    static std::string_view ReadBack(std::string_view text, const TextScan& scan, bool lost,
                                     std::string& work) {
        const std::string_view utf8 = AsUtf8(text, scan, work);
        if (!lost) return utf8;
        work = Latin1ToUtf8(Utf8ToLatin1(utf8));
        return work;
    }

    // True when characters were lost.
    bool Line(std::string_view text, const TextScan& scan) {
        if (latin1_) return WriteLatin1Line(output_, text, scan, work_);
        TakeAsUtf8(text, scan, work_, [&](std::string_view piece) { output_.Append(piece); });
        output_.EndLine();
        return false;
    }

    LineWriter& output_;
    bool latin1_;
    std::string work_, unbroken_, marked_, read_;
    std::string asReadLine_, asReadMarked_, asRead_;
};

}  // namespace

std::unique_ptr<PlaylistWriter> MakeM3uWriter(LineWriter& output, bool latin1) {
    return std::make_unique<M3uWriter>(output, latin1);
}

}  // namespace tamvero
