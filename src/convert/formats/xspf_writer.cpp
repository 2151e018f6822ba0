#include "convert/entries/entry_paths.h"
#include "convert/formats/playlist_writer.h"
#include "convert/text/document_text.h"

namespace tamvero {

namespace {

// XSPF as VLC and its peers read it: each entry a URI in <location>, the title, creator and
// duration that are known beside it.
class XspfWriter : public PlaylistWriter {
  public:
    explicit XspfWriter(LineWriter& output) : output_(output) {}

    void Begin(std::string_view title) override {
        output_.WriteLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        output_.WriteLine("<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">");
        output_.Append("  <title>");
        WriteDocumentText(output_, title, work_);
        output_.WriteLine("</title>");
        output_.WriteLine("  <trackList>");
    }

    EntryNotes Entry(std::string_view entry, const TextScan& scan, const TrackInfo& info) override {
        output_.Append("    <track><location>");
        std::string_view utf8 = entry;
        if (!scan.Utf8) utf8 = utf8_ = Windows1252ToUtf8(entry);
        // A stream is a URI already; a path becomes one, of ASCII alone.
        if (IsUrl(utf8)) {
            WriteDocumentText(output_, utf8, ScanText(utf8), work_, true);
        } else {
            location_.clear();
            AppendPathAsUri(utf8, location_);
            WriteDocumentText(output_, location_, ScanText(location_), work_);
        }
        output_.Append("</location>");
        Element("title", info.Title);
        Element("creator", info.Creator);
        if (info.DurationMs >= 0) {
            output_.Append("<duration>");
            output_.Append(std::to_string(info.DurationMs));
            output_.Append("</duration>");
        }
        output_.WriteLine("</track>");
        return {};
    }

    void End(std::uint64_t) override {
        output_.WriteLine("  </trackList>");
        output_.WriteLine("</playlist>");
    }

  private:
    void Element(std::string_view name, std::string_view text) {
        if (text.empty()) return;
        output_.Append("<");
        output_.Append(name);
        output_.Append(">");
        WriteDocumentText(output_, text, ScanText(text), work_, true);
        output_.Append("</");
        output_.Append(name);
        output_.Append(">");
    }

    LineWriter& output_;
    std::string work_, utf8_, location_;
};

}  // namespace

std::unique_ptr<PlaylistWriter> MakeXspfWriter(LineWriter& output) {
    return std::make_unique<XspfWriter>(output);
}

}  // namespace tamvero
