#include "convert/formats/playlist_writer.h"
#include "convert/text/document_text.h"

namespace tamvero {

namespace {

constexpr std::string_view kHeader = "<?wpl version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kTitleStart = "<smil><head><title>";
constexpr std::string_view kTitleEnd = "</title></head><body><seq>";
constexpr std::string_view kEntryStart = "<media src=\"";
constexpr std::string_view kEntryEnd = "\"/>";
constexpr std::string_view kFooter = "</seq></body></smil>";

// The document players read: a media element per entry, and nothing else of a track, which
// Windows Media Player looks up in its library.
class WplWriter : public PlaylistWriter {
  public:
    explicit WplWriter(LineWriter& document) : document_(document) {}

    bool Begin(std::string_view title) override {
        document_.WriteLine(kHeader);
        document_.Append(kTitleStart);
        const bool unfit = WriteDocumentText(document_, title, work_);
        document_.Append(kTitleEnd);
        document_.EndLine();
        return unfit;
    }

    EntryNotes Entry(std::string_view entry, const TextScan& scan, const TrackInfo&) override {
        document_.Append(kEntryStart);
        EntryNotes notes{.Unfit = WriteDocumentText(document_, entry, scan, work_, true)};
        document_.Append(kEntryEnd);
        document_.EndLine();
        notes.Read = DocumentTextAsRead(entry, scan, notes.Unfit, read_);
        return notes;
    }

    std::string_view EntryAsRead(std::string_view entry, const TextScan& scan) override {
        // What XML cannot hold is looked for, as writing would.
        return RemadeAsRead(entry, scan, true, asRead_);
    }

    void End(std::uint64_t) override { document_.WriteLine(kFooter); }

  private:
    LineWriter& document_;
    std::string work_, read_, asRead_;
};

}  // namespace

std::unique_ptr<PlaylistWriter> MakeWplWriter(LineWriter& output, const WriterSetup&) {
    return std::make_unique<WplWriter>(output);
}

}  // namespace tamvero
