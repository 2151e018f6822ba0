/*
 * Converts playlists saved by players, read from TAMVERO_FIXTURES, into M3U8 and compares the
 * resulting text. It also takes one M3U8 through each written format and back, and applies the
 * prefix and separator options to a Zune playlist written as PLS. Path shapes are sent through
 * every format that has a writer. Every conversion goes through test::Convert, which writes the
 * input into the test's TempFolder, picks both formats from the extensions, and returns the output
 * text, the observer's entries and the run result. Expected strings spell UTF-8 as byte escapes
 * and end lines with CRLF, as the M3U8 writer produces them.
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
using test::kRoundTripInput;
using test::ReadFile;
using test::RecordingObserver;
using test::TempFolder;
using test::WriteFile;

// What players write, read into M3U8, which shows every entry, title and length it found.
struct FixtureCase {
    const char* name;
    const char* file;
    std::string m3u8;
    // Given to RunParameters::Separator, and 0 where a row leaves it out. Only the WPL row sets
    // '/', and its expected paths use '/' throughout.
    char separator = 0;
};

void PrintTo(const FixtureCase& row, std::ostream* out) { *out << row.name; }

// An entry without a title gets no #EXTINF line. -1 stands where a title comes without a length,
// as the PLS reader test also shows with Title3 alone.
const FixtureCase kFixtures[] = {
    {"WindowsMediaPlayer12", "wmp12.wpl",
     "#EXTM3U\r\n#EXTINF:252,Bj\xC3\xB6rk - Human Behaviour\r\n"
     "../Music/Bj\xC3\xB6rk/Debut/01 Human Behaviour.mp3\r\n"
     "../Music/AC&DC/Back in Black/06 Back in Black.mp3\r\n//nas/music/Miles Davis/So "
     "What.flac\r\n",
     '/'},
    {"Zune", "zune.zpl",
     "#EXTM3U\r\n#EXTINF:320,Daft Punk - One More Time\r\n"
     "C:\\Users\\ann\\Music\\Daft Punk\\Discovery\\01 One More Time.mp3\r\n"
     "#EXTINF:221,Eple\r\n..\\Music\\R\xC3\xB6yksopp\\Eple.mp3\r\n"},
    {"Vlc", "vlc.xspf",
     "#EXTM3U\r\n#EXTINF:268,Sigur R\xC3\xB3s - Hopp\xC3\xADpolla\r\n"
     "/home/ann/Music/Sigur R\xC3\xB3s/Takk/Hoppipolla.flac\r\n"
     "http://stream.example.org:8000/live.ogg?a=1&b=2\r\n"
     "#EXTINF:-1,Episode #12\r\nPodcasts/Episode #12.mp3\r\n"},
    {"RadioPls", "radio.pls",
     "#EXTM3U\r\n#EXTINF:-1,(#1 - 120/500) Jazz Radio\r\nhttp://ice.example.net:8000/jazz.mp3\r\n"
     "#EXTINF:185,Artist - Track Two\r\nC:\\Music\\Artist\\Track Two.mp3\r\n"
     "relative/track3.ogg\r\n"},
    {"AsxInCapitals", "wmp.asx",
     "#EXTM3U\r\n#EXTINF:3600,Radio One - Morning Show\r\nmms://media.example.com/morning\r\n"
     "\\\\server\\share\\jingle.wma\r\n"},
};

struct FixtureTest : ::testing::TestWithParam<FixtureCase> {
    TempFolder folder;
};

TEST_P(FixtureTest, ReadsWhatThePlayerWrote) {
    const FixtureCase& row = GetParam();
    // Read from disk so the reader gets the player's exact bytes and line ends. An empty read
    // means a missing fixture and stops the row.
    const std::string input = ReadFile(std::string(TAMVERO_FIXTURES) + "/" + row.file);
    ASSERT_FALSE(input.empty());
    RunParameters parameters;
    parameters.Separator = row.separator;
    // Convert writes the text back under the fixture's own name, so its extension still chooses
    // the input format.
    const Converted converted = Convert(folder, row.file, input, "out.m3u8", parameters);
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, row.m3u8);
}

INSTANTIATE_TEST_SUITE_P(Players, FixtureTest, ::testing::ValuesIn(kFixtures), test::CaseName());

// M3U8 to each written format and back keeps what that format holds.
struct RoundTripCase {
    const char* name;
    const char* via;
    std::string back;  // the M3U8 read back
};

void PrintTo(const RoundTripCase& row, std::ostream* out) { *out << row.name; }

// M3u8 and Pls must give back kRoundTripInput byte for byte, with every entry, title and length.
// XSPF turns the Windows path's backslashes into '/', WPL drops every #EXTINF, and M3U replaces
// the euro sign with '?'.
const RoundTripCase kRoundTrips[] = {
    {"M3u8", "via.m3u8", kRoundTripInput},
    // A URI's separators are "/", a Windows path's too.
    {"Xspf", "via.xspf",
     "#EXTM3U\r\n#EXTINF:215,Artist - Song & \"Co\" <live>\r\n/music/a b/01 Intro.mp3\r\n"
     "#EXTINF:-1,Radio\r\nhttp://radio.example/stream?x=1&y=2\r\n"
     "/music/Bj\xC3\xB6rk/J\xC3\xB3ga \xE2\x82\xAC.flac\r\nRelative/100% #1.ogg\r\n"
     "#EXTINF:61,\r\nC:/Music/Windows.mp3\r\n"},
    {"Pls", "via.pls", kRoundTripInput},
    // WPL holds the entries alone.
    {"Wpl", "via.wpl",
     "#EXTM3U\r\n/music/a b/01 Intro.mp3\r\nhttp://radio.example/stream?x=1&y=2\r\n"
     "/music/Bj\xC3\xB6rk/J\xC3\xB3ga \xE2\x82\xAC.flac\r\nRelative/100% #1.ogg\r\n"
     "C:\\Music\\Windows.mp3\r\n"},
    // ISO-8859-1 holds all but the euro sign.
    {"M3u", "via.m3u",
     "#EXTM3U\r\n#EXTINF:215,Artist - Song & \"Co\" <live>\r\n/music/a b/01 Intro.mp3\r\n"
     "#EXTINF:-1,Radio\r\nhttp://radio.example/stream?x=1&y=2\r\n"
     "/music/Bj\xC3\xB6rk/J\xC3\xB3ga ?.flac\r\nRelative/100% #1.ogg\r\n#EXTINF:61,\r\n"
     "C:\\Music\\Windows.mp3\r\n"},
};

struct RoundTripTest : ::testing::TestWithParam<RoundTripCase> {
    TempFolder folder;
};

TEST_P(RoundTripTest, KeepsWhatTheFormatHolds) {
    const RoundTripCase& row = GetParam();
    // First leg, kRoundTripInput into the via format. Only what reads back is compared.
    const Converted there = Convert(folder, "in.m3u8", kRoundTripInput, row.via);
    ASSERT_TRUE(there.result.Failures.empty());
    // Emptied after the first leg, so the expected text can only come from the via file.
    WriteFile(folder / "in.m3u8", "");
    // Built by hand because Convert would rewrite the via file from a string, while it must be
    // read exactly as the first leg wrote it.
    RunParameters parameters{.InputPath = folder / row.via,
                             .OutputPath = folder / "back.m3u8",
                             .InputFormat = *FormatOfPath(row.via),
                             .OutputFormat = PlaylistFormat::M3u8};
    RecordingObserver observer;
    const RunResult result = ConversionRun(parameters, observer);
    EXPECT_TRUE(result.Failures.empty());
    EXPECT_EQ(ReadFile(folder / "back.m3u8"), row.back);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         test::CaseName());

TEST(PathOptions, ApplyToEveryFormat) {
    TempFolder folder;
    // The Windows prefix is swapped for "/sdcard/Music/" and the separator is '/', so the first
    // Zune entry becomes the File1 line looked for below.
    RunParameters parameters{
        .Prefix = "C:\\Users\\ann\\Music\\", .NewPrefix = "/sdcard/Music/", .Separator = '/'};
    const Converted converted =
        Convert(folder, "z.zpl", ReadFile(std::string(TAMVERO_FIXTURES) + "/zune.zpl"), "z.pls",
                parameters);
    EXPECT_NE(converted.output.find("File1=/sdcard/Music/Daft Punk/Discovery/01 One More Time.mp3"),
              std::string::npos);
    // The second Zune entry starts with "..\" and lacks the prefix, so it is counted once as
    // unprefixed.
    EXPECT_EQ(converted.result.Findings[FindingKind::UnprefixedEntries].Count, 1u);
    // That unprefixed entry still takes the '/' separator.
    EXPECT_EQ(converted.observer.entries[1], "../Music/R\xC3\xB6yksopp/Eple.mp3");
}

// Shapes that players and Windows write, each into every written format and read back: the
// entries a player finds in each.
struct ShapeCase {
    const char* name;
    const char* file;
    std::vector<std::string> entries;
    // Where a format says them otherwise: XSPF as URIs, M3U in ISO-8859-1.
    std::vector<std::string> viaXspf = {};
    // Also what the first leg reports when it writes M3U, because the observer records entries as
    // the written output reads.
    std::vector<std::string> viaM3u = {};
};

void PrintTo(const ShapeCase& row, std::ostream* out) { *out << row.name; }

// A row that leaves viaXspf or viaM3u empty expects its entries unchanged through that format.
// Drive paths come back from XSPF with '/', and only M3U loses characters outside ISO-8859-1.
const ShapeCase kShapes[] = {
    {"NestedXmlBase",
     "nested-base.xspf",
     {"one/two/three/four.mp3", "one/five/six and a half.mp3",
      "http://radio.example/live/stream.ogg", "/music/abs.mp3"},
     {}},
    // A UNC path's server is the URI's host, and read back it is the UNC path again; a drive
    // path's separators are "/".
    {"WindowsPathsInCapitals",
     "WINDOWS.M3U",
     {"\\\\server\\vol\\music\\track01.mp3", "D:\\Muzyka\\x.mp3"},
     {"\\\\server\\vol\\music\\track01.mp3", "D:/Muzyka/x.mp3"}},
    // Lines ended by CR alone, as classic Mac OS wrote them.
    {"ClassicMacM3u",
     "classic-mac.m3u",
     {"Music/Eres.mp3", "http://radio.example/live?a=1&b=2", "Music/A & B.mp3"}},
    {"ClassicMacPls", "classic-mac.pls", {"Music/Eres.mp3", "http://radio.example/live"}},
    // Zune's relative path: its "\\" are separators in XSPF too.
    {"ZuneRelativePath",
     "zune.zpl",
     {"C:\\Users\\ann\\Music\\Daft Punk\\Discovery\\01 One More Time.mp3",
      "..\\Music\\R\xC3\xB6yksopp\\Eple.mp3"},
     {"C:/Users/ann/Music/Daft Punk/Discovery/01 One More Time.mp3",
      "../Music/R\xC3\xB6yksopp/Eple.mp3"}},
    // "&#146;" is Windows-1252's U+2019, which ISO-8859-1 lacks.
    {"C1References",
     "c1-references.xspf",
     {"Don\xE2\x80\x99t Stop.mp3", "plain.mp3"},
     {},
     {"Don?t Stop.mp3", "plain.mp3"}},
};

struct ShapeTest : ::testing::TestWithParam<ShapeCase> {
    TempFolder folder;
};

TEST_P(ShapeTest, ReadsAsAPlayerInEveryWrittenFormat) {
    const ShapeCase& row = GetParam();
    const std::string input = ReadFile(std::string(TAMVERO_FIXTURES) + "/" + row.file);
    ASSERT_FALSE(input.empty());
    for (const FormatFacts& facts : AllFormats()) {
        // Formats without a writer can only be inputs, so they are skipped here.
        if (!facts.MakeWriter) continue;
        SCOPED_TRACE(facts.Title);
        // An alternate list applies only when the row gives one. XSPF's URI spelling shows in the
        // second leg alone, while M3U's losses already show in the first.
        const bool uris = facts.Format == PlaylistFormat::Xspf && !row.viaXspf.empty();
        const bool latin1 = facts.Format == PlaylistFormat::M3u && !row.viaM3u.empty();
        // For example, an Extension of "pls" gives "via.pls".
        const std::string via = std::string("via.").append(facts.Extension);
        const Converted there = Convert(folder, row.file, input, via);
        ASSERT_TRUE(there.result.Failures.empty());
        EXPECT_EQ(there.observer.entries, latin1 ? row.viaM3u : row.entries);
        // The first leg's output text is written again under the via name and read into M3U8.
        const Converted back = Convert(folder, via, there.output, "back.m3u8");
        ASSERT_TRUE(back.result.Failures.empty());
        EXPECT_EQ(back.observer.entries, uris ? row.viaXspf : latin1 ? row.viaM3u : row.entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, ShapeTest, ::testing::ValuesIn(kShapes), test::CaseName());

}  // namespace
}  // namespace tamvero
