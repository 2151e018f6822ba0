/*
 * Converts PLS text into M3U8 and checks that entries follow their key numbers, not their place in
 * the file. Three findings are checked: missing numbers, repeated numbers and numbers out of
 * range, along with the line of the first out-of-range key. Counts a row leaves out are expected
 * to be 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "case_name.h"
#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::TempFolder;

// PLS entries come in the order of their numbers, however the file gives them.
struct PlsCase {
    const char* name;
    std::string pls;
    std::string m3u8;
    // Numbers from 1 up to the highest used that have no File key. Gaps with File2 and File5
    // misses 1, 3 and 4, so 3.
    std::uint64_t missing = 0;
    std::uint64_t repeated = 0;
    std::uint64_t outOfRange = 0;
    // Zero when no key is out of range.
    std::uint64_t firstOutOfRangeLine = 0;
};

void PrintTo(const PlsCase& row, std::ostream* out) { *out << row.name; }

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

TEST_P(PlsReadingTest, KeepsTheOrderOfTheNumbers) {
    const PlsCase& row = GetParam();
    // Every row is valid PLS, so findings are the only complaints and the run has no failures.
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

}  // namespace
}  // namespace tamvero
