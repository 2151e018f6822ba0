/*
 * Tells and rewrites playlist entries: whether one is a URL, a file: URI or an absolute path, how
 * a file: URI decodes to a path and how a path encodes back to one. It also re-expresses a
 * relative entry from one folder to another. Rebased works only on "/"-separated names, which
 * Names resolves textually for "." and ".." before the names the two folders share at their start
 * are counted.
 */
#include "entry_paths.h"

#include <vector>

#include "playlist_names.h"

namespace tamvero {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "C:" followed by a separator or the end.
bool BeginsWithDrive(std::string_view path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':' &&
           (path.size() == 2 || path[2] == '/' || path[2] == '\\');
}

// The names of a "/"-separated path, "." and ".." resolved by the names alone.
std::vector<std::string_view> Names(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('/'), path.size());
        const std::string_view name = path.substr(0, end);
        // A ".." with nothing before it is dropped, and a leading "/" never becomes a name:
        // "a/./b/../c" gives a, c, and "/../x" gives x.
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return names;
}

}  // namespace

// Only the text is folded to lower case, so start must be written in lower case: "FILE:x" matches
// "file:".
bool StartsWithNoCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != start[i]) return false;
    }
    return true;
}

bool IsUrl(std::string_view entry) {
    if (entry.empty() || !IsLetter(entry[0])) return false;
    std::size_t at = 1;
    while (at < entry.size() && (IsLetter(entry[at]) || IsDigit(entry[at]) || entry[at] == '+' ||
                                 entry[at] == '.' || entry[at] == '-'))
        ++at;
    // At least two characters: a single letter is a drive.
    return at >= 2 && entry.substr(at, 3) == "://";
}

bool IsFileUri(std::string_view entry) {
    // Nearly every line begins otherwise: told at its first byte.
    return !entry.empty() && (entry[0] == 'f' || entry[0] == 'F') &&
           StartsWithNoCase(entry, "file:");
}

bool DecodeFileUri(std::string_view entry, std::string& path) {
    if (!IsFileUri(entry)) return false;
    std::string_view rest = entry.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        // The host: none, or this machine.
        if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
        if (!rest.starts_with('/')) return false;
    } else if (!rest.starts_with('/')) {
        return false;
    }
    const std::string decoded = PercentDecoded(rest);
    // "/C:/M/a" is a Windows path: the drive comes first.
    std::string_view view = decoded;
    if (view.size() >= 3 && BeginsWithDrive(view.substr(1))) view.remove_prefix(1);
    path.assign(view);
    return true;
}

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A "%" decodes only with two bytes after it that are both hex digits; otherwise it is
        // copied as it is. "%41" gives "A", and "%zz" stays as it is.
        if (text[at] == '%' && at + 2 < text.size()) {
            const int high = HexValue(text[at + 1]), low = HexValue(text[at + 2]);
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                at += 2;
                continue;
            }
        }
        decoded += text[at];
    }
    return decoded;
}

std::string PathAsUri(std::string_view path) {
    // Kept as they are: what RFC 3986 leaves unreserved, and "/"; a drive's ":" as well.
    auto kept = [](char c) {
        return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
               c == '/';
    };
    std::string uri;
    if (path.starts_with('/')) {
        uri = "file://";
    } else if (BeginsWithDrive(path)) {
        uri.assign("file:///").append(path.substr(0, 2));
        path.remove_prefix(2);
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : path) {
        if (kept(c)) {
            uri += c;
        } else {
            // The unsigned byte keeps each nibble in 0 to 15, so 0xE9 gives "%E9".
            const auto byte = static_cast<unsigned char>(c);
            ((uri += '%') += kHex[byte >> 4]) += kHex[byte & 15];
        }
    }
    return uri;
}

bool IsAbsoluteEntry(std::string_view entry) {
    return entry.starts_with('/') || entry.starts_with('\\') || BeginsWithDrive(entry);
}

std::string Rebased(std::string_view entry, std::string_view fromFolder,
                    std::string_view toFolder) {
    // fromFolder is prepended as it is, so it must end in "/". With fromFolder "/music/rock/",
    // entry "../pop/a.mp3" and toFolder "/music/lists/", target is music, pop, a.mp3. The two
    // share one name, and the result is "../pop/a.mp3".
    const std::string joined = std::string(fromFolder) + std::string(entry);
    const std::vector<std::string_view> target = Names(joined);
    const std::vector<std::string_view> folder = Names(toFolder);
    std::size_t common = 0;
    while (common < folder.size() && common < target.size() && folder[common] == target[common])
        ++common;
    std::string rebased;
    for (std::size_t i = common; i < folder.size(); ++i) rebased += "../";
    for (std::size_t i = common; i < target.size(); ++i) {
        rebased += target[i];
        if (i + 1 < target.size()) rebased += '/';
    }
    // An entry that named a folder keeps its final separator.
    if (entry.ends_with('/') && !rebased.empty() && rebased.back() != '/') rebased += '/';
    return rebased;
}

std::string AbsoluteFolder(std::string_view path, std::string_view workingFolder) {
    std::string folder(FolderPart(path));
    // A folder part that is empty, or that does not begin with kPathSeparator, gets workingFolder
    // in front of it.
    if (folder.empty() || folder.front() != kPathSeparator) folder.insert(0, workingFolder);
    return folder;
}

}  // namespace tamvero
