/*
 * Table tests of the path functions a conversion uses on entries: telling URLs from absolute
 * paths, decoding file: URIs, rebasing a relative entry onto another folder, writing a path as a
 * URI and percent-decoding it back, and resolving references against a base. Each test runs a list
 * of inputs against the exact strings expected, and the later namespace blocks reopen the same
 * anonymous namespace for more of the same functions.
 */
#include "convert/entries/entry_paths.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "case_name.h"

namespace tamvero {
namespace {

TEST(EntryPathsTest, UrlsAreSchemesWithTwoSlashesNeverDrives) {
    for (const char* url :
         {"http://radio.example/live", "file:///x", "rtsp+tcp://h/s", "a.b-c://x"})
        EXPECT_TRUE(IsUrl(url)) << url;
    for (const char* path : {"C://x", "C:\\M\\a.mp3", "file:/a", "/home/u/a.mp3", "http:/x",
                             "1http://x", "Rock%20Hits/a.mp3", ""})
        EXPECT_FALSE(IsUrl(path)) << path;
}

TEST(EntryPathsTest, AbsoluteEntries) {
    // Absolute means a leading "/" or "\", a drive letter followed by a separator, a bare "C:", or
    // a UNC path. "C:x" is relative to the drive, and "CD:" is not a drive.
    for (const char* path : {"/x", "\\x", "C:\\x", "c:/x", "\\\\server\\x", "C:"})
        EXPECT_TRUE(IsAbsoluteEntry(path)) << path;
    for (const char* path : {"x", "../x", "..\\x", "C:x", "CD:/x"})
        EXPECT_FALSE(IsAbsoluteEntry(path)) << path;
}

struct UriCase {
    const char* name;
    std::string uri;
    std::string path;  // empty: not decoded
};

void PrintTo(const UriCase& row, std::ostream* out) { *out << row.name; }

struct FileUriTest : ::testing::TestWithParam<UriCase> {};

// path starts as "untouched", so the test shows that a refused URI leaves the output alone.
TEST_P(FileUriTest, ReadsAsThePathItNames) {
    std::string path = "untouched";
    const bool decoded = DecodeFileUri(GetParam().uri, path);
    // A row expects decoding exactly when its path is non-empty.
    EXPECT_EQ(decoded, !GetParam().path.empty());
    EXPECT_EQ(path, decoded ? GetParam().path : "untouched");
}

// A drive URI drops the slash before "C:". Malformed escapes stay literal. Another host becomes a
// UNC path with "\" separators, where "%2F" decodes to a "/" inside a name. A host with no share,
// and a URI with no slash after "file:", are refused.
INSTANTIATE_TEST_SUITE_P(
    EntryPaths, FileUriTest,
    ::testing::Values(
        UriCase{"ThreeSlashes", "file:///a%20b", "/a b"},
        UriCase{"Localhost", "file://localhost/a", "/a"}, UriCase{"OneSlash", "file:/a", "/a"},
        UriCase{"Drive", "file:///C:/M/a", "C:/M/a"},
        UriCase{"Utf8Escapes", "file:///D:/M%C3%BCsik/a%20b.mp3", "D:/M\xC3\xBCsik/a b.mp3"},
        UriCase{"HashEscaped", "file:///home/u/a%23b.mp3", "/home/u/a#b.mp3"},
        UriCase{"MalformedEscapesStay", "file:///a%2/100%/%zz", "/a%2/100%/%zz"},
        UriCase{"AnyCase", "FILE:///a", "/a"},
        // Another machine's: a UNC path, whose escapes name bytes, "/" among them.
        UriCase{"OtherHost", "file://server/share/a%20b%2Fc", "\\\\server\\share\\a b/c"},
        UriCase{"OtherHostWithoutShare", "file://server/", ""},
        UriCase{"OtherHostAlone", "file://server", ""}, UriCase{"NoPath", "file:a", ""},
        UriCase{"NotAFileUri", "http://h/a", ""}),
    test::CaseName());

// entry is relative to the folder from; expected names the same file relative to to. Both folders
// end in "/".
struct RebaseCase {
    const char* name;
    std::string entry, from, to, expected;
};

void PrintTo(const RebaseCase& row, std::ostream* out) { *out << row.name; }

struct RebaseTest : ::testing::TestWithParam<RebaseCase> {};

TEST_P(RebaseTest, NamesTheSameFileFromTheOtherFolder) {
    const RebaseCase& row = GetParam();
    EXPECT_EQ(Rebased(row.entry, row.from, row.to), row.expected);
}

// For Beside, A/1.mp3 under /R/lists/ is /R/lists/A/1.mp3, which from /R/other/ is
// ../lists/A/1.mp3. Dots are resolved first, ".." above the root stops at "/", and the output's
// own folder becomes "." or "./", never an empty entry.
INSTANTIATE_TEST_SUITE_P(
    EntryPaths, RebaseTest,
    ::testing::Values(
        RebaseCase{"SameFolder", "../M/a.mp3", "/R/lists/", "/R/lists/", "../M/a.mp3"},
        RebaseCase{"Above", "../M/a.mp3", "/R/lists/", "/R/", "M/a.mp3"},
        RebaseCase{"Below", "../M/a.mp3", "/R/lists/", "/R/lists/sub/", "../../M/a.mp3"},
        RebaseCase{"Beside", "A/1.mp3", "/R/lists/", "/R/other/", "../lists/A/1.mp3"},
        RebaseCase{"DotsResolved", "./A/../B/./1.mp3", "/R/", "/R/x/", "../B/1.mp3"},
        RebaseCase{"AboveTheRoot", "../../../a.mp3", "/R/", "/", "a.mp3"},
        RebaseCase{"IntoTheOutputsFolder", "out/a.mp3", "/R/", "/R/out/", "a.mp3"},
        // The output's own folder is no empty entry.
        RebaseCase{"TheOutputsFolder", "out", "/R/", "/R/out/", "."},
        RebaseCase{"TheOutputsFolderAsAFolder", "out/", "/R/", "/R/out/", "./"},
        RebaseCase{"TheOutputsFolderAfterDots", "out/sub/..", "/R/", "/R/out/", "."}),
    test::CaseName());

// A relative path's folder is joined onto the base, while an absolute path keeps its own folder;
// either way the result ends in "/".
TEST(EntryPathsTest, AbsoluteFolderOfAPath) {
    EXPECT_EQ(AbsoluteFolder("Mix.m3u", "/home/me/"), "/home/me/");
    EXPECT_EQ(AbsoluteFolder("lists/Mix.m3u", "/home/me/"), "/home/me/lists/");
    EXPECT_EQ(AbsoluteFolder("/media/p/Mix.wpl", "/home/me/"), "/media/p/");
}

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

TEST(PathAsUriTest, EncodesWhatAUriCannotHoldAndDecodesBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a b/\xC3\xA9.mp3", "file:///a%20b/%C3%A9.mp3"},
        {"C:/M/#1.mp3", "file:///C:/M/%231.mp3"},
        {"rel/a:b?c&d%e.mp3", "rel/a%3Ab%3Fc%26d%25e.mp3"},
        {"x\\y\n.mp3", "x%5Cy%0A.mp3"},
    };
    for (const auto& [path, uri] : cases) {
        std::string encoded;
        AppendPathAsUri(path, encoded, Backslashes::WindowsPath);
        EXPECT_EQ(encoded, uri);
        std::string decoded;
        // Only a file: URI goes through DecodeFileUri; a relative reference is just
        // percent-decoded, and both must give back the original path.
        if (std::string_view(uri).starts_with("file:"))
            EXPECT_TRUE(DecodeFileUri(uri, decoded));
        else
            AppendPercentDecoded(uri, decoded);
        EXPECT_EQ(decoded, path);
    }
    std::string kept;
    // Stray "%", short escapes, and non-hex escapes are kept as they are.
    AppendPercentDecoded("100% a%2 long enough for eight %zz %4", kept);
    EXPECT_EQ(kept, "100% a%2 long enough for eight %zz %4");
}

// A Windows path's "\\" are separators: as "/" in the URI, a UNC path's server its host. Every
// entry of Windows' own formats is one; another when it reads as one.
TEST(PathAsUriTest, WritesWindowsPathsWithTheirSeparatorsAsSlashes) {
    constexpr Backslashes kIfWindows = Backslashes::WindowsPath;
    // Under WindowsPath, "\" is a separator in a drive, rooted or UNC path, or after "..\\" or
    // ".\\". A plain relative "M\\x.mp3" keeps it encoded as %5C, and so does a relative path
    // holding a "/". Separators always converts; Names encodes relative backslashes but still
    // converts a drive path.
    const std::tuple<const char*, Backslashes, const char*> cases[] = {
        {"\\\\server\\vol\\music\\track 01.mp3", kIfWindows,
         "file://server/vol/music/track%2001.mp3"},
        {"D:\\Muzyka\\x.mp3", kIfWindows, "file:///D:/Muzyka/x.mp3"},
        {"d:\\M/mixed\\x.mp3", kIfWindows, "file:///d:/M/mixed/x.mp3"},
        {"\\M\\x.mp3", kIfWindows, "file:///M/x.mp3"},
        {"M\\x.mp3", kIfWindows, "M%5Cx.mp3"},
        {"..\\Zune\\A\\01.mp3", kIfWindows, "../Zune/A/01.mp3"},
        {".\\A\\01 b.mp3", kIfWindows, "./A/01%20b.mp3"},
        // A "/" says the "\\" are a name's.
        {"..\\A/b\\c.mp3", kIfWindows, "..%5CA/b%5Cc.mp3"},
        {"Zune\\A\\01.mp3", Backslashes::Separators, "Zune/A/01.mp3"},
        {"A/b\\c.mp3", Backslashes::Separators, "A/b/c.mp3"},
        {"..\\A\\x.mp3", Backslashes::Names, "..%5CA%5Cx.mp3"},
        {"D:\\M\\x.mp3", Backslashes::Names, "file:///D:/M/x.mp3"},
    };
    for (const auto& [path, backslashes, uri] : cases) {
        std::string encoded;
        AppendPathAsUri(path, encoded, backslashes);
        EXPECT_EQ(encoded, uri) << path;
    }
    std::string decoded;
    // A drive path comes back with "/" and not its original "\".
    EXPECT_TRUE(DecodeFileUri("file:///D:/Muzyka/x.mp3", decoded));
    EXPECT_EQ(decoded, "D:/Muzyka/x.mp3");
    // A UNC path comes back as it was.
    EXPECT_TRUE(DecodeFileUri("file://server/vol/music/track%2001.mp3", decoded));
    EXPECT_EQ(decoded, "\\\\server\\vol\\music\\track 01.mp3");
}

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

// RFC 3986's own examples (5.4) against its base, and the relative bases of playlists.
TEST(ResolvedReferenceTest, ResolvesAsRfc3986AndKeepsRelativeBasesRelative) {
    // The first rows are RFC 3986's normal examples, "gh:i" among them. The rest show that a
    // relative base stays relative. "../" onto "../" gives "../../x.mp3", while a base with no "/"
    // ("three") is replaced whole.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"http://a/b/c/d;p?q", "g", "http://a/b/c/g"},
        {"http://a/b/c/d;p?q", "./g/", "http://a/b/c/g/"},
        {"http://a/b/c/d;p?q", "/g", "http://a/g"},
        {"http://a/b/c/d;p?q", "//g", "http://g"},
        {"http://a/b/c/d;p?q", "?y", "http://a/b/c/d;p?y"},
        {"http://a/b/c/d;p?q", "g?y#s", "http://a/b/c/g?y#s"},
        {"http://a/b/c/d;p?q", "#s", "http://a/b/c/d;p?q#s"},
        {"http://a/b/c/d;p?q", "", "http://a/b/c/d;p?q"},
        {"http://a/b/c/d;p?q", "..", "http://a/b/"},
        {"http://a/b/c/d;p?q", "../../g", "http://a/g"},
        {"http://a/b/c/d;p?q", "../../../g", "http://a/g"},
        {"http://a/b/c/d;p?q", "gh:i", "gh:i"},
        // One letter is a drive, not a scheme: a Windows path that names its drive, share or
        // root is under no base; a base that is one has "\\" for separators.
        {"file:///m/", "C:/x.mp3", "C:/x.mp3"},
        {"file:///music/", "C:\\Music\\a.mp3", "C:\\Music\\a.mp3"},
        {"http://k/a/", "\\\\srv\\share\\a.mp3", "\\\\srv\\share\\a.mp3"},
        {"three/", "\\Music\\a.mp3", "\\Music\\a.mp3"},
        {"C:\\Music\\", "Live/a.mp3", "C:\\Music\\Live/a.mp3"},
        // A reference with a scheme loses its dot segments, whatever the base.
        {"", "http://k/./x/../c.mp3", "http://k/c.mp3"},
        {"three/", "http://k/../a/./b/..?q=/../x#f", "http://k/a/?q=/../x#f"},
        {"urn:a/b", "../../c", "urn:c"},
        {"http://a", "g", "http://a/g"},
        {"file:///music/", "a%20b.mp3", "file:///music/a%20b.mp3"},
        {"three/", "four", "three/four"},
        {"three", "four", "four"},
        {"../one/two/", "../x.mp3", "../one/x.mp3"},
        {"../", "../x.mp3", "../../x.mp3"},
        {"", "../x.mp3", "../x.mp3"},
        {"three/", "http://radio.example/live", "http://radio.example/live"},
        {"three/", "/abs.mp3", "/abs.mp3"},
    };
    // Streams the base and reference, so a failing row is named.
    for (const auto& [base, reference, resolved] : cases)
        EXPECT_EQ(ResolvedReference(base, reference), resolved) << base << " " << reference;
}

}  // namespace
}  // namespace tamvero
