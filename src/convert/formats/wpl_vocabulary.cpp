/*
 * Reads WPL and ZPL playlists by giving the shared XML playlist reader a vocabulary for their
 * elements. The reader calls RoleOf for each element below the root, and RoleOf maps head, title,
 * body and nested seq elements to roles. Each media element is handled at once from its start
 * tag's attributes: it is written into the reader's shared XmlTrack and handed to the sink, so its
 * end tag is never needed. Names match only in their exact case.
 */
#include <memory>

#include "convert/formats/playlist_reader.h"
#include "convert/formats/xml_playlist_reader.h"
#include "convert/formats/xml_vocabulary.h"
#include "convert/text/ascii.h"

namespace tamvero {

namespace {

// WPL's, and ZPL's, which has WPL's structure: each <media src> in every <seq>, names as they
// are written.
class WplVocabulary : public XmlVocabulary {
  public:
    explicit WplVocabulary(XmlReading& reading) : reading_(reading) {}

    // ZPL is WPL's structure; either root is taken for either name.
    bool IsRoot(std::string_view name) const override {
        return Is(name, "smil") || Is(name, "zpl");
    }
    std::string_view Root() const override { return "smil"; }

    // Every other element gets Other, and the shared reader then gives Other to its whole subtree,
    // so a media element counts only as a direct child of a seq.
    Role RoleOf(std::string_view name, Role parent, const XML_Char** attributes) override {
        if (parent == Role::Root && Is(name, "head")) return Role::Head;
        if (parent == Role::Head && Is(name, "title")) return Role::Title;
        if (parent == Role::Root && Is(name, "body")) return Role::Body;
        if ((parent == Role::Body || parent == Role::Seq) && Is(name, "seq")) return Role::Seq;
        if (Is(name, "smartPlaylist")) reading_.Note(FindingKind::SmartPlaylists);
        if (parent == Role::Seq && Is(name, "media")) Media(attributes);
        return Role::Other;
    }

  private:
    static bool Is(std::string_view name, std::string_view wanted) {
        // False asks for an exact match, so "SEQ" is not "seq".
        return SameName(name, wanted, false);
    }

    void Media(const XML_Char** attributes) {
        const XML_Char* source = AttributeNamed(attributes, "src", false);
        // An empty src is treated like a missing one: it is noted as an entry without a location,
        // and no track is handed on.
        if (!source || !*source) {
            reading_.NoLocation();
            return;
        }
        // Zune's players write what they know of the track beside it.
        const bool info = reading_.WantInfo();
        const XML_Char* title = info ? AttributeNamed(attributes, "trackTitle", false) : nullptr;
        const XML_Char* artist = info ? AttributeNamed(attributes, "trackArtist", false) : nullptr;
        const XML_Char* duration = info ? AttributeNamed(attributes, "duration", false) : nullptr;
        XmlTrack& track = reading_.Track();
        track.Location = source;
        track.Title = title ? title : "";
        track.Creator = artist ? artist : "";
        // The attribute values are copied into the track's strings first, so the C1 repair edits
        // those copies.
        for (std::string* text : {&track.Location, &track.Title, &track.Creator})
            reading_.C1AsWindows1252(*text);
        // The duration attribute is read as milliseconds, and -1 means the length is unknown.
        reading_.HandTrack(track.Location,
                           {.Title = track.Title,
                            .Creator = track.Creator,
                            .DurationMs = duration ? MillisecondsAsMs(duration) : -1});
    }

    XmlReading& reading_;
};

std::unique_ptr<XmlVocabulary> MakeWplVocabulary(XmlReading& reading) {
    return std::make_unique<WplVocabulary>(reading);
}

}  // namespace

// WPL and ZPL share one vocabulary; the format only changes which title the reader's faults name.
std::unique_ptr<PlaylistReader> MakeWplReader(const ReaderSetup& setup) {
    return MakeXmlReader(PlaylistFormat::Wpl, MakeWplVocabulary, setup);
}

std::unique_ptr<PlaylistReader> MakeZplReader(const ReaderSetup& setup) {
    return MakeXmlReader(PlaylistFormat::Zpl, MakeWplVocabulary, setup);
}

}  // namespace tamvero
