/*
 * Checks how ASX-family playlists are read. AsxNameFold lowercases tag names in place, and only
 * tag names, however the bytes are split across calls. ASX, WAX, WVX and WMX documents, in XML or
 * reference form and in UTF-8 or UTF-16, are then converted into each written format and back into
 * M3U8, and the entry lines are compared. Each conversion goes through Convert, which takes both
 * formats from the paths' extensions and runs ConversionRun with a RecordingObserver inside a
 * TempFolder.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "convert/formats/asx_name_fold.h"
#include "convert/formats/playlist_format.h"
#include "convert/run/conversion_run.h"
#include "recording_observer.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::ReadFile;
using test::RecordingObserver;
using test::TempFolder;
using test::WriteFile;

// A document and the bytes it must become once folded.
struct FoldCase {
    const char* name;
    std::string document;
    std::string folded;
};

void PrintTo(const FoldCase& row, std::ostream* out) { *out << row.name; }

// Only element names change. Attribute names and values, text, comments, CDATA, processing
// instructions and declarations stay as they are, even where they hold "<TITLE>" or ">". Only
// ASCII letters fold: "\xC3\x89NTRY" becomes "\xC3\x89ntry".
const FoldCase kFolds[] = {
    {"TagNames", "<ASX><Entry A='B'>X</ENTRY></Asx>", "<asx><entry A='B'>X</entry></asx>"},
    {"AttributeValuesAndText", "<Ref HREF=\"HTTP://A/B>C\" X='D\"E'/>TEXT",
     "<ref HREF=\"HTTP://A/B>C\" X='D\"E'/>TEXT"},
    {"Comment", "<!-- <TITLE> -- -> --><A>", "<!-- <TITLE> -- -> --><a>"},
    {"Cdata", "<![CDATA[<TITLE>]]]></B>", "<![CDATA[<TITLE>]]]></b>"},
    {"Instruction", "<?xml Version='1.0' ?><?PI <A>?><B/>", "<?xml Version='1.0' ?><?PI <A>?><b/>"},
    {"Declaration", "<!DOCTYPE ASX [<!ENTITY E \"<A>\">]><ASX/>",
     "<!DOCTYPE ASX [<!ENTITY E \"<A>\">]><asx/>"},
    {"NotAscii", "<\xC3\x89NTRY>\xC3\x89</\xC3\x89NTRY>", "<\xC3\x89ntry>\xC3\x89</\xC3\x89ntry>"},
};

struct FoldTest : ::testing::TestWithParam<FoldCase> {};

// Tries every split from 0 to the size, calling Fold twice on one AsxNameFold, so its state must
// carry a tag cut between the two pieces. Each split starts over with a fresh fold and fresh
// bytes.
TEST_P(FoldTest, FoldsTagNamesAloneWhereverThePiecesSplit) {
    const FoldCase& row = GetParam();
    for (std::size_t split = 0; split <= row.document.size(); ++split) {
        std::string bytes = row.document;
        AsxNameFold fold;
        fold.Fold(bytes.data(), split);
        fold.Fold(bytes.data() + split, bytes.size() - split);
        EXPECT_EQ(bytes, row.folded) << "split at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(Asx, FoldTest, ::testing::ValuesIn(kFolds), test::CaseName());

// The written formats, each read back into M3U8.
const char* const kWritten[] = {"m3u", "m3u8", "wpl", "xspf", "pls"};

// Dereferences FormatOfPath for both paths, so each must end in an extension it knows. The
// observer's record is dropped and only the RunResult is returned.
RunResult Convert(const std::string& from, const std::string& to) {
    RunParameters parameters{.InputPath = from,
                             .OutputPath = to,
                             .InputFormat = *FormatOfPath(from),
                             .OutputFormat = *FormatOfPath(to)};
    RecordingObserver observer;
    return ConversionRun(parameters, observer);
}

// file names the fixture to read, or the name to write the inline document under; its extension
// sets the input format.
struct AsxCase {
    const char* name;
    const char* file;
    std::string document;  // empty: the fixture of that name
    std::string entries;   // as the M3U8 read back holds them, without titles
};

// With its byte order mark.
std::string Utf16Le(std::string_view ascii) {
    // Starts with the bytes FF FE, then puts a zero high byte after each character, which fits
    // ASCII only.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) bytes.append({c, '\0'});
    return bytes;
}

// Big-endian, without a mark, as a server may send it.
std::string Utf16Be(std::u16string_view units) {
    // High byte first. For example U+0141 gives 0x01 0x41, whose low byte is "A", which the fold
    // must leave alone.
    std::string bytes;
    for (const char16_t unit : units)
        bytes.append({static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)});
    return bytes;
}

void PrintTo(const AsxCase& row, std::ostream* out) { *out << row.name; }

// The reference form orders entries by their numbers (Ref9 before REF10), reads keys in any case,
// trims spaces around "=" and the value, and reads only the [Reference] section. The expected
// lines end in CRLF, as the M3U8 is written with them.
const AsxCase kAsx[] = {
    {"StationInMixedCase", "station.asx", "",
     "http://Stream.Jazz.example.net:8000/LIVE.mp3\r\nmms://Jazz.example.net/Archive\r\n"},
    // In the order of their numbers; the first of one number.
    {"ReferenceForm", "reference.asx", "",
     "mms://media.example.com/first\r\nhttp://Media.example.com/Second.wma\r\n"},
    {"ReferenceFormIndentedAfterAByteOrderMark", "x.asx",
     "\xEF\xBB\xBF\n  [REFERENCE]\rREF10=b\rRef9 = a \r[Other]\rRef1=c\r", "a\r\nb\r\n"},
    {"Wax", "x.wax", "<asx><entry><ref href=\"a.wma\"/></entry></asx>", "a.wma\r\n"},
    {"Wvx", "x.wvx", "<ASX><ENTRY><REF HREF=\"v.wmv\"/></entry></asx>", "v.wmv\r\n"},
    {"Wmx", "x.wmx", "[Reference]\nRef1=m.wma\n", "m.wma\r\n"},
    // Folded by its units: a letter beside a zero byte; U+0141, whose low byte is "A", is none.
    {"Utf16", "x.asx", Utf16Le("<ASX><Entry><REF href=\"u\"/></entry></asx>"), "u\r\n"},
    {"Utf16BigEndian", "x.asx",
     Utf16Be(u"<Asx><ENTRY><Ref HREF=\"caf\u00E9.wma\"/><Title>\u0141</TITLE></entry></ASX>"),
     "caf\xC3\xA9.wma\r\n"},
};

struct AsxTest : ::testing::TestWithParam<AsxCase> {
    TempFolder folder;
};

// Each written format is a round trip: input to via.<ext>, then to back.m3u8, which every round
// overwrites.
TEST_P(AsxTest, ReadsAsWindowsMediaPlayerIntoEveryWrittenFormat) {
    const AsxCase& row = GetParam();
    // An empty document means the fixture file of that name is read.
    const std::string document = row.document.empty()
                                     ? ReadFile(std::string(TAMVERO_FIXTURES) + "/" + row.file)
                                     : row.document;
    // Stops a fixture that reads as empty from passing with no entries.
    ASSERT_FALSE(document.empty());
    WriteFile(folder / row.file, document);
    for (const char* extension : kWritten) {
        SCOPED_TRACE(extension);
        const std::string via = folder / (std::string("via.") + extension);
        const RunResult there = Convert(folder / row.file, via);
        ASSERT_TRUE(there.Failures.empty());
        const RunResult back = Convert(via, folder / "back.m3u8");
        ASSERT_TRUE(back.Failures.empty());
        std::string entries;
        std::string lines = ReadFile(folder / "back.m3u8");
        // Splits on CRLF and keeps lines not starting with "#", so "#EXTM3U" and the titles drop
        // out.
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = lines.find("\r\n", at);
            const std::string line = lines.substr(at, end - at);
            if (!line.starts_with("#")) entries.append(line).append("\r\n");
            at = end + 2;
        }
        EXPECT_EQ(entries, row.entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Asx, AsxTest, ::testing::ValuesIn(kAsx), test::CaseName());

// Only the first entry gets an "#EXTINF" line, with duration -1 and the title and author joined by
// " - "; the second entry has none.
TEST(AsxTitles, ComeFromTitleAndAuthorWhateverTheCaseAndNotFromWhatIsPassedOver) {
    TempFolder folder;
    WriteFile(folder / "station.asx", ReadFile(std::string(TAMVERO_FIXTURES) + "/station.asx"));
    ASSERT_TRUE(Convert(folder / "station.asx", folder / "out.m3u8").Failures.empty());
    EXPECT_EQ(ReadFile(folder / "out.m3u8"),
              "#EXTM3U\r\n#EXTINF:-1,Jazz FM - Live\r\n"
              "http://Stream.Jazz.example.net:8000/LIVE.mp3\r\nmms://Jazz.example.net/Archive\r\n");
}

// The output name drops the folder and takes the output format's extension. ".wmx" reads as Asx,
// but FormatNamed does not know "wax" as a name.
TEST(AsxNaming, AnOutputTakesTheExtensionOfItsFormat) {
    EXPECT_EQ(ProposedOutputName("in/List.wax", PlaylistFormat::Asx, PlaylistFormat::Wpl),
              "List.wpl");
    EXPECT_EQ(FormatOfPath("a.wmx"), PlaylistFormat::Asx);
    EXPECT_EQ(FormatNamed("wax"), std::nullopt);
}

}  // namespace
}  // namespace tamvero
