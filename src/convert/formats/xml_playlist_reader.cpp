#include "convert/formats/xml_playlist_reader.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "convert/entries/entry_paths.h"
#include "convert/formats/asx_name_fold.h"
#include "convert/formats/asx_references.h"
#include "convert/formats/playlist_reader.h"
#include "convert/text/ascii.h"
#include "convert/text/text_encoding.h"

// Expat 2.6 puts off reading again markup that spans feeds until much more has come, and so do
// the releases of 2.5 that took that change back (Debian 12's since 2.5.0-1+deb12u2), whose
// headers still say 2.5. Declared weak, it is found wherever the library that runs has it,
// whatever headers the build saw; null where the library has none, which never puts it off.
extern "C" [[gnu::weak]] XML_Bool XML_SetReparseDeferralEnabled(XML_Parser parser,
                                                                XML_Bool enabled);

namespace tamvero {

namespace {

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

// An element's name without its namespace prefix.
std::string_view LocalName(const XML_Char* name) {
    const XML_Char* local = name;
    const XML_Char* at = name;
    for (; *at; ++at)
        if (*at == ':') local = at + 1;
    return {local, static_cast<std::size_t>(at - local)};
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void TrimXmlSpace(std::string& text) {
    if (text.empty() || (!IsXmlSpace(text.front()) && !IsXmlSpace(text.back()))) return;
    std::size_t end = text.size();
    while (end > 0 && IsXmlSpace(text[end - 1])) --end;
    std::size_t start = 0;
    while (start < end && IsXmlSpace(text[start])) ++start;
    text.erase(end).erase(0, start);
}

bool SameName(std::string_view name, std::string_view wanted, bool anyCase) {
    if (name.size() != wanted.size()) return false;
    if (anyCase) return StartsWithNoCase(name, wanted);
    // Names are a few letters: compared here, without a call for each.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] != wanted[i]) return false;
    return true;
}

constexpr std::size_t kFeed = 1 << 20;
// How much of an open element's name is kept, to say which one a document cut short left open.
constexpr std::size_t kNameKept = 64;
// The bytes of a piece of markup that tell what it is and name its tag: "</", the name and the
// byte after it, two bytes a character in UTF-16.
constexpr std::size_t kFirstKept = 2 * (kNameKept + 3);

// A limit in MiB, as its fault names it.
std::string MiB(std::uint64_t bytes) { return std::to_string(bytes >> 20); }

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

bool IsNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ':';
}

// The ASCII characters that begin a piece of markup in the document's own bytes, UTF-16 too; at
// most `wanted` of them, up to the first that is not ASCII.
std::string AsciiStart(std::string_view bytes, std::size_t wanted) {
    const bool bigEndian = bytes.size() >= 2 && bytes[0] == '\0';
    const bool littleEndian = !bigEndian && bytes.size() >= 2 && bytes[1] == '\0';
    const std::size_t step = bigEndian || littleEndian ? 2 : 1;
    std::string text;
    for (std::size_t at = 0; at + step <= bytes.size() && text.size() < wanted; at += step) {
        const char c = bytes[at + (bigEndian ? 1 : 0)];
        if ((step == 2 && bytes[at + (bigEndian ? 0 : 1)] != '\0') ||
            static_cast<unsigned char>(c) >= 0x80)
            break;
        text += c;
    }
    return text;
}

// What a piece of markup is, told by its first bytes (a comment, the <media> tag), as the fault
// of its being too long: its code, and a tag's name.
DocumentFault MarkupTooLongFault(std::string_view bytes) {
    const std::string start = AsciiStart(bytes, kNameKept + 2);
    const std::vector<std::string> limit{MiB(kLongestMarkup)};
    if (start.starts_with("<!--"))
        return {.Code = DocumentFaultCode::CommentTooLong, .Names = limit};
    if (start.starts_with("<?"))
        return {.Code = DocumentFaultCode::InstructionTooLong, .Names = limit};
    if (start.starts_with("<!"))
        return {.Code = DocumentFaultCode::DeclarationTooLong, .Names = limit};
    if (start.starts_with("&"))
        return {.Code = DocumentFaultCode::ReferenceTooLong, .Names = limit};
    if (!start.starts_with("<")) return {.Code = DocumentFaultCode::MarkupTooLong, .Names = limit};
    const std::size_t first = start.starts_with("</") ? 2 : 1;
    std::size_t name = first;
    while (name < start.size() && IsNameByte(start[name])) ++name;
    // Named only when the whole name was read.
    if (name == first || name == start.size() ||
        std::string_view(" \t\r\n/>").find(start[name]) == std::string_view::npos)
        return {.Code = DocumentFaultCode::TagTooLong, .Names = limit};
    return {
        .Code = first == 2 ? DocumentFaultCode::EndTagTooLong : DocumentFaultCode::StartTagTooLong,
        .Names = {start.substr(first, name - first), MiB(kLongestMarkup)}};
}

class XmlPlaylistReader {
  public:
    XmlPlaylistReader(PlaylistFormat format, TrackSink& sink, RunFindings& findings, bool wantInfo)
        : format_(format),
          sink_(sink),
          findings_(findings),
          anyCase_(format == PlaylistFormat::Asx),
          wantInfo_(wantInfo),
          vocabulary_(VocabularyOf(format)) {}

    std::optional<DocumentFault> Read(LineReader& input) {
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
            XML_ParserCreate(nullptr), &XML_ParserFree);
        if (!parser) throw std::bad_alloc();
        parser_ = parser.get();
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &Start, &End);
        XML_SetStartDoctypeDeclHandler(parser_, &Doctype);
        XML_SetEntityDeclHandler(parser_, &EntityDeclared);
        XML_SetUnknownEncodingHandler(parser_, &UnknownEncoding, nullptr);
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
        // The feeds below bound what the parser holds; it must look at every one of them, or a
        // markup of the longest length allowed would be refused unread.
        if (&XML_SetReparseDeferralEnabled) XML_SetReparseDeferralEnabled(parser_, XML_FALSE);
        std::uint64_t fed = 0;
        for (;;) {
            // The bytes fed since the start of the markup the parser has not seen the end of.
            // It is fed no further than the longest markup allowed past that start, so the
            // markup is refused exactly when it is longer, wherever the feeds fall.
            const std::uint64_t held = fed - markupStart_;
            if (held >= kLongestMarkup) {
                MarkupTooLong();
                return Fault();
            }
            const std::size_t wanted =
                static_cast<std::size_t>(std::min<std::uint64_t>(kFeed, kLongestMarkup - held));
            // The parser reads markup that spans two calls again from its start: it is given a
            // large piece each time, read straight into its buffer.
            char* piece = static_cast<char*>(XML_GetBuffer(parser_, static_cast<int>(wanted)));
            if (!piece) throw std::bad_alloc();
            std::size_t filled = 0;
            while (filled < wanted) {
                const std::size_t read = input.ReadBytesInto(piece + filled, wanted - filled);
                if (read == 0) break;
                filled += read;
            }
            if (input.Failure()) return std::nullopt;
            const bool last = filled < wanted;
            if (const std::string_view start(piece, filled);
                fed == 0 && format_ == PlaylistFormat::Asx) {
                if (BeginsReferences(start))
                    return ReadAsxReferences(start, input, sink_, findings_);
                if (IsUtf16(start)) {
                    // Big-endian by its mark, or by a zero byte first.
                    const bool big = start.starts_with("\xFE\xFF") || start.front() == '\0';
                    fold_.emplace(big ? AsxNameFold::Units::Utf16Big
                                      : AsxNameFold::Units::Utf16Little);
                } else {
                    if (const std::optional<std::uint64_t> line = LineOfNoMarkup(start))
                        return DocumentFault{.Line = *line, .Code = DocumentFaultCode::NotAsx};
                    fold_.emplace();
                }
            }
            if (fold_) fold_->Fold(piece, filled);
            const std::uint64_t pieceStart = fed;
            fed += filled;
            const XML_Status status =
                XML_ParseBuffer(parser_, static_cast<int>(filled), last ? XML_TRUE : XML_FALSE);
            if (thrown_) std::rethrow_exception(thrown_);
            if (status != XML_STATUS_OK) return Fault();
            if (last) {
                TakeTitle();
                return std::nullopt;
            }
            Held(pieceStart, std::string_view(piece, filled));
        }
    }

  private:
    static XmlPlaylistReader& Self(void* data) { return *static_cast<XmlPlaylistReader*>(data); }

    // A C++ exception does not pass through the parser: it is kept and thrown after it.
    template <typename Call>
    static void Guarded(void* data, Call call) {
        XmlPlaylistReader& self = Self(data);
        try {
            call(self);
        } catch (...) {
            self.thrown_ = std::current_exception();
            XML_StopParser(self.parser_, XML_FALSE);
        }
    }

    static void Start(void* data, const XML_Char* name, const XML_Char** attributes) {
        Guarded(data, [&](XmlPlaylistReader& self) { self.Opened(name, attributes); });
    }
    static void End(void* data, const XML_Char*) {
        Guarded(data, [&](XmlPlaylistReader& self) { self.Closed(); });
    }
    static void Text(void* data, const XML_Char* text, int length) {
        Guarded(data, [&](XmlPlaylistReader& self) {
            self.Took(std::string_view(text, static_cast<std::size_t>(length)));
        });
    }

    static void Doctype(void* data, const XML_Char*, const XML_Char* systemId,
                        const XML_Char* publicId, int hasInternalSubset) {
        if (systemId || publicId || hasInternalSubset)
            Self(data).Stop(DocumentFaultCode::OwnDeclarations);
    }

    static void EntityDeclared(void* data, const XML_Char*, int, const XML_Char*, int,
                               const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
        Self(data).Stop(DocumentFaultCode::EntityDeclaration);
    }

    // Windows-1252, which expat does not know by itself and older players declare.
    static int UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
        const std::string_view named(name);
        if (!SameName(named, "windows-1252", true) && !SameName(named, "cp1252", true))
            return XML_STATUS_ERROR;
        for (int byte = 0; byte < 256; ++byte) {
            const char single = static_cast<char>(byte);
            const std::string utf8 = Windows1252ToUtf8(std::string_view(&single, 1));
            std::u16string unit(1, u'\0');
            DecodeUtf8(utf8, unit.data());
            info->map[byte] = unit[0];
        }
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    // Ends the reading with the fault, found where the parser is, or on the line given.
    void Stop(DocumentFaultCode code, std::vector<std::string> names = {}, std::uint64_t line = 0) {
        if (fault_.Code != DocumentFaultCode::None) return;
        fault_ = {.Code = code, .Names = std::move(names)};
        fault_.Line = line ? line : XML_GetCurrentLineNumber(parser_);
        fault_.Column = line ? 0 : XML_GetCurrentColumnNumber(parser_) + 1;
        XML_StopParser(parser_, XML_FALSE);
    }

    // Where the markup the parser holds begins, after it was fed `piece`, which began at
    // `pieceStart`, and that markup's first bytes, from what it was fed. A parser that has not
    // looked at the piece since its buffer moved says nothing (-1): it took nothing, and the
    // markup begins where it began.
    void Held(std::uint64_t pieceStart, std::string_view piece) {
        if (const XML_Index at = XML_GetCurrentByteIndex(parser_);
            at >= 0 && static_cast<std::uint64_t>(at) != markupStart_) {
            markupStart_ = static_cast<std::uint64_t>(at);
            markupFirst_.clear();
        }
        const std::uint64_t known = markupStart_ + markupFirst_.size();
        if (markupFirst_.size() < kFirstKept && known >= pieceStart &&
            known < pieceStart + piece.size())
            markupFirst_.append(piece.substr(static_cast<std::size_t>(known - pieceStart),
                                             kFirstKept - markupFirst_.size()));
    }

    // The markup the parser holds, at the end of what it was fed, is too long.
    void MarkupTooLong() {
        fault_ = MarkupTooLongFault(markupFirst_);
        fault_.Line = XML_GetCurrentLineNumber(parser_);
        fault_.Column = XML_GetCurrentColumnNumber(parser_) + 1;
    }

    DocumentFault Fault() const {
        if (fault_.Code != DocumentFaultCode::None) return fault_;
        const XML_Error error = XML_GetErrorCode(parser_);
        // Said of a document cut short, whose elements were found.
        const bool open = error == XML_ERROR_NO_ELEMENTS && !roles_.empty();
        return {.Line = XML_GetCurrentLineNumber(parser_),
                .Column = XML_GetCurrentColumnNumber(parser_) + 1,
                .Code = open ? DocumentFaultCode::EndsOpen : DocumentFaultCode::Xml,
                .Names = {open ? OpenName() : std::string(XML_ErrorString(error))}};
    }

    // The innermost open element's name.
    std::string OpenName() const {
        const Name& name = names_[roles_.size() - 1];
        return {name.Bytes.data(), name.Size};
    }

    bool Is(std::string_view name, std::string_view wanted) const {
        return SameName(name, wanted, anyCase_);
    }

    static bool HoldsText(Role role) {
        return role == Role::Title || role == Role::Location || role == Role::Creator ||
               role == Role::Duration;
    }

    Role Parent() const { return roles_.empty() ? Role::Other : roles_.back(); }

    const XML_Char* Attribute(const XML_Char** attributes, std::string_view wanted) const {
        for (; attributes[0]; attributes += 2)
            if (Is(LocalName(attributes[0]), wanted)) return attributes[1];
        return nullptr;
    }

    Role RootRole(std::string_view name) {
        std::string_view wanted;
        switch (format_) {
            case PlaylistFormat::Xspf:
                wanted = "playlist";
                break;
            case PlaylistFormat::Asx:
                wanted = "asx";
                break;
            default:
                // ZPL is WPL's structure; either root is taken for either name.
                if (Is(name, "smil") || Is(name, "zpl")) return Role::Root;
                wanted = "smil";
        }
        if (Is(name, wanted)) return Role::Root;
        Stop(DocumentFaultCode::WrongRoot,
             {std::string(FormatTitle(format_)), std::string(name), std::string(wanted)});
        return Role::Other;
    }

    // The role of an element within the root, by the document's vocabulary: chosen once, by
    // its format.
    using Vocabulary = Role (XmlPlaylistReader::*)(std::string_view name, Role parent,
                                                   const XML_Char** attributes);
    static Vocabulary VocabularyOf(PlaylistFormat format) {
        switch (format) {
            case PlaylistFormat::Xspf:
                return &XmlPlaylistReader::XspfRole;
            case PlaylistFormat::Asx:
                return &XmlPlaylistReader::AsxRole;
            default:
                return &XmlPlaylistReader::WplRole;
        }
    }

    Role RoleOf(std::string_view name, const XML_Char** attributes) {
        const Role parent = Parent();
        if (roles_.empty()) return RootRole(name);
        if (parent == Role::Ignored || parent == Role::Other) return parent;
        return (this->*vocabulary_)(name, parent, attributes);
    }

    Role XspfRole(std::string_view name, Role parent, const XML_Char**) {
        // Another program's, wherever it stands: nothing within it is the playlist's.
        if (Is(name, "extension")) return Role::Ignored;
        if (parent == Role::Root && Is(name, "title")) return Role::Title;
        if (parent == Role::Root && Is(name, "trackList")) return Role::TrackList;
        if (parent == Role::TrackList && Is(name, "track")) return Role::Track;
        if (parent != Role::Track) return Role::Other;
        if (Is(name, "location")) return location_.empty() ? Role::Location : Role::Other;
        if (!wantInfo_) return Role::Other;
        if (Is(name, "title")) return Role::Title;
        if (Is(name, "creator")) return Role::Creator;
        return Is(name, "duration") ? Role::Duration : Role::Other;
    }

    Role AsxRole(std::string_view name, Role parent, const XML_Char** attributes) {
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
                Note(FindingKind::EntryReferences, 0, href);
                TakeTitle();
                sink_.Track(ResolvedReference(asxBase_, Href(href)), {}, parserLine_);
            } else {
                NoLocation();
            }
            return Role::Other;
        }
        if (parent != Role::Track) return Role::Other;
        if (Is(name, "ref")) {
            if (const XML_Char* href = Attribute(attributes, "href"); href && location_.empty())
                location_ = Href(href);
            return Role::Other;
        }
        if (!wantInfo_) return Role::Other;
        if (Is(name, "duration")) {
            if (const XML_Char* value = Attribute(attributes, "value"))
                durationMs_ = ClockAsMs(value);
            return Role::Other;
        }
        if (Is(name, "title")) return Role::Title;
        return Is(name, "author") ? Role::Creator : Role::Other;
    }

    // An ASX href, its C1 controls read as Windows-1252's characters.
    std::string Href(const XML_Char* href) {
        std::string text(href);
        C1AsWindows1252(text, XML_GetCurrentLineNumber(parser_));
        return text;
    }

    // WPL's, and ZPL's, which has WPL's structure.
    Role WplRole(std::string_view name, Role parent, const XML_Char** attributes) {
        if (parent == Role::Root && Is(name, "head")) return Role::Head;
        if (parent == Role::Head && Is(name, "title")) return Role::Title;
        if (parent == Role::Root && Is(name, "body")) return Role::Body;
        if ((parent == Role::Body || parent == Role::Seq) && Is(name, "seq")) return Role::Seq;
        if (Is(name, "smartPlaylist")) Note(FindingKind::SmartPlaylists);
        if (parent == Role::Seq && Is(name, "media")) {
            const XML_Char* source = Attribute(attributes, "src");
            if (!source || !*source) {
                NoLocation();
            } else {
                // Zune's players write what they know of the track beside it.
                const XML_Char* title = wantInfo_ ? Attribute(attributes, "trackTitle") : nullptr;
                const XML_Char* artist = wantInfo_ ? Attribute(attributes, "trackArtist") : nullptr;
                const XML_Char* duration = wantInfo_ ? Attribute(attributes, "duration") : nullptr;
                location_ = source;
                title_ = title ? title : "";
                creator_ = artist ? artist : "";
                for (std::string* text : {&location_, &title_, &creator_})
                    C1AsWindows1252(*text, XML_GetCurrentLineNumber(parser_));
                TrackInfo info{.Title = title_,
                               .Creator = creator_,
                               .DurationMs = duration ? MillisecondsAsMs(duration) : -1};
                TakeTitle();
                sink_.Track(location_, info, parserLine_);
            }
        }
        return Role::Other;
    }

    void Opened(const XML_Char* name, const XML_Char** attributes) {
        if (roles_.size() == kDeepestNesting) {
            Stop(DocumentFaultCode::TooDeep, {std::to_string(kDeepestNesting)});
            return;
        }
        const std::string_view local = LocalName(name);
        const std::string_view full(name, static_cast<std::size_t>(local.end() - name));
        const Role role = RoleOf(local, attributes);
        if (format_ == PlaylistFormat::Xspf) TakeBase(role, attributes);
        if (role == Role::Track) {
            location_.clear();
            entryBase_.clear();
            title_.clear();
            creator_.clear();
            durationMs_ = -1;
            trackStart_ = XML_GetCurrentLineNumber(parser_);
        } else if (format_ == PlaylistFormat::Xspf && role != Role::Ignored &&
                   SameName(local, "track", true)) {
            // VLC reads XSPF's names as they are written (totem in any case), and both read
            // tracks only in the <trackList>: so does this reader, and it says so.
            Note(FindingKind::UnreadTracks);
        }
        roles_.push_back(role);
        Name& kept = names_[roles_.size() - 1];
        kept.Size = std::min(full.size(), kNameKept);
        std::memcpy(kept.Bytes.data(), full.data(), kept.Size);
        Collect(HoldsText(role));
        if (collecting_) {
            text_.clear();
            textLine_ = XML_GetCurrentLineNumber(parser_);
        }
    }

    void Closed() {
        const Role role = roles_.back();
        roles_.pop_back();
        Collect(HoldsText(Parent()));
        // A track's texts may stand on lines of their own, indented; the playlist's title is
        // kept as it is, which a name may need.
        if (HoldsText(role) && (role != Role::Title || Parent() == Role::Track))
            TrimXmlSpace(text_);
        if (HoldsText(role)) C1AsWindows1252(text_, textLine_);
        const bool inTrack = Parent() == Role::Track;
        switch (role) {
            case Role::Title:
                if (inTrack)
                    title_.swap(text_);
                else if (!titleGiven_)
                    playlistTitle_.swap(text_);
                break;
            case Role::Location:
                location_ = text_.empty() ? text_ : ResolvedReference(LocationBase(), text_);
                break;
            case Role::Creator:
                creator_.swap(text_);
                break;
            case Role::Duration:
                durationMs_ = MillisecondsAsMs(text_);
                break;
            case Role::Track:
                if (location_.empty()) {
                    NoLocation(trackStart_);
                } else {
                    if (format_ == PlaylistFormat::Asx)
                        location_ = ResolvedReference(entryBase_.empty() ? asxBase_ : entryBase_,
                                                      location_);
                    TakeTitle();
                    sink_.Track(location_,
                                {.Title = title_, .Creator = creator_, .DurationMs = durationMs_},
                                KnownLine(trackStart_));
                }
                break;
            default:
                break;
        }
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

    std::string_view LocationBase() const {
        return format_ == PlaylistFormat::Xspf ? std::string_view(bases_[3]) : std::string_view();
    }

    // The parser hands text only where it is kept: the blanks between elements cost nothing.
    void Collect(bool collecting) {
        if (collecting == collecting_) return;
        collecting_ = collecting;
        XML_SetCharacterDataHandler(parser_, collecting ? &Text : nullptr);
    }

    void Took(std::string_view text) {
        if (text_.size() + text.size() > kLongestText) {
            Stop(DocumentFaultCode::TextTooLong, {OpenName(), MiB(kLongestText)}, textLine_);
            return;
        }
        text_.append(text);
    }

    // A finding's count, and its first line: the parser's, unless given.
    void Note(FindingKind kind, std::uint64_t line = 0, std::string_view entry = {}) {
        findings_.Note(kind, line ? line : XML_GetCurrentLineNumber(parser_), entry);
    }

    // A C1 control is a character nobody means: it stands for the Windows-1252 character of
    // its number, which Windows software wrote as a reference ("&#146;" for U+2019). The parser
    // gives the character, not whether a reference made it, so a raw U+0092 in UTF-8 text is
    // read the same way.
    void C1AsWindows1252(std::string& text, std::uint64_t line) {
        if (C1ControlsAsWindows1252(text) > 0) Note(FindingKind::C1Controls, line, text);
    }

    // An entry without a location, which no player can play, is left out.
    void NoLocation(std::uint64_t line = 0) { Note(FindingKind::EntriesWithoutLocation, line); }

    // The playlist's title goes to the sink before its first track, or not at all.
    void TakeTitle() {
        if (titleGiven_) return;
        titleGiven_ = true;
        if (!playlistTitle_.empty()) sink_.PlaylistTitle(playlistTitle_);
    }

    PlaylistFormat format_;
    TrackSink& sink_;
    RunFindings& findings_;
    bool anyCase_;
    bool wantInfo_;  // the output holds the tracks' titles and lengths
    Vocabulary vocabulary_;
    // ASX's names, folded to lower case before the parser sees them.
    std::optional<AsxNameFold> fold_;
    XML_Parser parser_ = nullptr;
    std::vector<Role> roles_;
    // The names of the open elements, as far as kNameKept.
    struct Name {
        std::array<char, kNameKept> Bytes;
        std::size_t Size;
    };
    std::vector<Name> names_ = std::vector<Name>(kDeepestNesting);
    bool collecting_ = false;
    std::string text_;
    std::uint64_t textLine_ = 0;  // where the element of `text_` begins
    std::string playlistTitle_;
    bool titleGiven_ = false;
    std::string location_, title_, creator_;
    std::array<std::string, 4> bases_;  // by BaseIndex
    std::string asxBase_, entryBase_;   // ASX's <base href>s
    std::int64_t durationMs_ = -1;
    std::uint64_t trackStart_ = 0;  // the line of the track's start tag
    // The line of the event the parser is at.
    struct ParserLine : TrackLine {
        explicit ParserLine(XML_Parser& of) : parser(of) {}
        std::uint64_t Number() const override { return XML_GetCurrentLineNumber(parser); }
        XML_Parser& parser;
    } parserLine_{parser_};
    // Where the markup the parser holds begins, as a count of the bytes fed before it, and its
    // first bytes, as many as name it.
    std::uint64_t markupStart_ = 0;
    std::string markupFirst_;
    DocumentFault fault_;
    std::exception_ptr thrown_;
};

}  // namespace

std::optional<DocumentFault> ReadXmlPlaylist(PlaylistFormat format, LineReader& input,
                                             TrackSink& sink, RunFindings& findings,
                                             bool wantInfo) {
    return XmlPlaylistReader(format, sink, findings, wantInfo).Read(input);
}

namespace {

class XmlReader : public PlaylistReader {
  public:
    XmlReader(PlaylistFormat format, bool wantInfo) : format_(format), wantInfo_(wantInfo) {}

    std::optional<DocumentFault> Read(LineReader& input, TrackSink& sink,
                                      RunFindings& findings) override {
        return ReadXmlPlaylist(format_, input, sink, findings, wantInfo_);
    }

  private:
    PlaylistFormat format_;
    bool wantInfo_;
};

}  // namespace

std::unique_ptr<PlaylistReader> MakeXmlReader(PlaylistFormat format, const ReaderSetup& setup) {
    return std::make_unique<XmlReader>(format, setup.WantInfo);
}

}  // namespace tamvero
