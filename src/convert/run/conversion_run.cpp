#include "convert/run/conversion_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "convert/entries/entry_paths.h"
#include "convert/entries/playlist_names.h"
#include "convert/entries/track_info.h"
#include "convert/files/line_reader.h"
#include "convert/files/line_writer.h"
#include "convert/files/temporary_files.h"
#include "convert/formats/playlist_reader.h"
#include "convert/formats/playlist_writer.h"
#include "convert/formats/track_sink.h"
#include "convert/text/ascii.h"
#include "convert/text/document_text.h"
#include "convert/text/line_text.h"
#include "convert/text/path_parts.h"
#include "convert/text/text_encoding.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

namespace {

// A buffer that grew for one very long line gives its memory back.
void Release(std::string& buffer) {
    constexpr std::size_t kKeep = 1 << 20;
    if (buffer.capacity() > kKeep) std::string().swap(buffer);
}

// What a run works out once, before its lines.
struct RunRules {
    const RunParameters& parameters;
    // The prefix as Windows-1252, for lines in that code page, where it holds letters outside
    // ASCII; empty otherwise.
    std::string windowsPrefix;
    // The input's and the document's folders, absolute, and whether they differ by their
    // names, which --rebase rewrites by...
    std::string inputFolder, documentFolder;
    bool foldersDiffer = false;
    // ...and whether they are other folders: by their identities where both exist, so that a
    // link to the input's folder is that folder.
    bool otherFolder = false;
    // The entries are URIs, as XSPF's are: file: URIs and relative references are always read
    // as the paths they name.
    bool locationsAreUris = false;
};

RunRules MakeRules(const RunParameters& parameters, FileCalls& calls) {
    RunRules rules{.parameters = parameters,
                   .locationsAreUris = FactsOf(parameters.InputFormat).LocationsAreUris};
    const std::string& prefix = parameters.Prefix;
    if (AsciiPrefixLength(prefix) != prefix.size() && IsValidUtf8(prefix) &&
        !Utf8ToWindows1252(prefix, rules.windowsPrefix))
        rules.windowsPrefix.clear();
    std::string workingFolder = parameters.WorkingFolder;
    if (workingFolder.empty() && calls.WorkingFolder(workingFolder) != 0) workingFolder = "./";
    rules.inputFolder = AbsoluteFolder(parameters.InputPath, workingFolder);
    rules.documentFolder = AbsoluteFolder(parameters.OutputPath, workingFolder);
    rules.foldersDiffer = Rebased("x", rules.inputFolder, rules.documentFolder) != "x";
    struct stat input {};
    struct stat document {};
    if (::stat(rules.inputFolder.c_str(), &input) == 0 &&
        ::stat(rules.documentFolder.c_str(), &document) == 0)
        rules.otherFolder = input.st_dev != document.st_dev || input.st_ino != document.st_ino;
    else
        rules.otherFolder = rules.foldersDiffer;
    return rules;
}

// One line of the input, sorted: its text with the prefix removed where the line began with
// it, and whether it names a file.
struct InputLine {
    std::string_view Text;
    std::string_view AsWritten;  // the line as the input holds it, for the findings
    bool PrefixRemoved = false;
    bool PrefixAlone = false;  // the line was the prefix and nothing else
    bool Entry = false;        // not empty and no comment: a media entry
    bool Url = false;          // a stream or URI, left as it is
    bool FileUri = false;      // a file: URI, decoded or not
    bool Decoded = false;      // a file: URI read as its path
    bool Escaped = false;      // the text is a URI's, its escapes read as the bytes they name
    bool CutAtMark = false;    // cut where its escapes named byte 26
};

// Where an entry ends as players read it: at a NUL, or at byte 26, where the readers of an M3U
// or PLS output end the text and lose the entries after it. The finding of the end, and the
// text cut there; nothing for a text that holds neither.
std::optional<FindingKind> CutAtEntryEnd(std::string_view& text) {
    const std::size_t nul = text.find('\0'), mark = text.find(kEndOfText);
    if (nul == mark) return std::nullopt;  // both npos
    text = text.substr(0, std::min(nul, mark));
    return nul < mark ? FindingKind::NulEndedLines : FindingKind::EndOfTextEntries;
}

// A line whose first byte other than space and tab is "#", as servers indent them. Told by its
// first byte nearly always.
inline bool IsComment(std::string_view text) {
    if (text.front() == '#') return true;
    if (text.front() != ' ' && text.front() != '\t') return false;
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos && text[first] == '#';
}

bool EndsWithSeparator(std::string_view text) {
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

// A line without the spaces and tabs that begin it.
std::string_view WithoutIndent(std::string_view line) {
    if (line.empty() || (line.front() != ' ' && line.front() != '\t')) return line;
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// The steps of every line are inlined into both loops, the M3U lines' and the other formats'
// tracks: as calls they cost the M3U path a tenth more instructions (callgrind).
[[gnu::always_inline]] inline InputLine ClassifyLine(std::string_view line, const RunRules& rules,
                                                     std::string& decoded) {
    const RunParameters& parameters = rules.parameters;
    InputLine classified{.Text = line, .AsWritten = line};
    if (rules.locationsAreUris && !IsUrl(line) && !IsFileUri(line)) {
        // A relative reference, read as the path it names.
        decoded.clear();
        AppendPercentDecoded(line, decoded);
        classified.Text = decoded;
        classified.Escaped = true;
    } else if (rules.locationsAreUris && DecodeFileUri(line, decoded)) {
        classified.Text = decoded;
        classified.Escaped = true;
    } else if (IsFileUri(line)) {
        classified.FileUri = true;
        if (parameters.DecodeUris && DecodeFileUri(line, decoded)) {
            classified.Text = decoded;
            classified.Decoded = classified.Escaped = true;
        }
    }
    // Byte 26 of an escape ("%1A") as well. A NUL's ("%00") is kept: written as XML's U+FFFD, or
    // read back as a line that ends at it, it loses no entry after it.
    if (classified.Escaped) {
        if (const std::size_t mark = classified.Text.find(kEndOfText);
            mark != std::string_view::npos) {
            classified.Text = classified.Text.substr(0, mark);
            classified.CutAtMark = true;
        }
    }
    classified.Url = IsUrl(classified.Text);
    auto cut = [&](std::string_view prefix) {
        if (prefix.empty() || classified.Text.substr(0, prefix.size()) != prefix) return false;
        classified.Text.remove_prefix(prefix.size());
        return classified.PrefixRemoved = true;
    };
    // A line taken as Windows-1252 is tried with the prefix in that code page as well.
    if (!classified.Url && !cut(parameters.Prefix) && !rules.windowsPrefix.empty() &&
        !IsValidUtf8(classified.Text))
        cut(rules.windowsPrefix);
    // The prefix alone names its folder: "." (or the new prefix put in its place), never an
    // empty entry, which names nothing and is gone when the output is read again.
    if (classified.PrefixRemoved && classified.Text.empty() && !IsComment(line)) [[unlikely]] {
        classified.PrefixAlone = true;
        if (parameters.NewPrefix.empty())
            classified.Text = EndsWithSeparator(parameters.Prefix) ? "./" : ".";
    }
    // An empty line names no file: it is passed over like a comment.
    classified.Entry =
        classified.PrefixAlone || (!classified.Text.empty() && !IsComment(classified.Text));
    return classified;
}

// A line's text as it is written out, and whether it is the line's own text unchanged.
struct WrittenText {
    std::string_view Text;
    bool Unchanged = true;
};

void ReplaceAll(std::string& text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
}

// A local entry written as `style` asks, lexically. One that begins with a drive or names a
// share ("C:\\", "\\\\srv", "//srv") is on another than the output's: it stays absolute.
void Restyle(std::string& entry, PathStyle style, const RunRules& rules) {
    if (style == PathStyle::Relative && entry.starts_with('/') && !entry.starts_with("//"))
        entry = Rebased(entry, "", rules.documentFolder);
    else if (style == PathStyle::Absolute && !IsAbsoluteEntry(entry)) {
        const std::string within = Rebased(entry, rules.inputFolder, "/");
        entry = within == "." || within == "./" ? "/" : "/" + within;
    }
}

// An entry as the target machine wants it: the new prefix where the old one was removed, its
// folder separator, and named from the document's folder where asked. A URL stays as it is.
[[gnu::always_inline]] inline WrittenText EntryForTarget(const InputLine& line,
                                                         const RunRules& rules, std::string& work) {
    const RunParameters& parameters = rules.parameters;
    if (line.Url) return {.Text = line.Text};
    const bool replace = line.PrefixRemoved && !parameters.NewPrefix.empty();
    const bool slash =
        parameters.Separator == '/' && line.Text.find('\\') != std::string_view::npos;
    const bool backslash =
        parameters.Separator == '\\' && line.Text.find('/') != std::string_view::npos;
    const bool rebase = parameters.Rebase && rules.foldersDiffer;
    const bool restyle =
        parameters.Paths != PathStyle::AsWritten && !(line.FileUri && !line.Decoded);
    if (!replace && !slash && !backslash && !rebase && !restyle) return {.Text = line.Text};
    work.clear();
    if (replace) work = parameters.NewPrefix;
    work.append(line.Text);
    // The new prefix too: it is written for the same machine.
    if (parameters.Separator == '/') ReplaceAll(work, '\\', '/');
    if (rebase && !IsAbsoluteEntry(work))
        work = Rebased(work, rules.inputFolder, rules.documentFolder);
    if (restyle) Restyle(work, parameters.Paths, rules);
    if (parameters.Separator == '\\') ReplaceAll(work, '/', '\\');
    if (work == line.Text) return {.Text = line.Text};
    return {.Text = work, .Unchanged = false};
}

// A comment (or an empty line) as the side copy writes it: it keeps its "/", and a line that
// names the file's encoding names the copy's.
WrittenText CommentForTarget(const InputLine& line, const RunParameters& parameters,
                             std::string& work) {
    constexpr std::string_view kEncoding = "#extenc:";
    // Told apart from the other #EXT lines, #EXTINF above all, at its fifth byte.
    if (line.Text.size() > 4 && (line.Text[4] == 'E' || line.Text[4] == 'e') &&
        StartsWithNoCase(line.Text, kEncoding)) {
        work.assign(line.Text.substr(0, kEncoding.size())).append("ISO-8859-1");
        return {.Text = work, .Unchanged = false};
    }
    if (!line.PrefixRemoved || parameters.NewPrefix.empty()) return {.Text = line.Text};
    work.assign(parameters.NewPrefix).append(line.Text);
    return {.Text = work, .Unchanged = false};
}

// A finding of an entry, whose line is asked for only the first time: an XML reader's costs a
// pass over the document so far.
void Note(RunFindings& findings, FindingKind kind, const TrackLine& line, std::string_view entry) {
    findings.Note(kind, findings[kind].Count == 0 ? line.Number() : 0, entry);
}

// Entries seen before, by a 64-bit digest of their text, in a table that grows with them up to
// a fixed size.
class SeenEntries {
  public:
    // True when the entry was seen before; only the first kDuplicatesLookedFor are kept.
    bool Repeats(std::string_view entry) {
        if (kept_ == kDuplicatesLookedFor) return false;
        // Never more than half full, so that a free slot is always near.
        if (2 * kept_ >= slots_.size()) Grow();
        const std::uint64_t digest = Digest(entry) | 1;  // 0 marks a free slot
        std::uint64_t* slot = Find(digest);
        if (*slot == digest) return true;
        *slot = digest;
        ++kept_;
        return false;
    }

  private:
    static std::uint64_t Digest(std::string_view text) {
        // The library's hash, eight bytes at a time, then mixed, so that the low bits index the
        // table well.
        std::uint64_t hash = std::hash<std::string_view>{}(text);
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdu;
        return hash ^ (hash >> 33);
    }

    // The digest's slot, or the free one where it would go.
    std::uint64_t* Find(std::uint64_t digest) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = digest & mask;
        while (slots_[at] != 0 && slots_[at] != digest) at = (at + 1) & mask;
        return &slots_[at];
    }

    void Grow() {
        std::vector<std::uint64_t> old(std::max<std::size_t>(1024, 2 * slots_.size()));
        old.swap(slots_);
        for (std::uint64_t digest : old)
            if (digest != 0) *Find(digest) = digest;
    }

    std::vector<std::uint64_t> slots_;
    std::uint64_t kept_ = 0;
};

// True for a line without a byte-order mark that reads like UTF-16: a NUL in every other byte.
bool LooksLikeUtf16(std::string_view line) {
    if (line.size() < 4) return false;
    bool even = true, odd = true;
    for (std::size_t at = 0; at < line.size(); ++at) (at % 2 ? odd : even) &= line[at] == '\0';
    return even != odd;
}

// Told by its first byte nearly always.
inline bool IsBlank(std::string_view text) {
    if (!text.empty() && text.front() != ' ' && text.front() != '\t') return false;
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

struct RunFiles {
    LineReader& input;
    LineWriter& document;
    LineWriter& sideCopy;
};

// What an entry tells of the playlist, into the findings. A blank entry names no path: it is
// told as blank alone.
void NoteEntry(const InputLine& input, std::string_view written, const RunRules& rules,
               const TrackLine& lineNumber, RunFindings& findings) {
    const RunParameters& parameters = rules.parameters;
    if (IsBlank(input.Text) && !input.PrefixAlone) {
        Note(findings, FindingKind::BlankEntries, lineNumber, input.AsWritten);
        return;
    }
    if (input.FileUri && !input.Decoded)
        Note(findings, FindingKind::FileUris, lineNumber, input.AsWritten);
    if (input.Decoded) Note(findings, FindingKind::DecodedUris, lineNumber, input.AsWritten);
    if (!parameters.Prefix.empty() && !input.PrefixRemoved && !input.Url)
        Note(findings, FindingKind::UnprefixedEntries, lineNumber, input.AsWritten);
    if (parameters.Prefix.empty() && !input.Url && IsAbsoluteEntry(written))
        Note(findings, FindingKind::AbsoluteEntries, lineNumber, input.AsWritten);
    // An entry made relative by the prefix names its file from where the prefix led, not from
    // the playlist's folder: that is what the user asked for; one made relative from an
    // absolute one names it from the output's.
    if (!parameters.Rebase && rules.otherFolder && !input.Url && !input.PrefixRemoved &&
        !IsAbsoluteEntry(written) && !IsAbsoluteEntry(input.Text))
        Note(findings, FindingKind::RelativeElsewhere, lineNumber, input.AsWritten);
}

// A title for an output whose input gave none: its file name without the extension.
std::string FallbackTitle(const RunParameters& parameters) {
    if (FactsOf(parameters.OutputFormat).TitledAsDocument)
        return std::string(DocumentTitle(parameters.OutputPath));
    const std::string_view name = FileNamePart(parameters.OutputPath);
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

// The steps of every entry, whatever the formats: its paths for the target, what it tells of
// the playlist, the observer's reports and the output's entry.
class EntrySteps : public TrackSink {
  public:
    EntrySteps(const RunRules& rules, RunObserver& observer, PlaylistWriter& writer,
               RunFindings& findings)
        : rules_(rules),
          observer_(observer),
          writer_(writer),
          findings_(findings),
          library_(rules.parameters.Library) {}

    // The output's start, with the title the input gave or else the output's name.
    void Begin() {
        if (begun_) return;
        begun_ = true;
        if (writer_.Begin(title_ ? *title_ : FallbackTitle(rules_.parameters)))
            findings_.Note(FindingKind::UnfitTitle);
    }
    void End() {
        Begin();
        writer_.End(static_cast<std::uint64_t>(count_));
    }

    // The entry as it is written, and the scan that tells what it holds.
    struct Written {
        WrittenText Entry;
        TextScan Scan;
    };
    [[gnu::always_inline]] Written Prepare(const InputLine& input,
                                           const std::optional<TextScan>& known) {
        const WrittenText entry = EntryForTarget(input, rules_, target_);
        // An ASCII line stays ASCII, and plain stays plain, once its prefix is cut; text changed
        // for the target is looked at afresh.
        Written written{entry,
                        known && entry.Unchanged && !input.Decoded ? *known : ScanText(entry.Text)};
        written.Scan.Escaped = input.Escaped;
        if (library_ && (!input.Url || input.FileUri)) [[unlikely]] {
            if (Relink(input, written))
                return {{.Text = relinkedText_, .Unchanged = false}, RelinkedScan(relinkedText_)};
        }
        return written;
    }

    [[gnu::always_inline]] void Finish(const InputLine& given, const Written& written,
                                       const TrackLine& lineNumber, const TrackInfo& info) {
        bool relinked = false;
        if (library_) [[unlikely]] {
            relinked = match_.Kind == LibraryMatchKind::Found && !unfit_;
            NoteRelink(given, lineNumber);
        }
        // A relinked entry is told of as the file found, once: as found again.
        const InputLine& input = relinked ? relinked_ : given;
        if (!relinked) {
            NoteEntry(input, written.Entry.Text, rules_, lineNumber, findings_);
            // What the prefix left: an absolute entry, by a prefix without its final separator
            // or a doubled one in the entry; or nothing at all.
            if (input.PrefixRemoved && !input.Text.empty() &&
                (input.Text.front() == '/' || input.Text.front() == '\\'))
                Note(findings_,
                     EndsWithSeparator(rules_.parameters.Prefix) ? FindingKind::SeparatorAfterPrefix
                                                                 : FindingKind::SeparatorFirst,
                     lineNumber, input.AsWritten);
            if (input.PrefixAlone)
                Note(findings_, FindingKind::PrefixAlone, lineNumber, input.AsWritten);
        }
        if (!IsBlank(input.Text) && seen_.Repeats(written.Entry.Text))
            Note(findings_, FindingKind::DuplicateEntries, lineNumber, input.AsWritten);
        const EntryNotes notes = writer_.Entry(written.Entry.Text, written.Scan, info);
        observer_.EntryFound(notes.Read, input.Url);
        if (notes.Lost) Note(findings_, FindingKind::LossyEntries, lineNumber, input.AsWritten);
        if (notes.LineBreak) Note(findings_, FindingKind::LineBreaks, lineNumber, input.AsWritten);
        if (notes.Unfit) Note(findings_, FindingKind::UnfitEntries, lineNumber, input.AsWritten);
        // Saturate rather than overflow on a playlist of more than 2^31 - 1 entries.
        if (count_ < std::numeric_limits<std::int32_t>::max()) ++count_;
        observer_.TrackConverted(count_);
    }

    // A track of a format other than M3U, which knows no comments.
    void Track(std::string_view entry, const TrackInfo& info,
               const TrackLine& lineNumber) override {
        Begin();
        // No name holds a NUL or byte 26, in any format.
        if (const std::optional<FindingKind> ended = CutAtEntryEnd(entry))
            findings_.Note(*ended, lineNumber.Number(), entry);
        InputLine input = ClassifyLine(entry, rules_, decoded_);
        if (input.CutAtMark)
            findings_.Note(FindingKind::EndOfTextEntries, lineNumber.Number(), input.AsWritten);
        if (input.Text.empty() && !input.PrefixAlone) return;
        input.Entry = true;
        Finish(input, Prepare(input, std::nullopt), lineNumber, info);
    }
    void PlaylistTitle(std::string_view title) override { title_.emplace(title); }

  private:
    // The scan of a file found, as written: the bytes of its name, in no other encoding.
    static TextScan RelinkedScan(std::string_view text) {
        TextScan scan = ScanText(text);
        scan.Escaped = true;
        return scan;
    }

    // An entry whose file, read back from the output as a player reads it, is missing, looked
    // for in the library by the entry's own bytes: true when found, with the file as the entry
    // that is written, its prefix removed. A file whose name the output cannot hold, which a
    // player would not find, is no answer: the entry stays, told.
    [[gnu::cold, gnu::noinline]] bool Relink(const InputLine& input, const Written& written) {
        const bool backslashes = rules_.parameters.Separator == '\\';
        std::string& path = relinkedPath_;
        if (!LocalFileOf(writer_.EntryAsRead(written.Entry.Text, written.Scan), input.Url,
                         backslashes, rules_.documentFolder, path) ||
            !NoFileAt(path))
            return false;
        looked_ = true;
        LocalFileOf(written.Entry.Text, input.Url, backslashes, rules_.documentFolder, path);
        match_ = library_->Find(path);
        if (match_.Kind != LibraryMatchKind::Found) return false;
        relinkedPath_ = match_.Path;
        relinked_ = {.Text = relinkedPath_, .AsWritten = input.AsWritten, .Entry = true};
        const std::string& prefix = rules_.parameters.Prefix;
        if (!prefix.empty() && relinked_.Text.starts_with(prefix)) {
            relinked_.Text.remove_prefix(prefix.size());
            relinked_.PrefixRemoved = true;
        }
        // Apart from the entry's own text, which stays when the file is no answer.
        relinkedText_ = EntryForTarget(relinked_, rules_, relinkedTarget_).Text;
        unfit_ = writer_.EntryAsRead(relinkedText_, RelinkedScan(relinkedText_)) != relinkedText_;
        return !unfit_;
    }
    // What the library told of the entry, noted; the next entry starts afresh.
    [[gnu::cold, gnu::noinline]] void NoteRelink(const InputLine& input,
                                                 const TrackLine& lineNumber) {
        const LibraryMatch match = std::exchange(match_, {});
        const bool looked = std::exchange(looked_, false);
        switch (match.Kind) {
            case LibraryMatchKind::Found:
                Note(findings_,
                     std::exchange(unfit_, false) ? FindingKind::UnfitInLibrary
                                                  : FindingKind::Relinked,
                     lineNumber, input.AsWritten);
                return;
            case LibraryMatchKind::Ambiguous:
                findings_.NoteCandidates(
                    FindingKind::AmbiguousInLibrary,
                    findings_[FindingKind::AmbiguousInLibrary].Count == 0 ? lineNumber.Number() : 0,
                    input.AsWritten, match.Path, match.Other);
                return;
            case LibraryMatchKind::NotFound:
                // An entry that was there, or no path at all, was not looked for.
                if (looked) Note(findings_, FindingKind::NotInLibrary, lineNumber, input.AsWritten);
                return;
        }
    }

    const RunRules& rules_;
    RunObserver& observer_;
    PlaylistWriter& writer_;
    RunFindings& findings_;
    std::optional<std::string> title_;
    bool begun_ = false;
    SeenEntries seen_;
    std::int32_t count_ = 0;
    // Reused from entry to entry, so that plain entries cost no allocation once they have grown.
    std::string decoded_, target_;
    // Where missing files are looked for, or null; what it told of the entry under way, and
    // the entry it gave.
    const LibraryIndex* library_;
    LibraryMatch match_;
    bool looked_ = false;
    bool unfit_ = false;  // the file found has a name the output cannot hold
    InputLine relinked_;
    std::string relinkedPath_, relinkedTarget_;
    std::string_view relinkedText_;  // the file found, as it is written
};

// A side copy's entry as a player reads it back: the text in UTF-8, with the "?" of what
// ISO-8859-1 could not hold.
std::string_view CopyEntryAsRead(std::string_view text, const TextScan& scan, bool lost,
                                 std::string& work) {
    if (!lost) return AsUtf8(text, scan, work);
    work = Latin1ToUtf8(Utf8ToLatin1(AsUtf8(text, scan, work)));
    return work;
}

// The lines of an M3U input: its entries, with what its "#EXTINF:" lines tell of them, and the
// side copy of every line. The fault of an HLS playlist, where its first such tag stands.
std::optional<DocumentFault> ReadM3u(const RunParameters& parameters, const RunRules& rules,
                                     RunFiles files, EntrySteps& steps, RunFindings& findings,
                                     RunObserver& observer) {
    // What the output cannot hold is not looked for.
    const bool wantInfo = FactsOf(parameters.OutputFormat).HoldsTrackInfo;
    std::string line, decoded, target, work, info, copyRead;
    const bool copyEntries = parameters.WantSideCopy && observer.WantsCopyEntries();
    TrackInfo track;
    std::uint64_t hlsTag = 0;  // its line
    while (!files.input.AtEnd()) {
        Release(line);
        Release(target);
        std::optional<TextScan> known;
        std::string_view read = files.input.ReadFullLineView(line, known);
        const std::uint64_t lineNumber = files.input.LinesRead();
        if (lineNumber == 1 && !files.input.HadByteOrderMark() && LooksLikeUtf16(read))
            findings.Note(FindingKind::LooksLikeUtf16, lineNumber);
        // No name holds a NUL: players read the line up to it. A plain line holds none.
        if (!(known && known->Plain)) {
            if (const std::size_t nul = read.find('\0'); nul != std::string_view::npos) {
                read = read.substr(0, nul);
                known.reset();
                findings.Note(FindingKind::NulEndedLines, lineNumber, read);
            }
        }
        const InputLine input = ClassifyLine(read, rules, decoded);
        if (input.CutAtMark) findings.Note(FindingKind::EndOfTextEntries, lineNumber, read);
        if (!input.Entry) {
            const std::string_view tag = WithoutIndent(read);
            // Told apart from #EXTINF and the other tags at its fifth byte.
            if (tag.size() > 4 && tag[4] == '-' && IsHlsTag(tag)) {
                hlsTag = lineNumber;
                break;
            }
            if (wantInfo) {
                if (std::optional<TrackInfo> extinf = ParseExtinf(tag)) {
                    info.assign(extinf->Title);
                    track = {.Title = info, .DurationMs = extinf->DurationMs};
                }
            }
            if (!parameters.WantSideCopy) continue;
            const WrittenText comment = CommentForTarget(input, parameters, target);
            // The copy asks only what encoding the comment is in.
            const bool ascii = (known && comment.Unchanged) ||
                               AsciiPrefixLength(comment.Text) == comment.Text.size();
            const TextScan scan{.Ascii = ascii, .Utf8 = ascii || IsValidUtf8(comment.Text)};
            if (WriteLatin1Line(files.sideCopy, comment.Text, scan, work))
                findings.Note(FindingKind::LossyCopyLines, lineNumber, read);
            continue;
        }
        const EntrySteps::Written written = steps.Prepare(input, known);
        if (parameters.WantSideCopy) {
            const bool lost =
                WriteLatin1Line(files.sideCopy, written.Entry.Text, written.Scan, work);
            if (lost) findings.Note(FindingKind::LossyCopyLines, lineNumber, read);
            if (copyEntries)
                observer.CopyEntryFound(
                    CopyEntryAsRead(written.Entry.Text, written.Scan, lost, copyRead), input.Url);
        }
        steps.Finish(input, written, KnownLine(lineNumber), track);
        track = {};
    }
    if (hlsTag) return DocumentFault{.Line = hlsTag, .Code = DocumentFaultCode::HlsStream};
    return std::nullopt;
}

void Convert(const RunParameters& parameters, RunObserver& observer, RunFiles files,
             RunFindings& findings, std::optional<FileFailure>& fault, const FileAccess& access) {
    // A format that is only read has no writer: refused before any file is opened.
    const std::optional<WrittenFormat> outputFormat = WrittenFormat::Of(parameters.OutputFormat);
    if (!outputFormat) {
        fault = FileFailure{.Path = parameters.OutputPath,
                            .Operation = FileOperation::Create,
                            .Error = ENOTSUP,
                            .Writing = true};
        return;
    }
    // M3U has no reader: its lines go to the side copy too, and its steps stay inlined into the
    // run's own loop, which the hot path needs (see ClassifyLine).
    const std::unique_ptr<PlaylistReader> reader = MakePlaylistReader(
        parameters.InputFormat, {.Calls = *access.Calls,
                                 .BlockSize = access.BlockSize,
                                 .Path = parameters.InputPath,
                                 .WantInfo = FactsOf(parameters.OutputFormat).HoldsTrackInfo});
    files.input.OpenForReading(parameters.InputPath);
    // An XML document declares its own encoding, a byte-order mark among the ways.
    if (!IsXml(parameters.InputFormat)) files.input.HonourByteOrderMark();
    files.document.OpenForWriting(parameters.OutputPath, parameters.MayReplaceDocument);
    // An input that cannot be opened replaces nothing: what follows is dropped.
    if (files.input.Failure()) files.document.Discard();
    const RunRules rules = MakeRules(parameters, *access.Calls);
    const std::unique_ptr<PlaylistWriter> writer =
        MakePlaylistWriter(*outputFormat, files.document, parameters.InputFormat);
    EntrySteps steps(rules, observer, *writer, findings);
    std::optional<DocumentFault> notPlaylist;
    if (!reader) {
        steps.Begin();
        if (parameters.WantSideCopy) {
            std::string sideCopyPath = SideCopyPath(parameters.OutputPath);
            observer.SideCopyNamed(sideCopyPath);
            files.sideCopy.OpenForWriting(sideCopyPath, parameters.MayReplaceSideCopy);
            if (files.input.Failure()) files.sideCopy.Discard();
        }
        notPlaylist = ReadM3u(parameters, rules, files, steps, findings, observer);
    } else {
        notPlaylist = reader->Read(files.input, steps, findings);
    }
    if (notPlaylist) {
        fault = FileFailure{.Path = parameters.InputPath,
                            .Operation = FileOperation::Read,
                            .Kind = FailureKind::NotAPlaylist,
                            .Line = notPlaylist->Line,
                            .Column = notPlaylist->Column,
                            .Fault = notPlaylist->Code,
                            .FaultNames = std::move(notPlaylist->Names)};
    }
    steps.End();
    if (std::optional<LineReader::EarlyEnd> end = files.input.EndedEarly()) {
        findings.Set(FindingKind::EndOfText, end->BytesAfter, end->Line);
    }
    findings.Set(FindingKind::StrayCarriageReturns, files.input.StrayCarriageReturnLines(),
                 files.input.FirstStrayCarriageReturnLine());

    // An input that was not read whole, or changed meanwhile, or not a playlist, replaces
    // nothing. The outputs replace their targets together: both are written, synced and, for
    // one written in place, given its space first, and only then put in their places.
    files.input.CheckUnchanged();
    bool ready = !files.input.Failure() && !fault;
    for (LineWriter* output : {&files.sideCopy, &files.document})
        ready = ready && output->Prepare();
    if (ready) {
        // Nothing cuts the commits apart, and a signal told before them (one that the front end
        // acts on once the run returns) stops them all. An output that replaces nothing comes
        // first: it can be taken back. Then a copy into a target written in place, the one that
        // may still fail on a good disk and cannot be undone; then a rename over an existing
        // file. A failure takes back what went before it where it can. What is left: a rename
        // over an existing file refused after one in place or another such rename, or, of two
        // written in place, a disk error in the second copy.
        EndingSignalsHeld held;
        std::vector<LineWriter*> order{&files.sideCopy, &files.document};
        auto rank = [](const LineWriter* output) {
            return !output->TargetExisted() ? 0 : output->WrittenInPlace() ? 1 : 2;
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](const LineWriter* one, const LineWriter* other) {
                             return rank(one) < rank(other);
                         });
        for (std::size_t at = 0; at < order.size() && !EndingSignalNoted(); ++at) {
            order[at]->Commit();
            if (order[at]->Committed() || !order[at]->Failure()) continue;
            for (std::size_t before = 0; before < at; ++before) order[before]->Withdraw();
            break;
        }
    }
    for (LineWriter* output : {&files.sideCopy, &files.document}) output->Discard();
    files.input.CloseFile();
}

RunOutput Outcome(OutputRole role, const LineWriter& output, std::string path) {
    return {.Role = role,
            .Path = std::move(path),
            .Written = output.Committed(),
            .InPlace = output.WrittenInPlace(),
            .Existed = output.TargetExisted(),
            .Changed = output.TargetChanged(),
            .NewBytes = static_cast<std::uint64_t>(output.NewBytesKept()),
            .OldBytes = static_cast<std::uint64_t>(output.OldBytesKept())};
}

}  // namespace

RunResult ConversionRun(const RunParameters& parameters, RunObserver& observer,
                        const FileAccess& access) {
    LineReader input(*access.Calls, access.BlockSize);
    LineWriter document(*access.Calls, access.BlockSize, access.Sync);
    LineWriter sideCopy(*access.Calls, access.BlockSize, access.Sync);
    std::optional<FileFailure> unexpected, notPlaylist;
    RunFindings findings;
    try {
        Convert(parameters, observer, {input, document, sideCopy}, findings, notPlaylist, access);
    } catch (const std::exception& failure) {
        // Memory that ran out for the line read (or a string that could not grow) is the
        // input's failure; so is any other standard exception that escapes.
        const bool memory = dynamic_cast<const std::bad_alloc*>(&failure) ||
                            dynamic_cast<const std::length_error*>(&failure);
        unexpected = FileFailure{.Path = parameters.InputPath,
                                 .Operation = FileOperation::Read,
                                 .Kind = FailureKind::System,
                                 .Error = memory ? ENOMEM : EIO};
    }
    if (unexpected) {
        // Nothing of a run that could not finish replaces anything.
        sideCopy.Discard();
        document.Discard();
        input.CloseFile();
    }

    RunResult result;
    result.Outputs.push_back(Outcome(OutputRole::Document, document, parameters.OutputPath));
    if (parameters.WantSideCopy)
        result.Outputs.push_back(
            Outcome(OutputRole::SideCopy, sideCopy, SideCopyPath(parameters.OutputPath)));
    if (input.Failure())
        result.Failures.push_back(*input.Failure());
    else if (unexpected)
        result.Failures.push_back(*unexpected);
    else if (notPlaylist)
        result.Failures.push_back(*notPlaylist);
    if (document.Failure()) result.Failures.push_back(*document.Failure());
    if (sideCopy.Failure()) result.Failures.push_back(*sideCopy.Failure());
    result.Findings = std::move(findings);
    return result;
}

}  // namespace tamvero
