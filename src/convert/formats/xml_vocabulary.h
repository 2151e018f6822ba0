#pragma once

#include <expat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/entries/track_info.h"
#include "convert/files/line_reader.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/track_sink.h"
#include "convert/text/ascii.h"

namespace tamvero {

// What an element is to the reader.
enum class Role : unsigned char {
    Other,
    Root,
    Head,
    Title,  // of the playlist, or of a track
    Body,
    Seq,
    TrackList,
    Track,  // XSPF's <track>, ASX's <entry>
    Location,
    Creator,
    Duration,
    Ignored,  // XSPF's <extension> and all within it
};

// The track the reader is at: what its elements gave so far.
struct XmlTrack {
    std::string Location, Title, Creator;
    std::int64_t DurationMs = -1;
};

// What the shared parser does for a vocabulary, at the element it is at.
class XmlReading {
  public:
    // The output holds the tracks' titles and lengths: they are looked for.
    virtual bool WantInfo() const = 0;
    // The track the reader is at.
    virtual XmlTrack& Track() = 0;
    // A finding, on the parser's line.
    virtual void Note(FindingKind kind, std::string_view entry = {}) = 0;
    // An entry without a location, which no player can play, is left out and told.
    virtual void NoLocation() = 0;
    // One track handed to the sink, after the playlist's title, on the parser's line.
    virtual void HandTrack(std::string_view entry, const TrackInfo& info) = 0;
    // A C1 control is a character nobody means: it is read as the Windows-1252 character of
    // its number, and told, on the parser's line.
    virtual void C1AsWindows1252(std::string& text) = 0;

  protected:
    ~XmlReading() = default;
};

// One XML playlist vocabulary: its root, the roles of its elements, its bases and its names'
// case. The shared parser (xml_playlist_reader.cpp) reads the document by it.
class XmlVocabulary {
  public:
    virtual ~XmlVocabulary() = default;
    // How the reading ends where the document is read otherwise or refused: its fault, if any.
    struct Ended {
        std::optional<DocumentFault> Fault;
    };
    // Before the first piece of the document is parsed, given its start: the end of the
    // reading, where the document is read otherwise (ASX's [Reference] form) or is refused.
    virtual std::optional<Ended> Begin(std::string_view /*start*/, LineReader& /*input*/,
                                       TrackSink& /*sink*/, RunFindings& /*findings*/) {
        return std::nullopt;
    }
    // Each piece, before the parser sees it: ASX folds its names to lower case.
    virtual void Fold(char* /*piece*/, std::size_t /*size*/) {}
    // The root element's name is the vocabulary's; otherwise the name it wants.
    virtual bool IsRoot(std::string_view name) const = 0;
    virtual std::string_view Root() const = 0;
    // The role of an element within the root, whose parent is of `parent` (neither Other nor
    // Ignored), and what its start tag hands on.
    virtual Role RoleOf(std::string_view name, Role parent, const XML_Char** attributes) = 0;
    // Once the element's role is known, before a track's fields are cleared.
    virtual void Opened(Role /*role*/, std::string_view /*name*/, const XML_Char** /*attributes*/) {
    }
    // The base a <location>'s text is resolved against.
    virtual std::string_view LocationBase() const { return {}; }
    // A track's location, non-empty, as it is handed on.
    virtual void Closing(std::string& /*location*/) {}
};

inline bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Two names alike, in any case or as they are written.
inline bool SameName(std::string_view name, std::string_view wanted, bool anyCase) {
    if (name.size() != wanted.size()) return false;
    if (anyCase) return StartsWithNoCase(name, wanted);
    // Names are a few letters: compared here, without a call for each.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] != wanted[i]) return false;
    return true;
}

// A name without its namespace prefix.
inline std::string_view LocalName(const XML_Char* name) {
    const XML_Char* local = name;
    const XML_Char* at = name;
    for (; *at; ++at)
        if (*at == ':') local = at + 1;
    return {local, static_cast<std::size_t>(at - local)};
}

// The value of the attribute of that local name, or null.
inline const XML_Char* AttributeNamed(const XML_Char** attributes, std::string_view wanted,
                                      bool anyCase) {
    for (; attributes[0]; attributes += 2)
        if (SameName(LocalName(attributes[0]), wanted, anyCase)) return attributes[1];
    return nullptr;
}

}  // namespace tamvero
