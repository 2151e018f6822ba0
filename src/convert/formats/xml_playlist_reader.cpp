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

void TrimXmlSpace(std::string& text) {
    if (text.empty() || (!IsXmlSpace(text.front()) && !IsXmlSpace(text.back()))) return;
    std::size_t end = text.size();
    while (end > 0 && IsXmlSpace(text[end - 1])) --end;
    std::size_t start = 0;
    while (start < end && IsXmlSpace(text[start])) ++start;
    text.erase(end).erase(0, start);
}

constexpr std::size_t kFeed = 1 << 20;
// How much of an open element's name is kept, to say which one a document cut short left open.
constexpr std::size_t kNameKept = 64;
// The bytes of a piece of markup that tell what it is and name its tag: "</", the name and the
// byte after it, two bytes a character in UTF-16.
constexpr std::size_t kFirstKept = 2 * (kNameKept + 3);

// A limit in MiB, as its fault names it.
std::string MiB(std::uint64_t bytes) { return std::to_string(bytes >> 20); }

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

class XmlPlaylistReader final : XmlReading {
  public:
    XmlPlaylistReader(PlaylistFormat format, MakeVocabulary vocabulary, TrackSink& sink,
                      RunFindings& findings, bool wantInfo)
        : format_(format),
          sink_(sink),
          findings_(findings),
          wantInfo_(wantInfo),
          vocabulary_(vocabulary(*this)) {}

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
            if (fed == 0) {
                if (std::optional<XmlVocabulary::Ended> ended = vocabulary_->Begin(
                        std::string_view(piece, filled), input, sink_, findings_))
                    return std::move(ended->Fault);
            }
            vocabulary_->Fold(piece, filled);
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

    static bool HoldsText(Role role) {
        return role == Role::Title || role == Role::Location || role == Role::Creator ||
               role == Role::Duration;
    }

    Role Parent() const { return roles_.empty() ? Role::Other : roles_.back(); }

    Role RootRole(std::string_view name) {
        if (vocabulary_->IsRoot(name)) return Role::Root;
        const std::string_view wanted = vocabulary_->Root();
        Stop(DocumentFaultCode::WrongRoot,
             {std::string(FormatTitle(format_)), std::string(name), std::string(wanted)});
        return Role::Other;
    }

    Role RoleOf(std::string_view name, const XML_Char** attributes) {
        const Role parent = Parent();
        if (roles_.empty()) return RootRole(name);
        if (parent == Role::Ignored || parent == Role::Other) return parent;
        return vocabulary_->RoleOf(name, parent, attributes);
    }

    void Opened(const XML_Char* name, const XML_Char** attributes) {
        if (roles_.size() == kDeepestNesting) {
            Stop(DocumentFaultCode::TooDeep, {std::to_string(kDeepestNesting)});
            return;
        }
        const std::string_view local = LocalName(name);
        const std::string_view full(name, static_cast<std::size_t>(local.end() - name));
        const Role role = RoleOf(local, attributes);
        vocabulary_->Opened(role, local, attributes);
        if (role == Role::Track) {
            track_.Location.clear();
            track_.Title.clear();
            track_.Creator.clear();
            track_.DurationMs = -1;
            trackStart_ = XML_GetCurrentLineNumber(parser_);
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
                    track_.Title.swap(text_);
                else if (!titleGiven_)
                    playlistTitle_.swap(text_);
                break;
            case Role::Location:
                track_.Location =
                    text_.empty() ? text_ : ResolvedReference(vocabulary_->LocationBase(), text_);
                break;
            case Role::Creator:
                track_.Creator.swap(text_);
                break;
            case Role::Duration:
                track_.DurationMs = MillisecondsAsMs(text_);
                break;
            case Role::Track:
                if (track_.Location.empty()) {
                    NoteAt(FindingKind::EntriesWithoutLocation, trackStart_);
                } else {
                    vocabulary_->Closing(track_.Location);
                    TakeTitle();
                    sink_.Track(track_.Location,
                                {.Title = track_.Title,
                                 .Creator = track_.Creator,
                                 .DurationMs = track_.DurationMs},
                                KnownLine(trackStart_));
                }
                break;
            default:
                break;
        }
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
        // Grown at most to the limit, never past it by doubling.
        if (const std::size_t needed = text_.size() + text.size(); needed > text_.capacity())
            text_.reserve(std::min(kLongestText, std::max(needed, 2 * text_.capacity())));
        text_.append(text);
    }

    // A finding's count, and its first line.
    void NoteAt(FindingKind kind, std::uint64_t line, std::string_view entry = {}) {
        findings_.Note(kind, line, entry);
    }

    // Windows software wrote the Windows-1252 character of a C1 control's number as a
    // reference ("&#146;" for U+2019). The parser gives the character, not whether a reference
    // made it, so a raw U+0092 in UTF-8 text is read the same way.
    void C1AsWindows1252(std::string& text, std::uint64_t line) {
        if (C1ControlsAsWindows1252(text) > 0) NoteAt(FindingKind::C1Controls, line, text);
    }

    // What the vocabulary is given, at the parser's line.
    bool WantInfo() const override { return wantInfo_; }
    XmlTrack& Track() override { return track_; }
    void Note(FindingKind kind, std::string_view entry) override {
        NoteAt(kind, XML_GetCurrentLineNumber(parser_), entry);
    }
    void NoLocation() override { Note(FindingKind::EntriesWithoutLocation, {}); }
    void HandTrack(std::string_view entry, const TrackInfo& info) override {
        TakeTitle();
        sink_.Track(entry, info, parserLine_);
    }
    void C1AsWindows1252(std::string& text) override {
        C1AsWindows1252(text, XML_GetCurrentLineNumber(parser_));
    }

    // The playlist's title goes to the sink before its first track, or not at all.
    void TakeTitle() {
        if (titleGiven_) return;
        titleGiven_ = true;
        if (!playlistTitle_.empty()) sink_.PlaylistTitle(playlistTitle_);
    }

    PlaylistFormat format_;
    TrackSink& sink_;
    RunFindings& findings_;
    bool wantInfo_;  // the output holds the tracks' titles and lengths
    std::unique_ptr<XmlVocabulary> vocabulary_;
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
    XmlTrack track_;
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

class XmlReader : public PlaylistReader {
  public:
    XmlReader(PlaylistFormat format, MakeVocabulary vocabulary, bool wantInfo)
        : format_(format), vocabulary_(vocabulary), wantInfo_(wantInfo) {}

    std::optional<DocumentFault> Read(LineReader& input, TrackSink& sink,
                                      RunFindings& findings) override {
        return XmlPlaylistReader(format_, vocabulary_, sink, findings, wantInfo_).Read(input);
    }

  private:
    PlaylistFormat format_;
    MakeVocabulary vocabulary_;
    bool wantInfo_;
};

}  // namespace

std::unique_ptr<PlaylistReader> MakeXmlReader(PlaylistFormat format, MakeVocabulary vocabulary,
                                              const ReaderSetup& setup) {
    return std::make_unique<XmlReader>(format, vocabulary, setup.WantInfo);
}

}  // namespace tamvero
