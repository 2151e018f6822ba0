/*
 * Tests how the XSPF writer turns entries into location URIs and picks the playlist title, through
 * full conversions. One test checks exact output for M3U8 input and a title kept from a WPL. One
 * checks that percent escapes which are not UTF-8 survive unchanged, with and without DecodeUris.
 * A table checks when a backslash is written as a "/" separator and when as the escape %5C.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::ReadFile;
using test::TempFolder;

TEST(XspfWriting, LocationsAreUrisAndTheTitleIsTheInputsOrTheName) {
    TempFolder folder;
    const Converted fromM3u =
        Convert(folder, "in.m3u8",
                "/a b/\xC3\xA9.mp3\r\nrel\\x:y.mp3\r\nC:/M/z.mp3\r\n\\\\server\\vol\\t "
                "1.mp3\r\nD:\\M\\x.mp3\r\n",
                "Mix.xspf");
    // The input has no title, so <title> is the output file's name without its extension.
    EXPECT_EQ(fromM3u.output,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\r\n"
              "  <title>Mix</title>\r\n  <trackList>\r\n"
              "    <track><location>file:///a%20b/%C3%A9.mp3</location></track>\r\n"
              "    <track><location>rel%5Cx%3Ay.mp3</location></track>\r\n"
              "    <track><location>file:///C:/M/z.mp3</location></track>\r\n"
              "    <track><location>file://server/vol/t%201.mp3</location></track>\r\n"
              "    <track><location>file:///D:/M/x.mp3</location></track>\r\n"
              "  </trackList>\r\n</playlist>\r\n");
    // A WPL whose fixture carries a title of its own passes that title on, not the output name.
    const Converted fromWpl = Convert(
        folder, "road.wpl", ReadFile(std::string(TAMVERO_FIXTURES) + "/wmp12.wpl"), "road.xspf");
    EXPECT_NE(fromWpl.output.find("<title>Road Trip</title>"), std::string::npos);
}

// A location's escapes that are not UTF-8 name bytes, not text: an XSPF writes the same escapes.
// Text that is not UTF-8 is Windows-1252's, as ever.
TEST(XspfWriting, EscapesThatAreNotUtf8StayTheSame) {
    TempFolder folder;
    // caf%E9 escapes a lone byte that is not UTF-8, and %C3%A9%FF follows a valid sequence with a
    // stray byte; both are written back exactly, and the observer sees the raw bytes.
    const Converted escaped =
        Convert(folder, "in.xspf",
                "<playlist><trackList><track><location>caf%E9.mp3</location></track><track>"
                "<location>file:///m/caf%C3%A9%FF.mp3</location></track></trackList></playlist>",
                "out.xspf");
    EXPECT_NE(escaped.output.find("<location>caf%E9.mp3</location>"), std::string::npos)
        << escaped.output;
    EXPECT_NE(escaped.output.find("<location>file:///m/caf%C3%A9%FF.mp3</location>"),
              std::string::npos)
        << escaped.output;
    EXPECT_EQ(escaped.observer.entries,
              (std::vector<std::string>{"caf\xE9.mp3", "/m/caf\xC3\xA9\xFF.mp3"}));

    // With DecodeUris, the M3U's file URI is read as the path /caf\xE9.mp3 and escaped back to the
    // same bytes. The plain line caf\xE9.mp3 is text read as Windows-1252, so E9 becomes é and is
    // written %C3%A9.
    RunParameters decode{.DecodeUris = true};
    const Converted decoded =
        Convert(folder, "in.m3u", "file:///caf%E9.mp3\ncaf\xE9.mp3\n", "out.xspf", decode);
    EXPECT_NE(decoded.output.find("<location>file:///caf%E9.mp3</location>"), std::string::npos)
        << decoded.output;
    EXPECT_NE(decoded.output.find("<location>caf%C3%A9.mp3</location>"), std::string::npos)
        << decoded.output;
    EXPECT_EQ(decoded.observer.entries,
              (std::vector<std::string>{"/caf\xE9.mp3", "caf\xC3\xA9.mp3"}));
}

// A Windows path's "\" is a separator in XSPF, written "/": every entry of Windows' own formats,
// and one of M3U or PLS that reads as a Windows path and holds no "/"; any other "\", an XSPF
// location's among them, is a name's, written "%5C".
struct XspfSeparatorCase {
    const char* name;
    const char* file;
    std::string playlist;
    std::string location;
};

void PrintTo(const XspfSeparatorCase& row, std::ostream* out) { *out << row.name; }

const XspfSeparatorCase kXspfSeparators[] = {
    {"Wpl", "x.wpl", "<smil><body><seq><media src=\"..\\Zune\\A\\01.mp3\"/></seq></body></smil>",
     "../Zune/A/01.mp3"},
    {"ZplFolderFirst", "x.zpl",
     "<smil><body><seq><media src=\"Zune\\A\\01.mp3\"/></seq></body></smil>", "Zune/A/01.mp3"},
    {"Asx", "x.asx", "<asx><entry><ref href=\"..\\Zune\\A\\01.mp3\"/></entry></asx>",
     "../Zune/A/01.mp3"},
    {"M3uParentFirst", "x.m3u", "..\\Zune\\A\\01.mp3\n", "../Zune/A/01.mp3"},
    {"PlsFolderItself", "x.pls", "[playlist]\nFile1=.\\A\\01.mp3\n", "./A/01.mp3"},
    {"M3uNameWithABackslash", "x.m3u", "Zune\\A\\01.mp3\n", "Zune%5CA%5C01.mp3"},
    {"M3uWithASlash", "x.m3u", "..\\A/b\\c.mp3\n", "..%5CA/b%5Cc.mp3"},
    // A URI's escaped "\" is a name's.
    {"XspfEscaped", "x.xspf",
     "<playlist><trackList><track><location>..%5CA%5Cx.mp3</location></track></trackList>"
     "</playlist>",
     "..%5CA%5Cx.mp3"},
};

struct XspfSeparatorTest : ::testing::TestWithParam<XspfSeparatorCase> {
    TempFolder folder;
};

TEST_P(XspfSeparatorTest, IsASlashWhereThePathIsWindows) {
    const XspfSeparatorCase& row = GetParam();
    // Each row is written to XSPF, and the output must contain exactly the expected location
    // element.
    const Converted converted = Convert(folder, row.file, row.playlist, "out.xspf");
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_NE(converted.output.find("<location>" + row.location + "</location>"), std::string::npos)
        << converted.output;
}

INSTANTIATE_TEST_SUITE_P(Formats, XspfSeparatorTest, ::testing::ValuesIn(kXspfSeparators),
                         test::CaseName());

}  // namespace
}  // namespace tamvero
