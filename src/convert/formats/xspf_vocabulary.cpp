#include <array>
#include <cstring>
#include <memory>

#include "convert/entries/entry_paths.h"
#include "convert/formats/playlist_reader.h"
#include "convert/formats/xml_playlist_reader.h"
#include "convert/formats/xml_vocabulary.h"

namespace tamvero {

namespace {

// XSPF's: each <track> of the <trackList> with its <location>, <title>, <creator> and
// <duration>, names as they are written, locations read against their xml:base.
class XspfVocabulary : public XmlVocabulary {
  public:
    explicit XspfVocabulary(XmlReading& reading) : reading_(reading) {}

    bool IsRoot(std::string_view name) const override { return Is(name, "playlist"); }
    std::string_view Root() const override { return "playlist"; }

    Role RoleOf(std::string_view name, Role parent, const XML_Char**) override {
        // Another program's, wherever it stands: nothing within it is the playlist's.
        if (Is(name, "extension")) return Role::Ignored;
        if (parent == Role::Root && Is(name, "title")) return Role::Title;
        if (parent == Role::Root && Is(name, "trackList")) return Role::TrackList;
        if (parent == Role::TrackList && Is(name, "track")) return Role::Track;
        if (parent != Role::Track) return Role::Other;
        if (Is(name, "location"))
            return reading_.Track().Location.empty() ? Role::Location : Role::Other;
        if (!reading_.WantInfo()) return Role::Other;
        if (Is(name, "title")) return Role::Title;
        if (Is(name, "creator")) return Role::Creator;
        return Is(name, "duration") ? Role::Duration : Role::Other;
    }

    void Opened(Role role, std::string_view name, const XML_Char** attributes) override {
        TakeBase(role, attributes);
        // VLC reads XSPF's names as they are written (totem in any case), and both read
        // tracks only in the <trackList>: so does this reader, and it says so.
        if (role != Role::Track && role != Role::Ignored && SameName(name, "track", true))
            reading_.Note(FindingKind::UnreadTracks);
    }

    std::string_view LocationBase() const override { return bases_[3]; }

  private:
    static bool Is(std::string_view name, std::string_view wanted) {
        return SameName(name, wanted, false);
    }

    // XSPF's xml:base, as XML Base reads it: an element's base is its own attribute resolved
    // against its parent's base. Only the elements that hold a location are followed, one base
    // each: <playlist>, <trackList>, <track> and <location>.
    static int BaseIndex(Role role) {
        switch (role) {
            case Role::Root:
                return 0;
            case Role::TrackList:
                return 1;
            case Role::Track:
                return 2;
            case Role::Location:
                return 3;
            default:
                return -1;
        }
    }

    void TakeBase(Role role, const XML_Char** attributes) {
        const int index = BaseIndex(role);
        if (index < 0) return;
        std::string& base = bases_[static_cast<std::size_t>(index)];
        base = index == 0 ? std::string() : bases_[static_cast<std::size_t>(index - 1)];
        for (; attributes[0]; attributes += 2)
            if (std::strcmp(attributes[0], "xml:base") == 0)
                base = ResolvedReference(base, attributes[1]);
    }

    XmlReading& reading_;
    std::array<std::string, 4> bases_;  // by BaseIndex
};

std::unique_ptr<XmlVocabulary> MakeXspfVocabulary(XmlReading& reading) {
    return std::make_unique<XspfVocabulary>(reading);
}

}  // namespace

std::unique_ptr<PlaylistReader> MakeXspfReader(const ReaderSetup& setup) {
    return MakeXmlReader(PlaylistFormat::Xspf, MakeXspfVocabulary, setup);
}

}  // namespace tamvero
