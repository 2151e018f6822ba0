#include "convert/entries/entry_paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "convert/text/ascii.h"
#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int HexValue(char c) {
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
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return names;
}

// The length of a URI's scheme with its ":", or 0; one letter is a drive, not a scheme.
std::size_t SchemeLength(std::string_view uri) {
    if (uri.empty() || !IsLetter(uri[0])) return 0;
    for (std::size_t at = 1; at < uri.size(); ++at) {
        const char c = uri[at];
        if (c == ':') return at >= 2 ? at + 1 : 0;
        if (!IsLetter(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return 0;
    }
    return 0;
}

// A URI path with its "." and ".." segments resolved, appended to `into`. The ".." that a
// relative path begins with are kept where `keepLeading`: they lead out of a folder the reader
// knows; a URI's with a scheme lead nowhere, as RFC 3986 removes them.
void AppendDotsResolved(std::string_view path, std::string& into, bool keepLeading) {
    const bool rooted = path.starts_with('/');
    if (rooted) path.remove_prefix(1);
    std::vector<std::string_view> segments;
    bool endsInFolder = false;
    for (;;) {
        const std::size_t end = std::min(path.find('/'), path.size());
        const std::string_view segment = path.substr(0, end);
        const bool last = end == path.size();
        endsInFolder = last && (segment == "." || segment == "..");
        if (segment == "..") {
            if (!segments.empty() && segments.back() != "..")
                segments.pop_back();
            else if (!rooted && keepLeading)
                segments.push_back(segment);
        } else if (segment != ".") {
            segments.push_back(segment);
        }
        if (last) break;
        path.remove_prefix(end + 1);
    }
    if (rooted) into += '/';
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) into += '/';
        into.append(segments[i]);
    }
    if (endsInFolder && !segments.empty()) into += '/';
}

// A Windows path that names its drive, share or root: "C:\\M", "C:/M", "\\\\srv\\M", "\\M".
bool IsWindowsAbsolute(std::string_view path) {
    return IsAbsoluteEntry(path) && !path.starts_with('/');
}

// A reference with a scheme, whatever the base: its path without "." and "..".
std::string WithoutDotSegments(std::string_view reference, std::size_t scheme) {
    std::size_t pathStart = scheme;
    if (reference.substr(scheme).starts_with("//"))
        pathStart = std::min(reference.find_first_of("/?#", scheme + 2), reference.size());
    const std::size_t pathEnd =
        std::min(reference.find_first_of("?#", pathStart), reference.size());
    std::string resolved(reference.substr(0, pathStart));
    AppendDotsResolved(reference.substr(pathStart, pathEnd - pathStart), resolved, false);
    return resolved.append(reference.substr(pathEnd));
}

}  // namespace

std::string ResolvedReference(std::string_view base, std::string_view reference) {
    if (const std::size_t scheme = SchemeLength(reference); scheme > 0)
        return WithoutDotSegments(reference, scheme);
    // A Windows path that names its drive, share or root names it under any base.
    if (base.empty() || IsWindowsAbsolute(reference)) return std::string(reference);
    const std::size_t scheme = SchemeLength(base);
    if (reference.starts_with("//")) return std::string(base.substr(0, scheme)).append(reference);
    std::size_t pathStart = scheme;
    if (base.substr(scheme).starts_with("//"))
        pathStart = std::min(base.find_first_of("/?#", scheme + 2), base.size());
    const std::size_t pathEnd = std::min(base.find_first_of("?#", pathStart), base.size());
    if (reference.empty() || reference.starts_with('#'))
        return std::string(base.substr(0, std::min(base.find('#'), base.size()))).append(reference);
    if (reference.starts_with('?')) return std::string(base.substr(0, pathEnd)).append(reference);
    const std::size_t referencePathEnd = std::min(reference.find_first_of("?#"), reference.size());
    const std::string_view referencePath = reference.substr(0, referencePathEnd);
    std::string merged;
    if (referencePath.starts_with('/')) {
        merged = referencePath;
    } else {
        const std::string_view basePath = base.substr(pathStart, pathEnd - pathStart);
        // A base of a host alone has the root for its path; a Windows path's "\\" are
        // separators too.
        if (basePath.empty() && pathStart > scheme) merged = "/";
        const std::size_t slash =
            IsWindowsAbsolute(base) ? basePath.find_last_of("/\\") : basePath.rfind('/');
        if (slash != std::string_view::npos) merged = basePath.substr(0, slash + 1);
        merged.append(referencePath);
    }
    std::string resolved(base.substr(0, pathStart));
    AppendDotsResolved(merged, resolved, scheme == 0);
    return resolved.append(reference.substr(referencePathEnd));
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
        if (!rest.starts_with('/')) {
            // Another machine's, a server and a share at least: the UNC path, as Windows names
            // it and as such a path is written into a URI. Only the URI's "/" are separators.
            const std::size_t share = rest.find('/');
            if (share == std::string_view::npos || share + 1 == rest.size()) return false;
            std::string separators(rest);
            std::replace(separators.begin(), separators.end(), '/', '\\');
            path.assign("\\\\");
            AppendPercentDecoded(separators, path);
            return true;
        }
    } else if (!rest.starts_with('/')) {
        return false;
    }
    path.clear();
    AppendPercentDecoded(rest, path);
    // "/C:/M/a" is a Windows path: the drive comes first.
    if (path.size() >= 3 && BeginsWithDrive(std::string_view(path).substr(1))) path.erase(0, 1);
    return true;
}

void AppendPercentDecoded(std::string_view text, std::string& into) {
    // The value of each byte as a hexadecimal digit, or -1.
    static constexpr auto kHexValues = [] {
        std::array<signed char, 256> values{};
        for (int byte = 0; byte < 256; ++byte)
            values[static_cast<std::size_t>(byte)] =
                static_cast<signed char>(HexValue(static_cast<char>(byte)));
        return values;
    }();
    // Decoded into a buffer as long as the text, which it never outgrows, and eight bytes of
    // room. Eight bytes at a time up to the next "%", without a branch on where it is: paths
    // hold an escape every few bytes, where a guess would often miss.
    const std::size_t start = into.size();
    into.resize(start + text.size() + 8);
    char* out = into.data() + start;
    const char* in = text.data();
    const char* const end = in + text.size();
    while (end - in >= 11) {
        std::uint64_t word;
        std::memcpy(&word, in, 8);
        std::memcpy(out, in, 8);
        // The bytes that are "%" (0x25) become zero; the lowest zero byte is the first.
        const std::uint64_t marked = word ^ 0x2525252525252525u;
        const std::uint64_t zeros = (marked - 0x0101010101010101u) & ~marked & 0x8080808080808080u;
        const int plain = std::countr_zero(zeros) / 8;  // 8 when there is none
        in += plain;
        out += plain;
        const bool percent = plain < 8;
        const int high = kHexValues[static_cast<unsigned char>(in[1])];
        const int low = kHexValues[static_cast<unsigned char>(in[2])];
        const bool escape = percent & ((high | low) >= 0);
        *out = escape ? static_cast<char>(high * 16 + low) : in[0];
        out += percent;
        in += (escape ? 3 : 1) * static_cast<int>(percent);
    }
    while (in < end) {
        char byte = *in++;
        if (byte == '%' && end - in >= 2) {
            const int high = kHexValues[static_cast<unsigned char>(in[0])];
            const int low = kHexValues[static_cast<unsigned char>(in[1])];
            if ((high | low) >= 0) {
                byte = static_cast<char>(high * 16 + low);
                in += 2;
            }
        }
        *out++ = byte;
    }
    into.resize(static_cast<std::size_t>(out - into.data()));
}

void AppendPathAsUri(std::string_view path, std::string& into, Backslashes backslashes) {
    // Each byte as the URI writes it, by whether "\\" is a separator: kept as it is, what RFC
    // 3986 leaves unreserved and "/" (a drive's ":" as well, below), the others escaped. Four
    // bytes a row, copied whole, and how many of them count: no branch a byte.
    struct AsUri {
        std::array<char, 3> Bytes;
        unsigned char Size;
    };
    static constexpr auto kAsUri = [] {
        constexpr char kHex[] = "0123456789ABCDEF";
        std::array<std::array<AsUri, 256>, 2> rows{};
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const bool kept = IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' ||
                              c == '~' || c == '/';
            const AsUri escaped{{'%', kHex[byte >> 4], kHex[byte & 15]}, 3};
            for (const bool separators : {false, true})
                rows[separators][static_cast<std::size_t>(byte)] = kept ? AsUri{{c, 0, 0}, 1}
                                                                   : separators && c == '\\'
                                                                       ? AsUri{{'/', 0, 0}, 1}
                                                                       : escaped;
        }
        return rows;
    }();
    static_assert(sizeof(AsUri) == 4);
    // A Windows path's "\\" are its separators, written as "/"; a UNC path's server is the
    // URI's host.
    bool windows = true;
    if (path.starts_with("\\\\")) {
        into.append("file://");
        path.remove_prefix(2);
    } else if (path.starts_with('\\')) {
        into.append("file://");
    } else if (BeginsWithDrive(path)) {
        into.append("file:///").append(path.substr(0, 2));
        path.remove_prefix(2);
    } else {
        windows = backslashes == Backslashes::Separators ||
                  (backslashes == Backslashes::WindowsPath &&
                   (path.starts_with("..\\") || path.starts_with(".\\")) &&
                   path.find('/') == std::string_view::npos);
        if (path.starts_with('/')) into.append("file://");
    }
    // Written into room for the longest it can be, each byte as three, and the fourth of the
    // last row.
    const std::size_t start = into.size();
    into.resize(start + 3 * path.size() + 1);
    char* out = into.data() + start;
    const AsUri* const row = kAsUri[windows].data();
    for (const char c : path) {
        const AsUri& as = row[static_cast<unsigned char>(c)];
        std::memcpy(out, &as, sizeof as);
        out += as.Size;
    }
    into.resize(static_cast<std::size_t>(out - into.data()));
}

bool IsAbsoluteEntry(std::string_view entry) {
    return entry.starts_with('/') || entry.starts_with('\\') || BeginsWithDrive(entry);
}

std::string Rebased(std::string_view entry, std::string_view fromFolder,
                    std::string_view toFolder) {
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
    // The folder itself is ".": an empty entry names nothing, and is not read back at all.
    // Pushed, not assigned: GCC 12 warns falsely of overlapping copies (-Wrestrict) on the
    // literal assigned, which a Release build with -Werror fails on.
    if (rebased.empty()) rebased.push_back('.');
    // An entry that named a folder keeps its final separator.
    if (entry.ends_with('/') && rebased.back() != '/') rebased += '/';
    return rebased;
}

bool LocalFileOf(std::string_view entry, bool url, bool backslashes, std::string_view folder,
                 std::string& path) {
    if (!DecodeFileUri(entry, path)) {
        if (url) return false;
        path.assign(entry);
        if (backslashes) std::replace(path.begin(), path.end(), '\\', kPathSeparator);
    }
    if (!path.starts_with(kPathSeparator)) path.insert(0, folder);
    return true;
}

bool NoFileAt(FileCalls& calls, const std::string& path) {
    struct stat info {};
    return path.find('\0') != std::string::npos ||
           (calls.StatPath(path.c_str(), &info) != 0 &&
            (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP));
}

std::string AbsoluteFolder(std::string_view path, std::string_view workingFolder) {
    std::string folder(FolderPart(path));
    if (folder.empty() || folder.front() != kPathSeparator) folder.insert(0, workingFolder);
    return folder;
}

}  // namespace tamvero
