/*
 * Writes M3U8 text in shapes real writers leave, such as NUL padding, indented comments and
 * CR-only line ends. Each shape goes into five formats and back to M3U8. Both legs must report the
 * same entries, titles must survive everywhere except WPL, and no NUL byte may reach the final
 * text. A second test counts lines that end in NUL bytes as a finding, with the first such line
 * and entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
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

// M3U files as real writers leave them, with the entries and titles a player reads from them.
struct ShapeCase {
    const char* name;
    std::string input;
    std::vector<std::string> entries;
    std::vector<std::string> titles;  // of the entries, "" for none
};

void PrintTo(const ShapeCase& row, std::ostream* out) { *out << row.name; }

// The explicit length 70 keeps the embedded NULs, which a plain C string would cut at the first.
// The NUL after "006.mp3" drops "junk", and the line of NULs alone adds no entry. In the Mac row,
// "\r\r" is a blank line and one "\r\n" is mixed in.
const ShapeCase kShapes[] = {
    {"NulPaddedLines",
     std::string("#EXTM3U\n#EXTINF:10,Five\x00\x00\n../music/005.mp3\x00\x00\n"
                 "../music/006.mp3\x00junk\n\x00\x00\n",
                 70),
     {"../music/005.mp3", "../music/006.mp3"},
     {"Five", ""}},
    {"IndentedComments",
     "#EXTM3U\n\t\t#EXTINF:-1,Title\nhttp://radio.example/a\n  # a comment\n"
     " \t#EXTINF:20,Other\n/music/b.mp3\n",
     {"http://radio.example/a", "/music/b.mp3"},
     {"Title", "Other"}},
    {"ClassicMacLineEnds",
     "#EXTM3U\r#EXTINF:10,Five\r../music/005.mp3\r\r#EXTINF:20,Six\r\n../music/006.mp3\r",
     {"../music/005.mp3", "../music/006.mp3"},
     {"Five", "Six"}},
};

struct M3uShapeTest : ::testing::TestWithParam<ShapeCase> {
    TempFolder folder;
};

// Unlike test::Convert, this writes no input and reads no output, so both legs can reuse the files
// already on disk. Both formats come from the extensions.
RunResult ConvertTo(const std::string& in, const std::string& out, RecordingObserver& observer) {
    RunParameters parameters{.InputPath = in, .OutputPath = out};
    parameters.InputFormat = *FormatOfPath(in);
    parameters.OutputFormat = *FormatOfPath(out);
    return ConversionRun(parameters, observer);
}

TEST_P(M3uShapeTest, EveryFormatHoldsWhatAPlayerReads) {
    const ShapeCase& row = GetParam();
    WriteFile(folder / "in.m3u8", row.input);
    for (const char* via : {"via.m3u", "via.m3u8", "via.wpl", "via.xspf", "via.pls"}) {
        SCOPED_TRACE(via);
        RecordingObserver there, back;
        // ASSERT, so a failed first leg does not go on to read a via file that was never written.
        ASSERT_TRUE(ConvertTo(folder / "in.m3u8", folder / via, there).Failures.empty());
        EXPECT_EQ(there.entries, row.entries);
        ASSERT_TRUE(ConvertTo(folder / via, folder / "back.m3u8", back).Failures.empty());
        EXPECT_EQ(back.entries, row.entries);
        // WPL holds no titles; the others keep them.
        const std::string text = ReadFile(folder / "back.m3u8");
        for (const std::string& title : row.titles) {
            // Empty titles mark entries without one and are skipped. A title counts only as
            // ",<title>\r\n", the end of an #EXTINF line.
            if (!title.empty() && std::string(via) != "via.wpl") {
                EXPECT_NE(text.find("," + title + "\r\n"), std::string::npos) << title;
            }
        }
        // NUL padding from the input must not reach the text from either leg.
        EXPECT_EQ(text.find('\0'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, M3uShapeTest, ::testing::ValuesIn(kShapes), test::CaseName());

TEST(M3uShapesTest, NulEndedLinesAreCounted) {
    TempFolder folder;
    WriteFile(folder / "in.m3u8", std::string("a.mp3\nb.mp3\x00\x00\nc\n\x00z\n", 19));
    RecordingObserver observer;
    const RunResult result = ConvertTo(folder / "in.m3u8", folder / "x.wpl", observer);
    const Finding& found = result.Findings[FindingKind::NulEndedLines];
    EXPECT_EQ(found.Count, 2u);
    EXPECT_EQ(found.FirstLine, 2u);
    EXPECT_EQ(found.FirstEntry, "b.mp3");
    EXPECT_EQ(observer.entries, (std::vector<std::string>{"a.mp3", "b.mp3", "c"}));
}

}  // namespace
}  // namespace tamvero
