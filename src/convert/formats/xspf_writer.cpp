#include <charconv>
#include <iterator>

#include "convert/entries/entry_paths.h"
#include "convert/formats/playlist_writer.h"
#include "convert/text/document_text.h"

namespace tamvero {

namespace {

// XSPF as VLC and its peers read it: each entry a URI in <location>, the title, creator and
// duration that are known beside it.
class XspfWriter : public PlaylistWriter {
  public:
    XspfWriter(LineWriter& output, const WriterSetup& setup)
        : output_(output), backslashes_(setup.EntryBackslashes) {}

    bool Begin(std::string_view title) override {
        output_.WriteLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        output_.WriteLine("<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">");
        output_.Append("  <title>");
        const bool unfit = WriteDocumentText(output_, title, work_);
        output_.WriteLine("</title>");
        output_.WriteLine("  <trackList>");
        return unfit;
    }

    EntryNotes Entry(std::string_view entry, const TextScan& scan, const TrackInfo& info) override {
        output_.Append("    <track><location>");
        EntryNotes notes;
        // Bytes that escapes named are written as the same escapes; other text that is not
        // UTF-8 is Windows-1252's.
        const std::string_view path = scan.Escaped ? entry : AsUtf8(entry, scan, utf8_);
        // A stream is a URI already; a path becomes one, of ASCII alone, which a player
        // decodes back to the path.
        if (IsUrl(path)) {
            const TextScan urlScan = ScanText(path);
            notes.Unfit = WriteDocumentText(output_, path, urlScan, work_, true);
            notes.Read = DocumentTextAsRead(path, urlScan, notes.Unfit, read_);
        } else {
            location_.clear();
            AppendPathAsUri(path, location_, backslashes_);
            // Of unreserved bytes, "/", a drive's ":" and escapes alone: no markup to look for.
            output_.Append(location_);
            notes.Read = path;
        }
        output_.Append("</location>");
        notes.Unfit = Element("title", info.Title) || notes.Unfit;
        notes.Unfit = Element("creator", info.Creator) || notes.Unfit;
        if (info.DurationMs >= 0) {
            // Its digits made in place: no string a track.
            char digits[24];
            const auto made = std::to_chars(std::begin(digits), std::end(digits), info.DurationMs);
            output_.Append("<duration>");
            output_.Append(std::string_view(digits, static_cast<std::size_t>(made.ptr - digits)));
            output_.Append("</duration>");
        }
        output_.WriteLine("</track>");
        return notes;
    }

    std::string_view EntryAsRead(std::string_view entry, const TextScan& scan) override {
        const std::string_view path = scan.Escaped ? entry : AsUtf8(entry, scan, asReadUtf8_);
        // What XML cannot hold is looked for, as writing would.
        return IsUrl(path) ? RemadeAsRead(path, ScanText(path), true, asRead_) : path;
    }

    void End(std::uint64_t) override {
        output_.WriteLine("  </trackList>");
        output_.WriteLine("</playlist>");
    }

  private:
    // True when characters XML cannot hold became U+FFFD.
    bool Element(std::string_view name, std::string_view text) {
        if (text.empty()) return false;
        output_.Append("<");
        output_.Append(name);
        output_.Append(">");
        const bool unfit = WriteDocumentText(output_, text, ScanText(text), work_, true);
        output_.Append("</");
        output_.Append(name);
        output_.Append(">");
        return unfit;
    }

    LineWriter& output_;
    Backslashes backslashes_;
    std::string work_, utf8_, location_, read_, asReadUtf8_, asRead_;
};

}  // namespace

std::unique_ptr<PlaylistWriter> MakeXspfWriter(LineWriter& output, const WriterSetup& setup) {
    return std::make_unique<XspfWriter>(output, setup);
}

}  // namespace tamvero
