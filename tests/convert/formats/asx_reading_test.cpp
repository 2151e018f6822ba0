/*
 * Tests how ASX playlists are read. First, AsxNameFold must lowercase only element names, whatever
 * point a document is split at into two pieces. Then whole ASX documents (XML or [Reference] form,
 * with or without a byte order mark, in UTF-8 or UTF-16) are converted into each written format
 * and read back into M3U8, and the entries must match. Further tests cover the NUL and byte-26
 * findings, the memory held for references given out of order, where titles come from, and output
 * naming. getrusage from sys/resource.h measures peak memory across one conversion.
 */
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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
using namespace std::string_literals;

// A document as it is before folding, and what it must be after folding.
struct FoldCase {
    const char* name;
    std::string document;
    std::string folded;
};

void PrintTo(const FoldCase& row, std::ostream* out) { *out << row.name; }

// Only element names are lowered; attribute names such as HREF stay as they are. Attribute values,
// text, comments, CDATA, processing instructions and declarations keep their case even where they
// hold something tag-like, and the bytes of É are left as they are.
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

TEST_P(FoldTest, FoldsTagNamesAloneWhereverThePiecesSplit) {
    const FoldCase& row = GetParam();
    // The split runs from 0 through size inclusive, so the empty first piece and the empty last
    // piece are both tried. A tag cut in two has to be finished by the second Fold call from state
    // kept since the first.
    for (std::size_t split = 0; split <= row.document.size(); ++split) {
        std::string bytes = row.document;
        // A fresh fold for each split keeps state from one try out of the next.
        AsxNameFold fold;
        // Fold lowers bytes in place in the buffer it is given.
        fold.Fold(bytes.data(), split);
        fold.Fold(bytes.data() + split, bytes.size() - split);
        EXPECT_EQ(bytes, row.folded) << "split at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(Asx, FoldTest, ::testing::ValuesIn(kFolds), test::CaseName());

// The written formats, each read back into M3U8.
const char* const kWritten[] = {"m3u", "m3u8", "wpl", "xspf", "pls"};

// Both formats come from the paths' extensions and are dereferenced without a check, so each path
// passed here must end in a known extension. The observer only receives the run's events and is
// then dropped.
RunResult Convert(const std::string& from, const std::string& to) {
    RunParameters parameters{.InputPath = from,
                             .OutputPath = to,
                             .InputFormat = *FormatOfPath(from),
                             .OutputFormat = *FormatOfPath(to)};
    RecordingObserver observer;
    return ConversionRun(parameters, observer);
}

struct AsxCase {
    const char* name;
    const char* file;
    std::string document;  // empty: the fixture of that name
    std::string entries;   // as the M3U8 read back holds them, without titles
};

// With its byte order mark.
std::string Utf16Le(std::string_view ascii) {
    // The mark FF FE, then each ASCII byte followed by a zero byte. Only ASCII input comes out as
    // correct UTF-16LE.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) bytes.append({c, '\0'});
    return bytes;
}

// Big-endian, without a mark, as a server may send it.
std::string Utf16Be(std::u16string_view units) {
    std::string bytes;
    for (const char16_t unit : units)
        bytes.append({static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)});
    return bytes;
}

void PrintTo(const AsxCase& row, std::ostream* out) { *out << row.name; }

// In the indented row, [REFERENCE] matches whatever its case, REF10 and Ref9 sort by number (9
// before 10), spaces around the value are dropped, lines may end with a bare CR, and Ref1 under
// [Other] is not taken. In the byte-26 row, everything after the byte is unread, so "c" and Ref0
// never appear.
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
    {"ReferenceFormRightAfterAByteOrderMark", "x.asx", "\xEF\xBB\xBF[Reference]\r\nRef1=a\r\n",
     "a\r\n"},
    {"ReferenceFormInUtf16", "x.asx", Utf16Le("[Reference]\r\nRef2=b\r\nRef1=a\r\n"), "a\r\nb\r\n"},
    {"ReferenceFormInUtf16WithoutAMark", "x.asx", Utf16Be(u"\r\n[Reference]\nRef1=caf\u00E9\n"),
     "caf\xC3\xA9\r\n"},
    // Whose readers end the text there, as ours does.
    {"ReferenceFormEndsAtByte26", "x.asx",
     "[Reference]\nRef2=b\nRef1=a\x1A"
     "c\nRef0=d\n",
     "a\r\nb\r\n"},
    // Not read: its line is no list's.
    {"ReferenceFormBeforeALongLineOfAnotherSection", "x.asx",
     "[Reference]\nRef1=a\n[Other]\n" + std::string(5 << 20, 'x') + "\nRef2=b\n", "a\r\n"},
    // Folded by its units: a letter beside a zero byte; U+0141, whose low byte is "A", is none.
    {"Utf16", "x.asx", Utf16Le("<ASX><Entry><REF href=\"u\"/></entry></asx>"), "u\r\n"},
    {"Utf16BigEndian", "x.asx",
     Utf16Be(u"<Asx><ENTRY><Ref HREF=\"caf\u00E9.wma\"/><Title>\u0141</TITLE></entry></ASX>"),
     "caf\xC3\xA9.wma\r\n"},
};

// Each parameterised case gets its own TempFolder, so files from one case never meet another.
struct AsxTest : ::testing::TestWithParam<AsxCase> {
    TempFolder folder;
};

TEST_P(AsxTest, ReadsAsWindowsMediaPlayerIntoEveryWrittenFormat) {
    const AsxCase& row = GetParam();
    // An empty document in the row means the fixture of that file name is read instead.
    const std::string document = row.document.empty()
                                     ? ReadFile(std::string(TAMVERO_FIXTURES) + "/" + row.file)
                                     : row.document;
    // A missing fixture would read as empty; stopping here keeps a bad path from passing as a
    // document.
    ASSERT_FALSE(document.empty());
    WriteFile(folder / row.file, document);
    for (const char* extension : kWritten) {
        SCOPED_TRACE(extension);
        const std::string via = folder / (std::string("via.") + extension);
        // A round trip for each format: ASX into that format, then that format into M3U8.
        const RunResult there = Convert(folder / row.file, via);
        ASSERT_TRUE(there.Failures.empty());
        const RunResult back = Convert(via, folder / "back.m3u8");
        ASSERT_TRUE(back.Failures.empty());
        std::string entries;
        std::string lines = ReadFile(folder / "back.m3u8");
        // back.m3u8 is split on CRLF, and every line beginning with "#" is dropped, header and
        // #EXTINF titles alike, so only the entries are compared.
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

// A NUL ends its line, byte 26 the text, as in M3U, told on their lines; of UTF-16 the bytes
// after the mark are the file's.
TEST(AsxReferences, EndAtANulAndAtByte26WithTheFindings) {
    TempFolder folder;
    // bytesAfter is the number of bytes that follow byte 26 in the file: "after\nRef3=c" is 12
    // bytes, and the single "z" in UTF-16LE is 2.
    const struct {
        const char* name;
        std::string document;
        std::uint64_t bytesAfter;
    } rows[] = {
        {"Utf8", "[Reference]\r\nRef1=a\0[x\r\nRef2=b\x1A"s + "after\nRef3=c", 12},
        {"Utf16", Utf16Le("[Reference]\r\nRef1=a\0[x\r\nRef2=b\x1A"s + "z"), 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFile(folder / "x.asx", row.document);
        const RunResult result = Convert(folder / "x.asx", folder / "x.m3u8");
        ASSERT_TRUE(result.Succeeded());
        // The NUL ends the Ref1 line, so "[x" is never read as a section header and Ref2 on the
        // next line is still taken.
        EXPECT_EQ(ReadFile(folder / "x.m3u8"), "#EXTM3U\r\na\r\nb\r\n");
        // Findings are indexed by kind. FirstLine 2 is the Ref1 line holding the NUL, and 3 is the
        // Ref2 line where byte 26 is.
        const Finding& nul = result.Findings[FindingKind::NulEndedLines];
        EXPECT_EQ(nul.Count, 1u);
        EXPECT_EQ(nul.FirstLine, 2u);
        const Finding& end = result.Findings[FindingKind::EndOfText];
        EXPECT_EQ(end.Count, row.bytesAfter);
        EXPECT_EQ(end.FirstLine, 3u);
    }
}

// Out of order, the entries are held to be put in order: in at most 4 MiB, their numbers and
// lines with them. A list past that fails on the line where it went past.
TEST(AsxReferences, AreHeldInBoundedMemory) {
    TempFolder folder;
    // Writes the references from the highest number down to 1, each with the value "a" plus its
    // number's last digit. For example, Ref1 gives a1 and Ref100000 gives a0, so sorted output
    // starts a1, a2 and ends a9, a0.
    const auto write = [&](int count) {
        std::ofstream file(folder / "x.asx", std::ios::binary);
        file << "[Reference]\n";
        for (int n = count; n > 0; --n) file << "Ref" << n << "=a" << n % 10 << '\n';
    };
    write(100'000);
    RunResult result = Convert(folder / "x.asx", folder / "x.m3u8");
    ASSERT_TRUE(result.Succeeded());
    const std::string written = ReadFile(folder / "x.m3u8");
    EXPECT_TRUE(written.starts_with("#EXTM3U\r\na1\r\na2\r\n")) << written.substr(0, 40);
    EXPECT_TRUE(written.ends_with("a9\r\na0\r\n"));

    // Four million references are more than the 4 MiB held for sorting, so the run must fail
    // rather than finish.
    write(4'000'000);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    result = Convert(folder / "x.asx", folder / "x.m3u8");
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Fault, DocumentFaultCode::ReferencesTooLong);
    EXPECT_EQ(result.Failures[0].FaultNames, std::vector<std::string>{"4"});
    // The failure falls on a line well past the 100,000 references the first run held, and short
    // of 200,000.
    EXPECT_GT(result.Failures[0].Line, 100'000u);
    EXPECT_LT(result.Failures[0].Line, 200'000u);
    // ru_maxrss is a peak, counted in kilobytes on Linux, so this holds the rise to under 16 MiB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024);
}

TEST(AsxTitles, ComeFromTitleAndAuthorWhateverTheCaseAndNotFromWhatIsPassedOver) {
    TempFolder folder;
    WriteFile(folder / "station.asx", ReadFile(std::string(TAMVERO_FIXTURES) + "/station.asx"));
    ASSERT_TRUE(Convert(folder / "station.asx", folder / "out.m3u8").Failures.empty());
    // The expected output has one #EXTINF, with duration -1, and it stands before the first entry
    // only. The second entry has none.
    EXPECT_EQ(ReadFile(folder / "out.m3u8"),
              "#EXTM3U\r\n#EXTINF:-1,Jazz FM - Live\r\n"
              "http://Stream.Jazz.example.net:8000/LIVE.mp3\r\nmms://Jazz.example.net/Archive\r\n");
}

TEST(AsxNaming, AnOutputTakesTheExtensionOfItsFormat) {
    // The directory is dropped and the stem keeps its case; only the extension becomes the output
    // format's.
    EXPECT_EQ(ProposedOutputName("in/List.wax", PlaylistFormat::Asx, PlaylistFormat::Wpl),
              "List.wpl");
    // A .wmx path is read as ASX, yet "wax" is not accepted as a format name, so these extensions
    // count only when they are read from a path.
    EXPECT_EQ(FormatOfPath("a.wmx"), PlaylistFormat::Asx);
    EXPECT_EQ(FormatNamed("wax"), std::nullopt);
}

}  // namespace
}  // namespace tamvero
