/*
 * Tests the XML reading behind WPL, XSPF and ASX input by converting small documents to M3U8 and
 * checking the output bytes, failures and findings. It covers encodings declared by a byte order
 * mark or an XML declaration, findings that give the line where an entry starts, the 4 MiB limits
 * on a start tag and on kept text, Windows-1252 reading of C1 character references, and the
 * resolving of locations against bases. Each table-driven test pairs a row struct whose PrintTo
 * prints the row name with a fixture that owns a TempFolder, and CaseName names each instance.
 */
#include <gtest/gtest.h>

#include <cstdint>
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

TEST(XmlEncodings, Utf16AndWindows1252DocumentsReadAsTheyDeclare) {
    TempFolder folder;
    // The same one-entry document is given three ways, and each must come out as this one UTF-8
    // name.
    const std::string utf8 =
        "<smil><body><seq><media src=\"\xC3\xA9\xE2\x82\xAC.mp3\"/></seq></body></smil>";
    // UTF-16 little endian, with only the FF FE byte order mark to say so: each code unit is
    // written low byte first, then high byte.
    std::string utf16 = "\xFF\xFE";
    for (const char16_t unit : std::u16string(u"<smil><body><seq><media src=\"\u00e9\u20ac.mp3\"/>"
                                              u"</seq></body></smil>")) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    // Under the declared Windows-1252, the single bytes E9 and 80 must read as the é and € that
    // UTF-8 writes as C3 A9 and E2 82 AC.
    const std::string cp1252 =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?><smil><body><seq><media "
        "src=\"\xE9\x80.mp3\"/>"
        "</seq></body></smil>";
    // One folder serves all three documents; each Convert rewrites in.wpl and out.m3u8 before
    // reading the output.
    for (const std::string& document : {utf8, utf16, cp1252}) {
        const Converted converted = Convert(folder, "in.wpl", document, "out.m3u8");
        EXPECT_TRUE(converted.result.Failures.empty());
        EXPECT_EQ(converted.output, "#EXTM3U\r\n\xC3\xA9\xE2\x82\xAC.mp3\r\n");
    }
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
    // The line where the first counted entry's element starts, not its location's line, as the
    // duplicate rows show.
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
    // Every row reads one document into M3U8 and must succeed, since findings are not failures.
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

// Blank runs of 700001 and 300000 bytes shift where the tag starts and ends relative to the reads,
// so both sides of the limit are tried at several offsets.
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
    // The limit counts the whole tag from "<" to "/>". An empty <media src=""/> is 15 bytes, so a
    // 4 MiB tag needs a source of 4194304 - 15 = 4194289 bytes.
    const std::string source(row.tagBytes - std::string_view("<media src=\"\"/>").size(), 'a');
    const Converted converted = Convert(folder, "x.wpl",
                                        "<smil><body><seq>" + std::string(row.blanksBefore, ' ') +
                                            "\n<media src=\"" + source + "\"/></seq></body></smil>",
                                        "out.m3u8");
    // At the limit, the whole source must reach the output unchanged.
    if (row.tagBytes <= 4 * kMiB) {
        EXPECT_TRUE(converted.result.Failures.empty());
        EXPECT_EQ(converted.output, "#EXTM3U\r\n" + source + "\r\n");
        return;
    }
    ASSERT_EQ(converted.result.Failures.size(), 1u);
    const FileFailure& failure = converted.result.Failures[0];
    EXPECT_EQ(failure.Fault, DocumentFaultCode::StartTagTooLong);
    // FaultNames carries the element's name and the limit in MiB, the values filled into the
    // failure text.
    EXPECT_EQ(failure.FaultNames, (std::vector<std::string>{"media", "4"}));
    EXPECT_EQ(failure.Line, 2u);
    EXPECT_EQ(failure.Column, 1u);
}

INSTANTIATE_TEST_SUITE_P(Xml, TagLimitTest, ::testing::ValuesIn(kTagLimits), test::CaseName());

TEST(XmlLimits, KeptTextIsLimitedAtItsElementAndTextNotKeptIsNot) {
    TempFolder folder;
    const std::string tracks = "<trackList><track><location>a</location></track></trackList>";
    // A <title> of exactly 4 MiB is kept and read without failure.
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
    EXPECT_EQ(longer.result.Failures[0].FaultNames, (std::vector<std::string>{"title", "4"}));
    EXPECT_EQ(longer.result.Failures[0].Line, 2u);
    // Text too long reports column 0, where a start tag too long reports column 1.
    EXPECT_EQ(longer.result.Failures[0].Column, 0u);
    // A cover as a data: URI, which no output holds.
    const Converted image =
        Convert(folder, "x.xspf",
                "<playlist><image>data:image/png;base64," + std::string(64 * kMiB, 'A') +
                    "</image>" + tracks + "</playlist>",
                "out.m3u8");
    // 64 MiB inside <image> passes, because only text that is kept is held to the limit.
    EXPECT_TRUE(image.result.Failures.empty());
    EXPECT_EQ(image.output, "#EXTM3U\r\na\r\n");
}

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

    // In WPL the references sit in attributes: &#128; in src, and &#147; and &#148; around the
    // trackTitle.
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

// Where the locations of XSPF and ASX lead, as players resolve them: against ASX's <base>, never
// a Windows path that names its drive or share, and without the dot segments of one with a
// scheme; a C1 control in an href read as Windows-1252's character.
struct LocationCase {
    const char* name;
    const char* file;
    std::string document;
    std::string m3u8;
    // Expected count of the C1Controls finding; only the href row sets it.
    std::uint64_t c1Controls = 0;
};

void PrintTo(const LocationCase& row, std::ostream* out) { *out << row.name; }

// The xml:base applies to c.mp3 alone: the drive path and the UNC path stay as written, and the
// resolved file: URI is written as the path /music/c.mp3. In the capital-letter ASX, the second
// entry's <Base> applies to its <Ref> even though it follows it, and ../more.asx climbs from the
// list base's shows/.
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
    // Every location row must convert without failure; only the output and the C1 count differ by
    // row.
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, row.m3u8);
    EXPECT_EQ(converted.result.Findings[FindingKind::C1Controls].Count, row.c1Controls);
}

INSTANTIATE_TEST_SUITE_P(Xml, LocationTest, ::testing::ValuesIn(kLocations), test::CaseName());

}  // namespace
}  // namespace tamvero
