#include "convert/formats/playlist_writer.h"
#include "convert/text/document_text.h"
#include "convert/text/line_text.h"

namespace tamvero {

namespace {

// PLS version 2, in UTF-8: FileN, TitleN and LengthN (whole seconds) for each track, from 1.
// The number of entries is known only at the end, and goes there: readers take the keys in
// any order.
class PlsWriter : public PlaylistWriter {
  public:
    explicit PlsWriter(LineWriter& output) : output_(output) {}

    bool Begin(std::string_view) override {
        output_.WriteLine("[playlist]");
        return false;
    }

    EntryNotes Entry(std::string_view entry, const TextScan& scan, const TrackInfo& info) override {
        EntryNotes notes;
        const std::string number = std::to_string(++count_);
        // Breaks replaced, the entry is as UTF-8 as it was.
        const std::string_view file = AsOneLine(entry, unbroken_, notes.LineBreak);
        Key("File", number, file, scan.Utf8);
        notes.Read = AsUtf8(file, scan, read_);
        if (!info.Title.empty() || !info.Creator.empty()) {
            const std::string title = DisplayTitle(info);
            Key("Title", number, AsOneLine(title, unbrokenTitle_, notes.LineBreak),
                IsValidUtf8(title));
        }
        if (info.DurationMs >= 0)
            Key("Length", number, std::to_string(WholeSeconds(info.DurationMs)), true);
        return notes;
    }

    std::string_view EntryAsRead(std::string_view entry, const TextScan& scan) override {
        bool broken = false;
        return AsUtf8(AsOneLine(entry, asReadLine_, broken), scan, asRead_);
    }

    void End(std::uint64_t count) override {
        output_.WriteLine("NumberOfEntries=" + std::to_string(count));
        output_.WriteLine("Version=2");
    }

  private:
    void Key(std::string_view key, std::string_view number, std::string_view value, bool utf8) {
        output_.Append(key);
        output_.Append(number);
        output_.Append("=");
        TakeAsUtf8(value, TextScan{.Utf8 = utf8}, work_,
                   [&](std::string_view piece) { output_.Append(piece); });
        output_.EndLine();
    }

    LineWriter& output_;
    // The entry's and the title's apart: the entry's is read after the title is written.
    std::string work_, unbroken_, unbrokenTitle_, read_;
    std::string asReadLine_, asRead_;
    std::uint64_t count_ = 0;
};

}  // namespace

std::unique_ptr<PlaylistWriter> MakePlsWriter(LineWriter& output, const WriterSetup&) {
    return std::make_unique<PlsWriter>(output);
}

}  // namespace tamvero
