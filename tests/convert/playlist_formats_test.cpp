/*
 * Tests whole conversions between playlist formats. Each test writes an input into a TempFolder
 * and runs ConversionRun through Convert, with formats taken from the file extensions. It then
 * checks the output file's bytes, the RunResult's failures and findings, and the entries a
 * RecordingObserver saw as a player would read them back. Tables and single tests cover files
 * players wrote, round trips through every written format, PLS numbering, hostile and oversized
 * documents, encodings, resolving locations, what M3U lines and XML can hold, and the refusal of
 * HLS.
 */
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "convert/findings/failure_words.h"
#include "convert/formats/playlist_format.h"
#include "convert/run/conversion_run.h"
#include "recording_observer.h"
#include "temp_folder.h"
#include "wpl_document.h"

namespace tamvero {
namespace {

using test::FileExists;
using test::ReadFile;
using test::RecordingObserver;
using test::TempFolder;
using test::WriteFile;

// What one run left behind: the output file's contents, the observer that recorded the entries,
// and the result.
struct Converted {
    std::string output;
    RecordingObserver observer;
    RunResult result;
};

// Runs one conversion of `input` (written as `inputName`) into `outputName`.
Converted Convert(const TempFolder& folder, const std::string& inputName, const std::string& input,
                  const std::string& outputName, RunParameters parameters = {}) {
    // The input is written under its own name because its format comes from the extension;
    // FormatOfPath is dereferenced, so both names need an extension it knows.
    WriteFile(folder / inputName, input);
    parameters.InputPath = folder / inputName;
    parameters.OutputPath = folder / outputName;
    parameters.InputFormat = *FormatOfPath(inputName);
    parameters.OutputFormat = *FormatOfPath(outputName);
    Converted converted;
    converted.result = ConversionRun(parameters, converted.observer);
    // The output is read even after a failed run, so the failure tests can see that the old
    // contents are still there.
    converted.output = ReadFile(folder / outputName);
    return converted;
}

// What players write, read into M3U8, which shows every entry, title and length it found.
struct FixtureCase {
    const char* name;
    const char* file;
    std::string m3u8;
    // Passed on as RunParameters.Separator. The WPL row sets '/' and its expected paths use it,
    // while the ZPL row leaves 0 and keeps its backslashes.
    char separator = 0;
};

void PrintTo(const FixtureCase& row, std::ostream* out) { *out << row.name; }

// The expected outputs show what each reader keeps: titles and lengths as #EXTINF, with -1 where
// no length is known, URLs with their query strings and a bare &, and Windows paths as written.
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
    const std::string input = ReadFile(std::string(TAMVERO_FIXTURES) + "/" + row.file);
    // An empty read means the fixture is missing, so the row stops rather than converting nothing.
    ASSERT_FALSE(input.empty());
    RunParameters parameters;
    parameters.Separator = row.separator;
    const Converted converted = Convert(folder, row.file, input, "out.m3u8", parameters);
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, row.m3u8);
}

INSTANTIATE_TEST_SUITE_P(Players, FixtureTest, ::testing::ValuesIn(kFixtures), test::CaseName());

// M3U8 to each written format and back keeps what that format holds.
constexpr const char* kRoundTripInput =
    "#EXTM3U\r\n"
    "#EXTINF:215,Artist - Song & \"Co\" <live>\r\n"
    "/music/a b/01 Intro.mp3\r\n"
    "#EXTINF:-1,Radio\r\n"
    "http://radio.example/stream?x=1&y=2\r\n"
    "/music/Bj\xC3\xB6rk/J\xC3\xB3ga \xE2\x82\xAC.flac\r\n"
    "Relative/100% #1.ogg\r\n"
    "#EXTINF:61,\r\n"
    "C:\\Music\\Windows.mp3\r\n";

struct RoundTripCase {
    const char* name;
    // The intermediate file, whose extension picks the format written there and read back.
    const char* via;
    std::string back;  // the M3U8 read back
};

void PrintTo(const RoundTripCase& row, std::ostream* out) { *out << row.name; }

// M3U8 and PLS give the input back byte for byte, titles with &, quotes and <> included. XSPF
// differs only in the last path's separators. WPL drops every #EXTINF. M3U's ISO-8859-1 turns €
// into ?.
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
    const Converted there = Convert(folder, "in.m3u8", kRoundTripInput, row.via);
    // The first leg must succeed, or the comparison after it would prove nothing.
    ASSERT_TRUE(there.result.Failures.empty());
    // Emptying in.m3u8 leaves the via file as the only place the entries can come from.
    WriteFile(folder / "in.m3u8", "");
    RunParameters parameters{.InputPath = folder / row.via,
                             .OutputPath = folder / "back.m3u8",
                             .InputFormat = *FormatOfPath(row.via),
                             .OutputFormat = PlaylistFormat::M3u8};
    RecordingObserver observer;
    // The back leg reads the via file as the first leg wrote it, into back.m3u8.
    const RunResult result = ConversionRun(parameters, observer);
    EXPECT_TRUE(result.Failures.empty());
    EXPECT_EQ(ReadFile(folder / "back.m3u8"), row.back);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         test::CaseName());

TEST(WplRoundTrip, OurDocumentReadAndWrittenAgainIsTheSameBytes) {
    TempFolder folder;
    // Reading the WPL this program wrote and writing it again must change no byte.
    const Converted first = Convert(folder, "in.m3u8", kRoundTripInput, "List.wpl");
    const Converted second = Convert(folder, "List.wpl", first.output, "Again.wpl");
    EXPECT_TRUE(second.result.Failures.empty());
    EXPECT_EQ(second.output, first.output);
    EXPECT_TRUE(test::ReadWplDocument(second.output).problem.empty());
}

TEST(XspfWriting, LocationsAreUrisAndTheTitleIsTheInputsOrTheName) {
    TempFolder folder;
    const Converted fromM3u =
        Convert(folder, "in.m3u8",
                "/a b/\xC3\xA9.mp3\r\nrel\\x:y.mp3\r\nC:/M/z.mp3\r\n\\\\server\\vol\\t "
                "1.mp3\r\nD:\\M\\x.mp3\r\n",
                "Mix.xspf");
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
    const Converted fromWpl = Convert(
        folder, "road.wpl", ReadFile(std::string(TAMVERO_FIXTURES) + "/wmp12.wpl"), "road.xspf");
    EXPECT_NE(fromWpl.output.find("<title>Road Trip</title>"), std::string::npos);
}

TEST(PlsWriting, NumbersEveryEntryAndCountsThemAtTheEnd) {
    TempFolder folder;
    const Converted converted =
        Convert(folder, "in.m3u8", "#EXTINF:185.6,A - B\r\na.mp3\r\nline\r\n", "out.pls");
    EXPECT_EQ(converted.output,
              "[playlist]\r\nFile1=a.mp3\r\nTitle1=A - B\r\nLength1=186\r\nFile2=line\r\n"
              "NumberOfEntries=2\r\nVersion=2\r\n");
}

// PLS entries come in the order of their numbers, however the file gives them.
struct PlsCase {
    const char* name;
    std::string pls;
    std::string m3u8;
    // Expected counts of the three PLS findings; a row that leaves them out expects 0.
    std::uint64_t missing = 0;
    std::uint64_t repeated = 0;
    std::uint64_t outOfRange = 0;
    std::uint64_t firstOutOfRangeLine = 0;
};

void PrintTo(const PlsCase& row, std::ostream* out) { *out << row.name; }

// In BlanksAroundKeysAndValues, the key and value lose their blanks and tab, File2= is an entry
// without location, and x=File3=c has the key x, so no number is missing. In Gaps, File2 and File5
// leave 1, 3 and 4 missing, and NumberOfEntries=5 adds no entry. In RepeatedNumber, both File1
// lines are kept in file order.
const PlsCase kPlsCases[] = {
    {"InOrder", "[playlist]\nFile1=a\nFile2=b\n", "#EXTM3U\r\na\r\nb\r\n"},
    {"BlanksAroundKeysAndValues", "[playlist]\n  File1 = a b \t\nFile2=\nx=File3=c\n",
     "#EXTM3U\r\na b\r\n", 0},
    {"KeysInAnyCase", "[Playlist]\r\nfile1=a\r\nTITLE1=T\r\nlength1=3\r\n",
     "#EXTM3U\r\n#EXTINF:3,T\r\na\r\n"},
    {"OutOfOrder", "[playlist]\nFile3=c\nFile1=a\nTitle3=C\nFile2=b\n",
     "#EXTM3U\r\na\r\nb\r\n#EXTINF:-1,C\r\nc\r\n"},
    {"KeysByKind", "[playlist]\nFile1=a\nFile2=b\nTitle1=A\nTitle2=B\n",
     "#EXTM3U\r\n#EXTINF:-1,A\r\na\r\n#EXTINF:-1,B\r\nb\r\n"},
    {"Gaps", "[playlist]\nFile2=b\nFile5=e\nNumberOfEntries=5\n", "#EXTM3U\r\nb\r\ne\r\n", 3},
    {"RepeatedNumber", "[playlist]\nFile1=a\nFile1=a2\nFile2=b\n", "#EXTM3U\r\na\r\na2\r\nb\r\n", 0,
     1},
    {"TitleWithoutFileIsNoEntry", "[playlist]\nTitle1=x\nFile2=b\n", "#EXTM3U\r\nb\r\n", 1},
    {"CommentsAndBlankLinesFirst", "; saved by hand\n\n[playlist]\nFile1=a\n", "#EXTM3U\r\na\r\n"},
    // Each key goes to the first entry of its number that lacks its kind.
    {"RepeatsOutOfOrder",
     "[playlist]\nFile2=b\nFile1=a\nFile1=a2\nTitle1=A\nTitle1=A2\nLength1=3\nFile1=a3\n",
     "#EXTM3U\r\n#EXTINF:3,A\r\na\r\n#EXTINF:-1,A2\r\na2\r\na3\r\nb\r\n", 0, 2},
    // No entry's number: left out, and File1 is missing whatever File0 says.
    {"NumbersOutOfRange",
     "[playlist]\nTitle0=t\nFile0=zero\nFile-1=negative\nFile1234567890123456789=long\n"
     "File2=b\nFile0000000000000000000003=c\n",
     "#EXTM3U\r\nb\r\nc\r\n", 1, 0, 3, 3},
    {"NumbersOutOfRangeOutOfOrder", "[playlist]\nFile2=b\nFile1=a\nFile0=zero\n",
     "#EXTM3U\r\na\r\nb\r\n", 0, 0, 1, 4},
};

struct PlsReadingTest : ::testing::TestWithParam<PlsCase> {
    TempFolder folder;
};

// Trace of RepeatsOutOfOrder: File2=b opens entry 2 and File1=a opens entry 1. File1=a2 finds that
// entry full and opens a second 1. Title1=A and Title1=A2 fill the first and second, Length1=3 the
// first, and File1=a3 opens a third. That gives 2 repeats, written a, a2, a3, b.
TEST_P(PlsReadingTest, KeepsTheOrderOfTheNumbers) {
    const PlsCase& row = GetParam();
    const Converted converted = Convert(folder, "in.pls", row.pls, "out.m3u8");
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, row.m3u8);
    EXPECT_EQ(converted.result.Findings[FindingKind::MissingPlsNumbers].Count, row.missing);
    EXPECT_EQ(converted.result.Findings[FindingKind::RepeatedPlsNumbers].Count, row.repeated);
    EXPECT_EQ(converted.result.Findings[FindingKind::OutOfRangePlsNumbers].Count, row.outOfRange);
    EXPECT_EQ(converted.result.Findings[FindingKind::OutOfRangePlsNumbers].FirstLine,
              row.firstOutOfRangeLine);
}

INSTANTIATE_TEST_SUITE_P(Pls, PlsReadingTest, ::testing::ValuesIn(kPlsCases), test::CaseName());

// A document that is no playlist of its format fails, with where and why, and replaces nothing.
struct BadDocumentCase {
    const char* name;
    const char* file;
    std::string document;
    // The line the failure names; for refused declarations, the line where the DOCTYPE stands.
    std::uint64_t line;
    std::string reason;
};

void PrintTo(const BadDocumentCase& row, std::ostream* out) { *out << row.name; }

// Puts a NUL before each ASCII byte, giving big-endian UTF-16 units for the documents that start
// with the FE FF mark.
std::string Utf16BigEndian(std::string_view ascii) {
    std::string bytes;
    for (const char c : ascii) bytes.append({'\0', c});
    return bytes;
}

// DOCTYPEs holding entity declarations, or naming an external subset, are refused on the DOCTYPE's
// own line with one reason, while an entity nothing declares is undefined. The [Reference] rows
// put 5 MiB into one Ref1 value and fail on its line, which is 3 in UTF-16 because of the blank
// line after the header.
const BadDocumentCase kBadDocuments[] = {
    {"UnclosedTag", "x.wpl", "<smil><body><seq>\n<media src=\"a\">\n</seq></body></smil>", 3,
     "mismatched tag"},
    {"Truncated", "x.xspf", "<playlist><trackList>\n<track><location>a</location>", 2,
     "the document ends before it is closed: <track> is still open"},
    {"Empty", "x.asx", "", 1, "no element found"},
    {"BillionLaughs", "x.wpl",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE smil [\n<!ENTITY a \"aaaaaaaaaa\">\n"
     "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c "
     "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
     "\n]>\n<smil><body><seq><media src=\"&c;\"/></seq></body></smil>",
     2, "a document type declaration with declarations of its own is not read"},
    {"ExternalEntity", "x.xspf",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE playlist [<!ENTITY p SYSTEM \"file:///etc/passwd\">]>\n"
     "<playlist><trackList><track><location>&p;</location></track></trackList></playlist>",
     2, "a document type declaration with declarations of its own is not read"},
    {"ExternalSubset", "x.asx",
     "<!DOCTYPE asx SYSTEM \"file:///etc/passwd\">\n<asx><entry><ref href=\"&e;\"/></entry></asx>",
     1, "a document type declaration with declarations of its own is not read"},
    {"UndeclaredEntity", "x.wpl", "<smil><body><seq><media src=\"&e;\"/></seq></body></smil>", 1,
     "undefined entity"},
    {"NotItsFormat", "x.wpl", "<?xml version=\"1.0\"?>\n<playlist/>", 2,
     "not a WPL playlist: its root element is <playlist>, not <smil>"},
    {"WplNamedXspf", "x.xspf", "<smil><body/></smil>", 1,
     "not an XSPF playlist: its root element is <smil>, not <playlist>"},
    {"NotPls", "x.pls", "File1=a\n", 1, "not a PLS playlist: it does not begin with [playlist]"},
    {"BinaryNamedAsx", "x.asx", std::string("0&\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\0\xAA\0b", 14), 1,
     "not an ASX playlist: it is neither XML nor a [Reference] list"},
    // On the line of its first text.
    {"TextNamedWvx", "x.wvx", "\r\n  Ref1=http://a/\r\n", 2,
     "not an ASX playlist: it is neither XML nor a [Reference] list"},
    {"AsxOfAnotherRoot", "x.wax", "<SMIL/>", 1,
     "not an ASX playlist: its root element is <smil>, not <asx>"},
    {"EndlessReference", "x.asx", "[Reference]\nRef1=" + std::string(5 << 20, 'a'), 2,
     "the [Reference] list is longer than 4 MiB"},
    {"EndlessReferenceInUtf16", "x.asx",
     "\xFE\xFF" + Utf16BigEndian("[Reference]\r\n\r\nRef1=" + std::string(5 << 20, 'a')), 3,
     "the [Reference] list is longer than 4 MiB"},
    {"UndeclaredEncoding", "x.wpl", "<?xml version=\"1.0\" encoding=\"koi8-r\"?><smil/>", 1,
     "unknown encoding"},
};

struct BadDocumentTest : ::testing::TestWithParam<BadDocumentCase> {
    TempFolder folder;
};

TEST_P(BadDocumentTest, FailsWithWhereAndWhyAndWritesNothing) {
    const BadDocumentCase& row = GetParam();
    // The old output holds "kept", which a failed run must leave in place.
    WriteFile(folder / "out.m3u8", "kept");
    const Converted converted = Convert(folder, row.file, row.document, "out.m3u8");
    ASSERT_EQ(converted.result.Failures.size(), 1u);
    const FileFailure& failure = converted.result.Failures[0];
    EXPECT_EQ(failure.Kind, FailureKind::NotAPlaylist);
    EXPECT_EQ(failure.Path, folder / row.file);
    EXPECT_EQ(failure.Line, row.line);
    EXPECT_EQ(English(FaultText(failure.Fault, failure.FaultNames)), row.reason);
    EXPECT_EQ(converted.output, "kept");
    // Only the two files remain, so the failed run leaves nothing else behind; each x. name sorts
    // after out.m3u8.
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"out.m3u8", row.file}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, BadDocumentTest, ::testing::ValuesIn(kBadDocuments),
                         test::CaseName());

// Documents far past any playlist's size stop early, in little memory.
struct HugeDocumentCase {
    const char* name;
    std::string head;
    std::string repeated;
    std::string reason;
};

void PrintTo(const HugeDocumentCase& row, std::ostream* out) { *out << row.name; }

const HugeDocumentCase kHugeDocuments[] = {
    {"DeepNesting", "<asx>", "<entry>", "elements nest more than 256 deep"},
    {"LongAttribute", "<smil><body><seq><media src=\"", "aaaaaaaa",
     "the <media> tag is longer than 4 MiB"},
    {"LongComment", "<smil><!--", "cccccccc", "a comment is longer than 4 MiB"},
    {"LongText", "<playlist><title>", "tttttttt", "the text of <title> is longer than 4 MiB"},
};

struct HugeDocumentTest : ::testing::TestWithParam<HugeDocumentCase> {
    TempFolder folder;
};

TEST_P(HugeDocumentTest, StopsInBoundedMemory) {
    const HugeDocumentCase& row = GetParam();
    // The extension is chosen from the head, so each document goes to the reader its root element
    // belongs to.
    const std::string name = row.head.starts_with("<asx")    ? "x.asx"
                             : row.head.starts_with("<smil") ? "x.wpl"
                                                             : "x.xspf";
    {
        // The stream lives in its own scope, so it is flushed and closed before the run opens the
        // file.
        std::ofstream file(folder / name, std::ios::binary);
        file << row.head;
        // A block of at least 1 MiB of the repeated text: exactly 1 MiB for the 8-byte patterns, a
        // few bytes over for the 7-byte <entry>.
        const std::string block = [&] {
            std::string text;
            while (text.size() < (1 << 20)) text += row.repeated;
            return text;
        }();
        for (int i = 0; i < 100; ++i) file << block;  // 100 MiB
    }
    // Peak resident size is read before the run, so only the growth during the run is measured.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    RunParameters parameters{.InputPath = folder / name,
                             .OutputPath = folder / "out.m3u8",
                             .InputFormat = *FormatOfPath(name),
                             .OutputFormat = PlaylistFormat::M3u8};
    RecordingObserver observer;
    const RunResult result = ConversionRun(parameters, observer);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(English(FaultText(result.Failures[0].Fault, result.Failures[0].FaultNames)),
              row.reason);
    // A failed run must not create the output at all.
    EXPECT_FALSE(FileExists(folder / "out.m3u8"));
    // ru_maxrss counts kilobytes on Linux, so 16 * 1024 is 16 MiB against the 100 MiB document.
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // The most the process ever held grew by less than a sixth of the document.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HugeDocumentTest, ::testing::ValuesIn(kHugeDocuments),
                         test::CaseName());

TEST(XmlEncodings, Utf16AndWindows1252DocumentsReadAsTheyDeclare) {
    TempFolder folder;
    const std::string utf8 =
        "<smil><body><seq><media src=\"\xC3\xA9\xE2\x82\xAC.mp3\"/></seq></body></smil>";
    // Little-endian UTF-16 with only the FF FE mark to say so: each unit's low byte, then its high
    // byte.
    std::string utf16 = "\xFF\xFE";
    for (const char16_t unit : std::u16string(u"<smil><body><seq><media src=\"\u00e9\u20ac.mp3\"/>"
                                              u"</seq></body></smil>")) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    // Declared Windows-1252: the single bytes E9 and 80 must come out as the UTF-8 for é and €.
    const std::string cp1252 =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?><smil><body><seq><media "
        "src=\"\xE9\x80.mp3\"/>"
        "</seq></body></smil>";
    for (const std::string& document : {utf8, utf16, cp1252}) {
        const Converted converted = Convert(folder, "in.wpl", document, "out.m3u8");
        EXPECT_TRUE(converted.result.Failures.empty());
        EXPECT_EQ(converted.output, "#EXTM3U\r\n\xC3\xA9\xE2\x82\xAC.mp3\r\n");
    }
}

TEST(WplReading, SmartPlaylistIsAFinding) {
    TempFolder folder;
    // The <smartPlaylist> and its query are skipped with a finding, and the <media> beside them is
    // still read.
    const Converted converted = Convert(
        folder, "auto.wpl",
        "<smil><body><seq><smartPlaylist><querySet/></smartPlaylist><media src=\"a\"/></seq>"
        "</body></smil>",
        "out.m3u8");
    EXPECT_EQ(converted.output, "#EXTM3U\r\na\r\n");
    EXPECT_EQ(converted.result.Findings[FindingKind::SmartPlaylists].Count, 1u);
}

// What a playlist holds that its output does not, or holds otherwise, is a finding with the line
// where its entry begins.
struct EntryFindingCase {
    const char* name;
    const char* file;
    std::string document;
    std::string m3u8;
    FindingKind kind;
    std::uint64_t expectedCount;
    std::uint64_t expectedLine;
};

void PrintTo(const EntryFindingCase& row, std::ostream* out) { *out << row.name; }

const EntryFindingCase kEntryFindings[] = {
    {"PlsFileWithoutValue", "x.pls", "[playlist]\nFile1=a\nFile2=\nFile3=c\n",
     "#EXTM3U\r\na\r\nc\r\n", FindingKind::EntriesWithoutLocation, 1, 3},
    {"XspfTracksWithoutLocation", "x.xspf",
     "<playlist><trackList>\n<track><title>t</title></track>\n<track><location> </location>"
     "</track><track><location>a</location></track></trackList></playlist>",
     "#EXTM3U\r\na\r\n", FindingKind::EntriesWithoutLocation, 2, 2},
    {"WplMediaWithoutSource", "x.wpl",
     "<smil><body><seq>\n<media/>\n<media src=\"\"/><media src=\"a\"/></seq></body></smil>",
     "#EXTM3U\r\na\r\n", FindingKind::EntriesWithoutLocation, 2, 2},
    {"AsxEntryWithoutRef", "x.asx",
     "<asx>\n<entry><title>t</title>\n</entry><entry><ref href=\"a\"/></entry></asx>",
     "#EXTM3U\r\na\r\n", FindingKind::EntriesWithoutLocation, 1, 2},
    {"AsxEntryRefIsAnEntry", "x.asx",
     "<asx>\n<Entry><ref href=\"a\"/></Entry>\n<ENTRYREF HREF=\"http://radio.example/more.asx\"/>"
     "</asx>",
     "#EXTM3U\r\na\r\nhttp://radio.example/more.asx\r\n", FindingKind::EntryReferences, 1, 3},
    // Read as VLC reads them, names in their case, and tracks in the <trackList>, as totem too.
    {"XspfTracksPlayersDoNotRead", "x.xspf",
     "<playlist>\n<TrackList><Track><location>a</location></Track></TrackList>\n<track>"
     "<location>b</location></track><extension><track/></extension>\n<trackList><track>"
     "<location>c</location></track></trackList></playlist>",
     "#EXTM3U\r\nc\r\n", FindingKind::UnreadTracks, 2, 2},
    {"XspfFindingNamesTheTrackStart", "x.xspf",
     "<playlist><trackList>\n<track>\n<location>a</location>\n</track>\n<track>\n"
     "<location>a</location>\n</track>\n</trackList></playlist>",
     "#EXTM3U\r\na\r\na\r\n", FindingKind::DuplicateEntries, 1, 5},
    {"AsxFindingNamesTheEntryStart", "x.asx",
     "<asx>\n<entry>\n<ref href=\"a\"/>\n</entry>\n<entry>\n<ref href=\"a\"/>\n</entry></asx>",
     "#EXTM3U\r\na\r\na\r\n", FindingKind::DuplicateEntries, 1, 5},
};

struct EntryFindingTest : ::testing::TestWithParam<EntryFindingCase> {
    TempFolder folder;
};

TEST_P(EntryFindingTest, NamesTheEntryAndItsLine) {
    const EntryFindingCase& row = GetParam();
    const Converted converted = Convert(folder, row.file, row.document, "out.m3u8");
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, row.m3u8);
    const Finding& found = converted.result.Findings[row.kind];
    EXPECT_EQ(found.Count, row.expectedCount);
    EXPECT_EQ(found.FirstLine, row.expectedLine);
}

INSTANTIATE_TEST_SUITE_P(Formats, EntryFindingTest, ::testing::ValuesIn(kEntryFindings),
                         test::CaseName());

// A tag of at most 4 MiB is read and a longer one refused, wherever the reads fall.
struct TagLimitCase {
    const char* name;
    std::size_t blanksBefore;  // moves the tag against the reads
    std::size_t tagBytes;
};

void PrintTo(const TagLimitCase& row, std::ostream* out) { *out << row.name; }

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Blank runs of 700001 and 300000 bytes move the tag across read boundaries; FiveMiB tries a tag
// well past the limit.
const TagLimitCase kTagLimits[] = {
    {"FourMiB", 0, 4 * kMiB},         {"FourMiBAcrossReads", 700001, 4 * kMiB},
    {"OneByteMore", 0, 4 * kMiB + 1}, {"OneByteMoreAcrossReads", 700001, 4 * kMiB + 1},
    {"FiveMiB", 300000, 5 * kMiB},
};

struct TagLimitTest : ::testing::TestWithParam<TagLimitCase> {
    TempFolder folder;
};

TEST_P(TagLimitTest, HoldsExactlyAndNamesTheTag) {
    const TagLimitCase& row = GetParam();
    // The 15 bytes of an empty <media src=""/> are taken off, so the whole tag is exactly
    // tagBytes; 4 MiB gives 4194289 a's.
    const std::string source(row.tagBytes - std::string_view("<media src=\"\"/>").size(), 'a');
    const Converted converted = Convert(folder, "x.wpl",
                                        "<smil><body><seq>" + std::string(row.blanksBefore, ' ') +
                                            "\n<media src=\"" + source + "\"/></seq></body></smil>",
                                        "out.m3u8");
    if (row.tagBytes <= 4 * kMiB) {
        EXPECT_TRUE(converted.result.Failures.empty());
        EXPECT_EQ(converted.output, "#EXTM3U\r\n" + source + "\r\n");
        return;
    }
    ASSERT_EQ(converted.result.Failures.size(), 1u);
    const FileFailure& failure = converted.result.Failures[0];
    EXPECT_EQ(failure.Fault, DocumentFaultCode::StartTagTooLong);
    // FaultText with the names media and 4 gives the sentence a user reads.
    EXPECT_EQ(English(FaultText(failure.Fault, failure.FaultNames)),
              "the <media> tag is longer than 4 MiB");
    EXPECT_EQ(failure.Line, 2u);
    EXPECT_EQ(failure.Column, 1u);
}

INSTANTIATE_TEST_SUITE_P(Xml, TagLimitTest, ::testing::ValuesIn(kTagLimits), test::CaseName());

TEST(XmlLimits, KeptTextIsLimitedAtItsElementAndTextNotKeptIsNot) {
    TempFolder folder;
    const std::string tracks = "<trackList><track><location>a</location></track></trackList>";
    // 4 MiB of title text is the most that kept text may hold.
    const Converted longest = Convert(
        folder, "x.xspf",
        "<playlist>\n<title>" + std::string(4 * kMiB, 't') + "</title>" + tracks + "</playlist>",
        "out.m3u8");
    EXPECT_TRUE(longest.result.Failures.empty());
    EXPECT_EQ(longest.output, "#EXTM3U\r\na\r\n");
    const Converted longer = Convert(folder, "x.xspf",
                                     "<playlist>\n <title>" + std::string(4 * kMiB + 1, 't') +
                                         "</title>" + tracks + "</playlist>",
                                     "out.m3u8");
    ASSERT_EQ(longer.result.Failures.size(), 1u);
    EXPECT_EQ(longer.result.Failures[0].Fault, DocumentFaultCode::TextTooLong);
    EXPECT_EQ(
        English(FaultText(longer.result.Failures[0].Fault, longer.result.Failures[0].FaultNames)),
        "the text of <title> is longer than 4 MiB");
    EXPECT_EQ(longer.result.Failures[0].Line, 2u);
    // Column 0 here, where a start tag too long reports column 1.
    EXPECT_EQ(longer.result.Failures[0].Column, 0u);
    // A cover as a data: URI, which no output holds.
    const Converted image =
        Convert(folder, "x.xspf",
                "<playlist><image>data:image/png;base64," + std::string(64 * kMiB, 'A') +
                    "</image>" + tracks + "</playlist>",
                "out.m3u8");
    // The 64 MiB image is not kept text, so it is not held to the limit.
    EXPECT_TRUE(image.result.Failures.empty());
    EXPECT_EQ(image.output, "#EXTM3U\r\na\r\n");
}

// Prefix is matched against each entry and replaced by NewPrefix, and Separator then turns
// backslashes into "/". The relative second entry lacks the prefix and is counted as unprefixed,
// yet the observer shows its separators changed too.
TEST(PathOptions, ApplyToEveryFormat) {
    TempFolder folder;
    RunParameters parameters{
        .Prefix = "C:\\Users\\ann\\Music\\", .NewPrefix = "/sdcard/Music/", .Separator = '/'};
    const Converted converted =
        Convert(folder, "z.zpl", ReadFile(std::string(TAMVERO_FIXTURES) + "/zune.zpl"), "z.pls",
                parameters);
    // Both the new prefix and the rest of the path come out with "/".
    EXPECT_NE(converted.output.find("File1=/sdcard/Music/Daft Punk/Discovery/01 One More Time.mp3"),
              std::string::npos);
    EXPECT_EQ(converted.result.Findings[FindingKind::UnprefixedEntries].Count, 1u);
    EXPECT_EQ(converted.observer.entries[1], "../Music/R\xC3\xB6yksopp/Eple.mp3");
}

TEST(M3uWriting, WhatALineCannotHoldIsReported) {
    TempFolder folder;
    const Converted converted =
        Convert(folder, "in.xspf",
                "<playlist><trackList><track><location>a%0Ab.mp3</location><title>x&#10;y</title>"
                "</track><track><location>%231.mp3</location></track><track>"
                "<location>%20%232.mp3</location></track><track>"
                "<location>%E2%82%AC.mp3</location></track></trackList></playlist>",
                "out.m3u");
    // a%0Ab.mp3 and the title's &#10; each lose the line break to a space. Names that unescape to
    // a leading "#", or to a blank and "#", are written after "./" so they are not read as #
    // lines. € has no ISO-8859-1 byte and becomes ?.
    EXPECT_EQ(converted.output,
              "#EXTM3U\r\n#EXTINF:-1,x y\r\na b.mp3\r\n./#1.mp3\r\n./ #2.mp3\r\n?.mp3\r\n");
    // Both the location and the title held a break, yet the count is 1.
    EXPECT_EQ(converted.result.Findings[FindingKind::LineBreaks].Count, 1u);
    EXPECT_EQ(converted.result.Findings[FindingKind::LossyEntries].Count, 1u);
    // The entries as a player reads them back: what --check looks up.
    EXPECT_EQ(converted.observer.entries,
              (std::vector<std::string>{"a b.mp3", "./#1.mp3", "./ #2.mp3", "?.mp3"}));
}

// Byte 26, at which an M3U or PLS output's readers end the text, ends the entry that holds it,
// from an escape too: the entries after it are read back, and the finding counts the entries cut.
TEST(M3uWriting, AnEntryEndsAtByte26) {
    TempFolder folder;
    const char* const xspf =
        "<playlist><trackList>\n<track><location>a%1Ab.mp3</location></track>\n<track>"
        "<location>c.mp3</location></track>\n<track><location>file:///d%1A</location></track>"
        "</trackList></playlist>";
    RunParameters decode{.DecodeUris = true};
    // Three runs: XSPF to M3U8, XSPF to PLS, and an M3U read with DecodeUris so its file URIs are
    // unescaped. Each cuts a%1Ab.mp3 to a and d%1A to d, and writes c.mp3 whole.
    const struct {
        const char* input;
        std::string document;
        RunParameters parameters;
        const char* output;
        const char* written;
    } rows[] = {
        {"in.xspf", xspf, {}, "out.m3u8", "#EXTM3U\r\na\r\nc.mp3\r\n/d\r\n"},
        {"in.xspf",
         xspf,
         {},
         "out.pls",
         "[playlist]\r\nFile1=a\r\nFile2=c.mp3\r\nFile3=/d\r\nNumberOfEntries=3\r\nVersion=2\r\n"},
        {"in.m3u", "file:///a%1Ab.mp3\nc.mp3\nfile:///d%1A\n", decode, "out.m3u8",
         "#EXTM3U\r\n/a\r\nc.mp3\r\n/d\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.output);
        const Converted converted =
            Convert(folder, row.input, row.document, row.output, row.parameters);
        // Cutting entries is a finding, not a failure, so the run still succeeds.
        ASSERT_TRUE(converted.result.Succeeded());
        EXPECT_EQ(converted.output, row.written);
        const Finding& found = converted.result.Findings[FindingKind::EndOfTextEntries];
        EXPECT_EQ(found.Count, 2u);
        EXPECT_EQ(found.FirstLine, 1u + (row.input == std::string("in.xspf")));
    }
}

// Characters that XML cannot hold, in entries and titles: written as U+FFFD, and told of.
struct UnfitCase {
    const char* name;
    const char* inputName;
    std::string input;
    const char* outputName;
    // unfitEntries counts entries written with U+FFFD, and firstLine is the input line of the
    // first, 0 when none.
    std::uint64_t unfitEntries, firstLine;
    // Set when the playlist title, which can come from the output name, needed a replacement.
    bool unfitTitle;
    std::vector<std::string> entries;  // as a player reads them back
};

void PrintTo(const UnfitCase& row, std::ostream* out) { *out << row.name; }

struct XmlWritingTest : ::testing::TestWithParam<UnfitCase> {};

TEST_P(XmlWritingTest, WhatXmlCannotHoldIsReported) {
    const UnfitCase& row = GetParam();
    TempFolder folder;
    const Converted converted = Convert(folder, row.inputName, row.input, row.outputName);
    EXPECT_EQ(converted.result.Findings[FindingKind::UnfitEntries].Count, row.unfitEntries);
    EXPECT_EQ(converted.result.Findings[FindingKind::UnfitEntries].FirstLine, row.firstLine);
    EXPECT_EQ(converted.result.Findings[FindingKind::UnfitTitle].Count, row.unfitTitle ? 1u : 0u);
    EXPECT_EQ(converted.observer.entries, row.entries);
    // Still a document, which holds what the player reads.
    if (std::string(row.outputName).ends_with(".wpl")) {
        std::size_t entries = 0;
        EXPECT_EQ(test::WplDocumentProblem(converted.output, entries), "");
        EXPECT_EQ(entries, row.entries.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, XmlWritingTest,
    ::testing::Values(
        // Two names that become one.
        UnfitCase{"WplControls",
                  "in.m3u8",
                  "ok.mp3\na\x01"
                  "b.mp3\na\x02"
                  "b.mp3\nt\tb\n",
                  "out.wpl",
                  2,
                  2,
                  false,
                  {"ok.mp3",
                   "a\xEF\xBF\xBD"
                   "b.mp3",
                   "a\xEF\xBF\xBD"
                   "b.mp3",
                   "t\tb"}},
        UnfitCase{"WplNonCharacters",
                  "in.m3u8",
                  "\xEF\xBF\xBEx\n\xEF\xBF\xBFy\n",
                  "out.wpl",
                  2,
                  1,
                  false,
                  {"\xEF\xBF\xBDx", "\xEF\xBF\xBDy"}},
        UnfitCase{"WplNulFromAnEscape",
                  "in.xspf",
                  "<playlist><trackList><track><location>a%00b%0A</location></track>"
                  "</trackList></playlist>",
                  "out.wpl",
                  1,
                  1,
                  false,
                  {"a\xEF\xBF\xBD"
                   "b\n"}},
        UnfitCase{"WplTitleFromTheName", "in.m3u8", "a.mp3\n", "o\x1B.wpl", 0, 0, true, {"a.mp3"}},
        // A path is a URI of escapes, which XML holds; a stream and a title are text.
        UnfitCase{"XspfStreamsAndTitles",
                  "in.m3u8",
                  "a\x01"
                  "b.mp3\n#EXTINF:-1,t\x02\nc.mp3\nhttp://r/\x03\n",
                  "out.xspf",
                  2,
                  3,
                  false,
                  {"a\x01"
                   "b.mp3",
                   "c.mp3", "http://r/\xEF\xBF\xBD"}}),
    test::CaseName());

// A location's escapes that are not UTF-8 name bytes, not text: an XSPF writes the same escapes.
// Text that is not UTF-8 is Windows-1252's, as ever.
TEST(XspfWriting, EscapesThatAreNotUtf8StayTheSame) {
    TempFolder folder;
    // A lone %E9 and a stray %FF after valid UTF-8 are copied as escapes, not turned into text.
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

    // A file URI's %E9 stays one byte; the bare E9 of an M3U line is text read as Windows-1252, so
    // it is written as the two escaped UTF-8 bytes.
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

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

TEST(XspfReading, TextOnLinesOfItsOwnIsTrimmed) {
    TempFolder folder;
    // The blanks and newlines around each text are dropped, so the URI, title and duration read as
    // if on one line; 61000 becomes 61 seconds.
    const Converted converted =
        Convert(folder, "in.xspf",
                "<playlist><trackList><track>\n  <location>\n    file:///a%20b.ogg\n  </location>\n"
                "  <title>\n    T\n  </title>\n  <duration> 61000 </duration>\n</track></trackList>"
                "</playlist>",
                "out.m3u8");
    EXPECT_EQ(converted.output, "#EXTM3U\r\n#EXTINF:61,T\r\n/a b.ogg\r\n");
}

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

// Shapes that players and Windows write, each into every written format and read back: the
// entries a player finds in each.
struct ShapeCase {
    const char* name;
    const char* file;
    // Entries a player finds in the input, and in every output unless a list below says otherwise
    // for that format.
    std::vector<std::string> entries;
    // Where a format says them otherwise: XSPF as URIs, M3U in ISO-8859-1.
    std::vector<std::string> viaXspf = {};
    // viaM3u replaces both what is written into M3U and what comes back from it; viaXspf replaces
    // only what comes back from XSPF.
    std::vector<std::string> viaM3u = {};
};

void PrintTo(const ShapeCase& row, std::ostream* out) { *out << row.name; }

// NestedXmlBase leaves both lists empty, so every format must keep its resolved entries unchanged.
// WINDOWS.M3U shows that an upper-case extension still picks M3U.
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
    // Only formats with a writer are tried; each writes via.<extension>, which is then read back
    // into M3U8.
    for (const FormatFacts& facts : AllFormats()) {
        if (!facts.MakeWriter) continue;
        SCOPED_TRACE(facts.Title);
        // The other lists are used only for their own format, and only when the row has one.
        const bool uris = facts.Format == PlaylistFormat::Xspf && !row.viaXspf.empty();
        const bool latin1 = facts.Format == PlaylistFormat::M3u && !row.viaM3u.empty();
        const std::string via = std::string("via.").append(facts.Extension);
        const Converted there = Convert(folder, row.file, input, via);
        ASSERT_TRUE(there.result.Failures.empty());
        // What is written is observed as entries before being read back; for M3U the written
        // entries are already in ISO-8859-1.
        EXPECT_EQ(there.observer.entries, latin1 ? row.viaM3u : row.entries);
        const Converted back = Convert(folder, via, there.output, "back.m3u8");
        ASSERT_TRUE(back.result.Failures.empty());
        // The read-back entries show whether the format kept each entry in a form a player reaches
        // again.
        EXPECT_EQ(back.observer.entries, uris ? row.viaXspf : latin1 ? row.viaM3u : row.entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, ShapeTest, ::testing::ValuesIn(kShapes), test::CaseName());

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

// Windows software wrote "&#146;" for U+2019: read so in texts, entries and WPL's attributes,
// with a finding that names the first.
TEST(XmlReading, C1ReferencesReadAsWindows1252) {
    TempFolder folder;
    const Converted xspf =
        Convert(folder, "in.xspf", ReadFile(std::string(TAMVERO_FIXTURES) + "/c1-references.xspf"),
                "out.m3u8");
    EXPECT_EQ(xspf.output,
              "#EXTM3U\r\n#EXTINF:-1,Don\xE2\x80\x99t Stop\r\nDon\xE2\x80\x99t Stop.mp3\r\n"
              "#EXTINF:-1,Caf\xC3\xA9\r\nplain.mp3\r\n");
    const Finding& found = xspf.result.Findings[FindingKind::C1Controls];
    EXPECT_EQ(found.Count, 3u);
    EXPECT_EQ(found.FirstLine, 3u);
    EXPECT_EQ(found.FirstEntry, "Rock \xE2\x80\x93 Best");

    const Converted wpl = Convert(folder, "in.wpl",
                                  "<?wpl version=\"1.0\"?><smil><body><seq>\n"
                                  "<media src=\"a&#128;.mp3\" trackTitle=\"&#147;Hi&#148;\"/>\n"
                                  "<media src=\"b.mp3\"/></seq></body></smil>",
                                  "out.m3u8");
    EXPECT_EQ(wpl.output,
              "#EXTM3U\r\n#EXTINF:-1,\xE2\x80\x9CHi\xE2\x80\x9D\r\na\xE2\x82\xAC.mp3\r\nb.mp3\r\n");
    EXPECT_EQ(wpl.result.Findings[FindingKind::C1Controls].Count, 2u);
    EXPECT_EQ(wpl.result.Findings[FindingKind::C1Controls].FirstLine, 2u);
}

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

// HLS lists a stream's segments or variants: refused into every format, wherever its tag stands,
// with nothing written.
TEST(HlsPlaylists, AreRefusedIntoEveryFormatAndWriteNothing) {
    const struct {
        const char* file;
        std::string document;
        std::uint64_t line;
    } rows[] = {
        {"hls-media.m3u8", ReadFile(std::string(TAMVERO_FIXTURES) + "/hls-media.m3u8"), 3},
        {"hls-master.m3u8", ReadFile(std::string(TAMVERO_FIXTURES) + "/hls-master.m3u8"), 2},
        {"late.m3u", "a.mp3\n#EXT-X-ENDLIST\n\t#EXT-X-MEDIA-SEQUENCE:7\n", 3},
    };
    for (const auto& row : rows) {
        ASSERT_FALSE(row.document.empty()) << row.file;
        for (const FormatFacts& facts : AllFormats()) {
            if (!facts.MakeWriter) continue;
            SCOPED_TRACE(std::string(row.file).append(" into ").append(facts.Title));
            // A fresh folder for each format, so the check that only two files remain sees this
            // run alone.
            TempFolder folder;
            const std::string out = std::string("out.").append(facts.Extension);
            WriteFile(folder / out, "kept");
            const Converted converted = Convert(folder, row.file, row.document, out);
            ASSERT_EQ(converted.result.Failures.size(), 1u);
            const FileFailure& failure = converted.result.Failures[0];
            EXPECT_EQ(failure.Kind, FailureKind::NotAPlaylist);
            EXPECT_EQ(failure.Line, row.line);
            // ReasonText puts "line N: " before the fault text.
            EXPECT_EQ(English(ReasonText(failure)),
                      "line " + std::to_string(row.line) +
                          ": an HLS stream playlist, not a list of tracks");
            EXPECT_EQ(converted.output, "kept");
            std::vector<std::string> expected{out, row.file};
            // The expected names are sorted, since out.<extension> may sort on either side of the
            // input's name.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(test::FolderEntries(folder.Path()), expected);
        }
    }
}

// Tags of HLS's own that do not tell its playlists, and tags in another case, leave a list of
// tracks as it is.
TEST(HlsPlaylists, OtherTagsAreComments) {
    TempFolder folder;
    // #EXT-X-VERSION does not mark HLS, the lower-case tag is not matched, and
    // #EXT-X-TARGETDURATIONS is a longer name than the tag. All three are dropped like other
    // comment lines, leaving the header and a.mp3.
    const Converted converted = Convert(
        folder, "in.m3u8",
        "#EXTM3U\n#EXT-X-VERSION:3\n#ext-x-targetduration:10\n#EXT-X-TARGETDURATIONS\na.mp3\n",
        "out.m3u8");
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, "#EXTM3U\r\na.mp3\r\n");
}

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

// Where the locations of XSPF and ASX lead, as players resolve them: against ASX's <base>, never
// a Windows path that names its drive or share, and without the dot segments of one with a
// scheme; a C1 control in an href read as Windows-1252's character.
struct LocationCase {
    const char* name;
    const char* file;
    std::string document;
    std::string m3u8;
    std::uint64_t c1Controls = 0;
};

void PrintTo(const LocationCase& row, std::ostream* out) { *out << row.name; }

// In AsxWindowsPathUnderNoBase the list's http base is not applied to the drive path, and the
// dot-segment rows reduce /./x/../ to /, for XSPF and ASX alike.
const LocationCase kLocations[] = {
    {"XspfWindowsPathsUnderNoBase", "x.xspf",
     "<playlist xml:base=\"file:///music/\"><trackList><track><location>C:\\Music\\a.mp3"
     "</location></track><track><location>\\\\srv\\share\\b.mp3</location></track><track>"
     "<location>c.mp3</location></track></trackList></playlist>",
     "#EXTM3U\r\nC:\\Music\\a.mp3\r\n\\\\srv\\share\\b.mp3\r\n/music/c.mp3\r\n"},
    {"AsxWindowsPathUnderNoBase", "x.asx",
     "<asx><base href=\"http://radio.example/\"/><entry><ref href=\"C:\\Music\\a.mp3\"/></entry>"
     "</asx>",
     "#EXTM3U\r\nC:\\Music\\a.mp3\r\n"},
    {"AsxBaseOfTheListAndOfAnEntry", "x.asx",
     "<ASX VERSION=\"3.0\"><BASE HREF=\"http://radio.example/shows/\"/><ENTRY><REF "
     "HREF=\"morning.wma\"/></ENTRY><Entry><Ref href=\"night.wma\"/><Base href=\"late/\"/>"
     "</Entry><ENTRYREF HREF=\"../more.asx\"/></ASX>",
     "#EXTM3U\r\nhttp://radio.example/shows/morning.wma\r\n"
     "http://radio.example/shows/late/night.wma\r\nhttp://radio.example/more.asx\r\n"},
    {"AsxC1ReferenceInAnHref", "x.asx",
     "<asx><entry><ref href=\"Track &#150; One.mp3\"/></entry></asx>",
     "#EXTM3U\r\nTrack \xE2\x80\x93 One.mp3\r\n", 1},
    {"XspfDotSegmentsOfAUri", "x.xspf",
     "<playlist><trackList><track><location>http://k/./x/../c.mp3</location></track>"
     "</trackList></playlist>",
     "#EXTM3U\r\nhttp://k/c.mp3\r\n"},
    {"AsxDotSegmentsOfAUri", "x.asx",
     "<asx><entry><ref href=\"http://k/./x/../c.mp3\"/></entry></asx>",
     "#EXTM3U\r\nhttp://k/c.mp3\r\n"},
};

struct LocationTest : ::testing::TestWithParam<LocationCase> {
    TempFolder folder;
};

TEST_P(LocationTest, LeadsWherePlayersResolveIt) {
    const LocationCase& row = GetParam();
    const Converted converted = Convert(folder, row.file, row.document, "out.m3u8");
    // Resolving never fails a row; only the output and the C1 count differ.
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, row.m3u8);
    EXPECT_EQ(converted.result.Findings[FindingKind::C1Controls].Count, row.c1Controls);
}

INSTANTIATE_TEST_SUITE_P(Xml, LocationTest, ::testing::ValuesIn(kLocations), test::CaseName());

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

// In XspfEscaped, a %5C read from a URI stays %5C, being part of a name rather than a separator.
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
    // Each row must convert to XSPF without failure and contain exactly the expected location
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
