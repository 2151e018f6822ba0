/*
 * Tests the WPL and XSPF writers through whole conversions. A WPL written from M3U8 must read back
 * and rewrite to the same bytes. Characters XML cannot carry must come out as U+FFFD, with
 * findings that count the entries and give the line of the first. Each UnfitCase row converts one
 * input and compares the findings and the entries the recording observer saw; for WPL output it
 * also parses the written document to prove it still holds one entry per observed entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "format_conversion.h"
#include "wpl_document.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::kRoundTripInput;
using test::TempFolder;

// Converting the first output again must give identical bytes, so the written WPL is a fixed point
// of reading and writing; the last check parses it and expects no problem.
TEST(WplRoundTrip, OurDocumentReadAndWrittenAgainIsTheSameBytes) {
    TempFolder folder;
    const Converted first = Convert(folder, "in.m3u8", kRoundTripInput, "List.wpl");
    const Converted second = Convert(folder, "List.wpl", first.output, "Again.wpl");
    EXPECT_TRUE(second.result.Failures.empty());
    EXPECT_EQ(second.output, first.output);
    EXPECT_TRUE(test::ReadWplDocument(second.output).problem.empty());
}

// Characters that XML cannot hold, in entries and titles: written as U+FFFD, and told of.
struct UnfitCase {
    const char* name;
    const char* inputName;
    std::string input;
    const char* outputName;
    // unfitEntries counts entries written with a replacement, and firstLine is the input line of
    // the first of them, 0 when none is counted.
    std::uint64_t unfitEntries, firstLine;
    // Set when the playlist title needed a replacement; in WplTitleFromTheName the title comes
    // from the output name, which holds a control byte, while no entry is counted.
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

}  // namespace
}  // namespace tamvero
