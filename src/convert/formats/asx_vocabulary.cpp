#include <memory>
#include <optional>
#include <string>

#include "convert/entries/entry_paths.h"
#include "convert/formats/asx_name_fold.h"
#include "convert/formats/asx_references.h"
#include "convert/formats/playlist_reader.h"
#include "convert/formats/xml_playlist_reader.h"
#include "convert/formats/xml_vocabulary.h"

namespace tamvero {

namespace {

// A UTF-16 document, by its first two bytes: its byte order mark, or "<" or a blank beside a
// zero byte.
bool IsUtf16(std::string_view start) {
    if (start.starts_with("\xFE\xFF") || start.starts_with("\xFF\xFE")) return true;
    if (start.size() < 2 || (start[0] == '\0') == (start[1] == '\0')) return false;
    const char other = start[0] == '\0' ? start[1] : start[0];
    return other == '<' || IsXmlSpace(other);
}

// The document's first byte other than blanks, after a UTF-8 byte order mark, is "<", or it has
// none: what an XML document begins with. Otherwise the line that byte is on.
std::optional<std::uint64_t> LineOfNoMarkup(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF")) start.remove_prefix(3);
    std::uint64_t line = 1;
    std::size_t at = 0;
    // LF, CR LF and CR alone each end a line, as the parser counts them.
    for (; at < start.size() && IsXmlSpace(start[at]); ++at)
        if (start[at] == '\n' || (start[at] == '\r' && start.substr(at + 1, 1) != "\n")) ++line;
    if (at == start.size() || start[at] == '<') return std::nullopt;
    return line;
}

// ASX's, as Windows Media Player reads it: each <entry> with its first <ref href>, <title>,
// <author> and <duration>, and its <entryref href> as an entry, each href read against the
// <base href> of its <entry> or of the <asx>; element and attribute names in any case, end
// tags too. A file in the [Reference] form is read as that form, and one that is neither that
// nor XML is not an ASX playlist.
class AsxVocabulary : public XmlVocabulary {
  public:
    explicit AsxVocabulary(XmlReading& reading) : reading_(reading) {}

    std::optional<Ended> Begin(std::string_view start, LineReader& input, TrackSink& sink,
                               RunFindings& findings) override {
        if (BeginsReferences(start)) return Ended{ReadAsxReferences(start, input, sink, findings)};
        if (IsUtf16(start)) {
            // Big-endian by its mark, or by a zero byte first.
            const bool big = start.starts_with("\xFE\xFF") || start.front() == '\0';
            fold_.emplace(big ? AsxNameFold::Units::Utf16Big : AsxNameFold::Units::Utf16Little);
        } else {
            if (const std::optional<std::uint64_t> line = LineOfNoMarkup(start))
                return Ended{DocumentFault{.Line = *line, .Code = DocumentFaultCode::NotAsx}};
            fold_.emplace();
        }
        return std::nullopt;
    }

    // The names, folded to lower case before the parser sees them.
    void Fold(char* piece, std::size_t size) override { fold_->Fold(piece, size); }

    bool IsRoot(std::string_view name) const override { return Is(name, "asx"); }
    std::string_view Root() const override { return "asx"; }

    Role RoleOf(std::string_view name, Role parent, const XML_Char** attributes) override {
        if (parent == Role::Root && Is(name, "title")) return Role::Title;
        // The base of the refs that follow, the <asx>'s, or of an <entry>'s own, within the
        // <asx>'s, as Windows Media Player and totem read them.
        if ((parent == Role::Root || parent == Role::Track) && Is(name, "base")) {
            if (const XML_Char* href = Attribute(attributes, "href")) {
                std::string base = Href(href);
                if (parent == Role::Root)
                    asxBase_.swap(base);
                else
                    entryBase_ = ResolvedReference(asxBase_, base);
            }
            return Role::Other;
        }
        // Entries may stand within <repeat>.
        if ((parent == Role::Root || parent == Role::Seq) && Is(name, "repeat")) return Role::Seq;
        if ((parent == Role::Root || parent == Role::Seq) && Is(name, "entry")) return Role::Track;
        // Another playlist, whose entries Windows Media Player plays there: written as an entry
        // that names it, which is how that player opens it.
        if ((parent == Role::Root || parent == Role::Seq) && Is(name, "entryref")) {
            const XML_Char* href = Attribute(attributes, "href");
            if (href && *href) {
                reading_.Note(FindingKind::EntryReferences, href);
                reading_.HandTrack(ResolvedReference(asxBase_, Href(href)), {});
            } else {
                reading_.NoLocation();
            }
            return Role::Other;
        }
        if (parent != Role::Track) return Role::Other;
        XmlTrack& track = reading_.Track();
        if (Is(name, "ref")) {
            if (const XML_Char* href = Attribute(attributes, "href");
                href && track.Location.empty())
                track.Location = Href(href);
            return Role::Other;
        }
        if (!reading_.WantInfo()) return Role::Other;
        if (Is(name, "duration")) {
            if (const XML_Char* value = Attribute(attributes, "value"))
                track.DurationMs = ClockAsMs(value);
            return Role::Other;
        }
        if (Is(name, "title")) return Role::Title;
        return Is(name, "author") ? Role::Creator : Role::Other;
    }

    void Opened(Role role, std::string_view, const XML_Char**) override {
        if (role == Role::Track) entryBase_.clear();
    }

    void Closing(std::string& location) override {
        location = ResolvedReference(entryBase_.empty() ? asxBase_ : entryBase_, location);
    }

  private:
    static bool Is(std::string_view name, std::string_view wanted) {
        return SameName(name, wanted, true);
    }

    static const XML_Char* Attribute(const XML_Char** attributes, std::string_view wanted) {
        return AttributeNamed(attributes, wanted, true);
    }

    // An href, its C1 controls read as Windows-1252's characters.
    std::string Href(const XML_Char* href) {
        std::string text(href);
        reading_.C1AsWindows1252(text);
        return text;
    }

    XmlReading& reading_;
    std::optional<AsxNameFold> fold_;
    std::string asxBase_, entryBase_;  // the <base href>s
};

std::unique_ptr<XmlVocabulary> MakeAsxVocabulary(XmlReading& reading) {
    return std::make_unique<AsxVocabulary>(reading);
}

}  // namespace

std::unique_ptr<PlaylistReader> MakeAsxReader(const ReaderSetup& setup) {
    return MakeXmlReader(PlaylistFormat::Asx, MakeAsxVocabulary, setup);
}

}  // namespace tamvero
