#pragma once

#include <string>
#include <string_view>

#include "convert/entries/entry_paths.h"
#include "convert/entries/entry_rules.h"
#include "convert/files/line_reader.h"
#include "convert/text/ascii.h"
#include "convert/text/text_encoding.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

// How each entry of a run is rewritten for the target, by its EntryRules.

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

// A line whose first byte other than space and tab is "#", as servers indent them. Told by its
// first byte nearly always.
inline bool IsComment(std::string_view text) {
    if (text.front() == '#') return true;
    if (text.front() != ' ' && text.front() != '\t') return false;
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos && text[first] == '#';
}

inline bool EndsWithSeparator(std::string_view text) {
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

// A text of nothing but spaces and tabs, or none. Told by its first byte nearly always.
inline bool IsBlank(std::string_view text) {
    if (!text.empty() && text.front() != ' ' && text.front() != '\t') return false;
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// A line (or a track's entry) sorted by the rules. The steps of every entry are inlined into
// the readers' loops: as calls they cost the M3U path a tenth more instructions (callgrind).
[[gnu::always_inline]] inline InputLine ClassifyLine(std::string_view line, const EntryRules& rules,
                                                     std::string& decoded) {
    InputLine classified{.Text = line, .AsWritten = line};
    if (rules.LocationsAreUris && !IsUrl(line) && !IsFileUri(line)) {
        // A relative reference, read as the path it names.
        decoded.clear();
        AppendPercentDecoded(line, decoded);
        classified.Text = decoded;
        classified.Escaped = true;
    } else if (rules.LocationsAreUris && DecodeFileUri(line, decoded)) {
        classified.Text = decoded;
        classified.Escaped = true;
    } else if (IsFileUri(line)) {
        classified.FileUri = true;
        if (rules.DecodeUris && DecodeFileUri(line, decoded)) {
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
    if (!classified.Url && !cut(rules.Prefix) && !rules.WindowsPrefix.empty() &&
        !IsValidUtf8(classified.Text))
        cut(rules.WindowsPrefix);
    // The prefix alone names its folder: "." (or the new prefix put in its place), never an
    // empty entry, which names nothing and is gone when the output is read again.
    if (classified.PrefixRemoved && classified.Text.empty() && !IsComment(line)) [[unlikely]] {
        classified.PrefixAlone = true;
        if (rules.NewPrefix.empty()) classified.Text = EndsWithSeparator(rules.Prefix) ? "./" : ".";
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

inline void ReplaceAll(std::string& text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
}

// A local entry written as the rules' path style asks, lexically. One that begins with a drive
// or names a share ("C:\\", "\\\\srv", "//srv") is on another than the output's: it stays absolute.
void Restyle(std::string& entry, const EntryRules& rules);

// An entry as the target machine wants it: the new prefix where the old one was removed, its
// folder separator, and named from the document's folder where asked. A URL stays as it is.
[[gnu::always_inline]] inline WrittenText EntryForTarget(const InputLine& line,
                                                         const EntryRules& rules,
                                                         std::string& work) {
    if (line.Url) return {.Text = line.Text};
    const bool replace = line.PrefixRemoved && !rules.NewPrefix.empty();
    const bool slash = rules.Separator == '/' && line.Text.find('\\') != std::string_view::npos;
    const bool backslash = rules.Separator == '\\' && line.Text.find('/') != std::string_view::npos;
    const bool rebase = rules.Rebase && rules.FoldersDiffer;
    const bool restyle = rules.Paths != PathStyle::AsWritten && !(line.FileUri && !line.Decoded);
    if (!replace && !slash && !backslash && !rebase && !restyle) return {.Text = line.Text};
    work.clear();
    if (replace) work = rules.NewPrefix;
    work.append(line.Text);
    // The new prefix too: it is written for the same machine.
    if (rules.Separator == '/') ReplaceAll(work, '\\', '/');
    if (rebase && !IsAbsoluteEntry(work))
        work = Rebased(work, rules.InputFolder, rules.DocumentFolder);
    if (restyle) Restyle(work, rules);
    if (rules.Separator == '\\') ReplaceAll(work, '/', '\\');
    if (work == line.Text) return {.Text = line.Text};
    return {.Text = work, .Unchanged = false};
}

// A comment (or an empty line) as the side copy writes it: it keeps its "/", and a line that
// names the file's encoding names the copy's.
inline WrittenText CommentForTarget(const InputLine& line, const EntryRules& rules,
                                    std::string& work) {
    constexpr std::string_view kEncoding = "#extenc:";
    // Told apart from the other #EXT lines, #EXTINF above all, at its fifth byte.
    if (line.Text.size() > 4 && (line.Text[4] == 'E' || line.Text[4] == 'e') &&
        StartsWithNoCase(line.Text, kEncoding)) {
        work.assign(line.Text.substr(0, kEncoding.size())).append("ISO-8859-1");
        return {.Text = work, .Unchanged = false};
    }
    if (!line.PrefixRemoved || rules.NewPrefix.empty()) return {.Text = line.Text};
    work.assign(rules.NewPrefix).append(line.Text);
    return {.Text = work, .Unchanged = false};
}

}  // namespace tamvero
