#pragma once

#include <string>
#include <string_view>

#include "convert/files/file_calls.h"

namespace tamvero {

// The path rules of a playlist's entries: which are streams, which are absolute, how a file:
// URI reads as a path, and how a relative entry is read from another folder.

// An entry that begins with a URI scheme and "//" (`[A-Za-z][A-Za-z0-9+.-]+://`): a stream or a
// URI, never a one-letter drive such as "C:".
bool IsUrl(std::string_view entry);

// A file: URI as the path it names, into `path`: "file:///a%20b", "file://localhost/a",
// "file:/a" and "file:///C:/M/a" give "/a b", "/a", "/a" and "C:/M/a"; another host's,
// "file://server/share/a", the UNC path "\\server\share\a". An escape that is not "%" and two
// hexadecimal digits stays as it is. False, `path` untouched, for anything else.
bool DecodeFileUri(std::string_view entry, std::string& path);

// The text with each "%" and two hexadecimal digits as the byte they name, appended to `into`;
// any other "%" stays.
void AppendPercentDecoded(std::string_view text, std::string& into);

// What the "\\" of a relative path are, where it becomes a URI; an absolute Windows path's
// ("C:\\a", "\\\\srv\\a", "\\a") are always its separators.
enum class Backslashes {
    Names,        // bytes of its names: the path was a URI's, whose "\\" was escaped
    WindowsPath,  // separators where it reads as a Windows path: begins "..\\" or ".\\", no "/"
    Separators,   // separators: it is a Windows path, from one of Windows' own formats
};

// A path as a URI reference, appended to `into`: an absolute one ("/a b", "C:\\a", "\\\\srv\\a")
// as a file: URI ("file:///a%20b", "file:///C:/a", "file://srv/a"), the "\\" of a Windows path
// as "/"; a relative one as a relative reference, its "\\" as `backslashes` says ("..\\A\\x"
// as "../A/x" where they are separators). Every other byte but the unreserved ones and "/" is
// percent-encoded, a "\\" that is no separator among them, so that decoding gives the path
// back.
void AppendPathAsUri(std::string_view path, std::string& into, Backslashes backslashes);

// `reference` resolved against `base`, both URI references, as RFC 3986 resolves them (5.2),
// kept small: a reference with a scheme stands as it is but for the "." and ".." of its path,
// whatever the base ("http://k/./x/../c" is "http://k/c"); one that begins with "//", "/", "?"
// or a path takes what it lacks from the base, and the "." and ".." of the merged path are
// resolved, the ".." a relative base begins with kept. An empty base leaves a reference without
// a scheme as it is, and so does any base a Windows path that names its drive, share or root
// ("C:\\M\\a"); a base that is such a path has its "\\" for separators too. ("three/", "four")
// gives "three/four", ("http://h/a/b", "../c") "http://h/c".
std::string ResolvedReference(std::string_view base, std::string_view reference);

// True for "file:" at the start, in any case.
bool IsFileUri(std::string_view entry);

// An absolute entry: "/x", "\x", "C:\x", "C:/x", "\\server\x".
bool IsAbsoluteEntry(std::string_view entry);

// The relative `entry`, written for `fromFolder`, as it names the same file from `toFolder`:
// "../" where needed, no "./" but for `toFolder` itself ("." or, for an entry that names a
// folder, "./"), ".." resolved by the names alone, not through links. Both folders are
// absolute, "/"-separated and end with "/".
std::string Rebased(std::string_view entry, std::string_view fromFolder, std::string_view toFolder);

// The local file that an entry of an output names as players read it back, into `path`: a
// file: URI's path, or the entry itself, its "\\" read as "/" where `backslashes` (the entry
// was written for a player that wants them); a relative one from `folder`. False, for a URL of
// any other scheme (`url`), which names no local file.
bool LocalFileOf(std::string_view entry, bool url, bool backslashes, std::string_view folder,
                 std::string& path);

// No file is at the path: it, or a folder on the way to it, is not there, or no open() takes
// the path (a name or the whole too long, links that loop). A name that holds a NUL byte names
// no file.
bool NoFileAt(FileCalls& calls, const std::string& path);

// The folder a path's file is in, as an absolute path that ends with "/": relative paths are
// taken from `workingFolder` (absolute, ending with "/").
std::string AbsoluteFolder(std::string_view path, std::string_view workingFolder);

}  // namespace tamvero
