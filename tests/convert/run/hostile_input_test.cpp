// Inputs that other programs, old disks and odd file names produce, as real files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "case_name.h"
#include "convert/files/line_reader.h"
#include "convert/run/conversion_run.h"
#include "recording_observer.h"
#include "temp_folder.h"
#include "wpl_document.h"

namespace tamvero {
namespace {

using test::ExpectedDocument;
using test::FileExists;
using test::ReadFile;
using test::RecordingObserver;
using test::TempFolder;
using test::UnwrittenCount;
using test::WplDocumentProblem;
using test::WriteFile;

// Counts CRLF pairs. The search resumes two bytes past each match, so "\r\n\r\n" counts 2 and a
// lone '\r' or '\n' counts nothing. Since the side copy ends every line with CRLF, this equals its
// line count.
std::size_t CountLines(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

// Keeps the low 8 bits of each mt19937 output, so a given seed always yields the same bytes and a
// failing case can be rerun exactly.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

struct HostileCase {
    const char* name;
    std::string input;
    std::size_t inputLines;  // lines of the text, which the side copy keeps
};

void PrintTo(const HostileCase& row, std::ostream* out) { *out << row.name; }

// Replaces every 0x1A byte with 'z'. As the EndOfTextEarly case shows, that byte ends the reading,
// so random input would otherwise be cut off at an arbitrary point.
std::string WithoutEndOfText(std::string bytes) {
    for (char& c : bytes)
        if (c == '\x1a') c = 'z';
    return bytes;
}

// In each row, inputLines is the count of line ends the reader should see. For NulBytes, the NULs
// stay inside the two LF-ended lines. For EndOfTextEarly, only "a" counts, because the 5000 bytes
// after 0x1A are dropped. For CarriageReturnsOnly, each of the 10000 lone CRs ends one empty line.
const HostileCase kHostileCases[] = {
    {"NulBytes", std::string("a\0b\n\0\n", 6), 2},
    {"EndOfTextEarly", "a\n\x1a" + RandomBytes(5000, 1), 1},
    // Not at the very start, where FF FE is the mark of a UTF-16 file.
    {"InvalidUtf8Everywhere", "a\xff\xfe\n\x80\x80\x80\n\xc3\n\xe2\x82\n\xf0\x9f\x8e\n", 5},
    {"OverlongAndSurrogates", "\xc0\xaf\xe0\x80\xaf\n\xed\xa0\x80\xed\xbf\xbf\n\xf4\x90\x80\x80\n",
     3},
    // A classic Mac file's lines, each of them empty.
    {"CarriageReturnsOnly", std::string(10000, '\r'), 10000},
    {"MarkupAndEntities", "&amp;&lt;\"<>'&#x41;&\n", 1},
};

// Each parameter gets a fresh TempFolder, so no case sees another's outputs.
struct HostileInputTest : ::testing::TestWithParam<HostileCase> {
    TempFolder folder;
};

// The document must parse as well-formed, with as many entries as the observer recorded counts.
// The side copy must keep every line, and the input must be left byte for byte as it was.
TEST_P(HostileInputTest, GivesAWellFormedDocumentAndKeepsEveryLine) {
    WriteFile(folder / "in.m3u8", GetParam().input);
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer);
    std::size_t entries = 0;
    EXPECT_EQ(WplDocumentProblem(ReadFile(folder / "x.wpl"), entries), "");
    EXPECT_EQ(entries, observer.counts.size());
    EXPECT_EQ(CountLines(ReadFile(folder / "x.m3u")), GetParam().inputLines);
    EXPECT_EQ(ReadFile(folder / "in.m3u8"), GetParam().input);
    EXPECT_TRUE(result.Failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileInputTest, ::testing::ValuesIn(kHostileCases),
                         test::CaseName());

// Runs 20 seeds of 20000 bytes each, with a prefix that is itself invalid UTF-8. The run's result
// is not checked, only the document. ASSERT stops at the first bad seed and prints it.
TEST(HostileInputTest, RandomBinaryFiles) {
    TempFolder folder;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::string input = WithoutEndOfText(RandomBytes(20000, seed));
        WriteFile(folder / "in.m3u8", input);
        RecordingObserver observer;
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "\x80", true}, observer);
        std::size_t entries = 0;
        ASSERT_EQ(WplDocumentProblem(ReadFile(folder / "x.wpl"), entries), "") << seed;
        ASSERT_EQ(entries, observer.counts.size());
    }
}

// The line is exactly kLongestLine bytes, with an '&' in the middle that the document must escape.
TEST(HostileInputTest, LongestLineComesOutWholeALongerOneEndsTheReading) {
    TempFolder folder;
    std::string line(kLongestLine, 'x');
    line[kLongestLine / 2] = '&';
    WriteFile(folder / "in.m3u8", line + "\r\nnext\r\n");
    RecordingObserver observer;
    // Large blocks keep the test quick; the line rules are the same at every block size.
    const FileAccess access{&SystemFileCalls(), 64 * 1024, false};
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer, access);
    EXPECT_EQ(observer.counts.size(), 2u);
    EXPECT_TRUE(result.Failures.empty());
    std::string document = ReadFile(folder / "x.wpl");
    EXPECT_EQ(document.size(), ExpectedDocument("x", {line, "next"}).size() + 4);
    // The line's own size, plus 2 for its CRLF, plus 6 for "next\r\n".
    EXPECT_EQ(ReadFile(folder / "x.m3u").size(), line.size() + 2 + 6);

    // An old document is placed first, so the test can check that a failed run leaves it
    // untouched.
    WriteFile(folder / "x.wpl", "old document");
    WriteFile(folder / "in.m3u8", "first\n" + line + "y\nnext\n");
    RecordingObserver tooLong;
    const RunResult tooLongResult =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, tooLong, access);
    ASSERT_EQ(tooLongResult.Failures.size(), 1u);
    EXPECT_EQ(tooLongResult.Failures[0].Kind, FailureKind::LineTooLong);
    EXPECT_EQ(tooLongResult.Failures[0].Line, 2u);
    EXPECT_EQ(ReadFile(folder / "x.wpl"), "old document");
    EXPECT_EQ(UnwrittenCount(tooLongResult), 2u);
}

TEST(HostileInputTest, MillionsOfEmptyLines) {
    TempFolder folder;
    // The last line, "last", has no line end of its own.
    WriteFile(folder / "in.m3u8", std::string(4000000, '\n') + "last");
    RecordingObserver observer;
    ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer);
    EXPECT_EQ(observer.counts, std::vector<std::int32_t>{1});
    // Each of the 4,000,000 empty lines becomes "\r\n" (8,000,000 bytes). "last" gains a CRLF as
    // well, adding 6 more bytes.
    EXPECT_EQ(ReadFile(folder / "x.m3u").size(), 4000000u * 2 + 6);
}

struct PathCase {
    const char* name;
    std::string folder;  // made inside the temporary folder
    std::string file;    // name of the input and, with .wpl, of the output
};

void PrintTo(const PathCase& row, std::ostream* out) { *out << row.name; }

// VeryLong is 19 components of 200 bytes joined by 18 slashes, 3818 bytes in all, before the
// temporary folder's path and the file name are added.
const PathCase kPathCases[] = {
    {"Spaces", "my music", "best of 2024"},
    {"QuotesAndMarkup", "\"quoted\" <dir>", "a 'b' \"c\" <d> & e"},
    {"NonAscii", "Bl\xC3\xA5 \xC3\xB8l", "Bj\xC3\xB8rk \xE2\x80\x93 \xE2\x99\xAA"},
    {"Windows1252Name", "Bj\xF8rn", "Bj\xF8rn"},
    {"LeadingDash", "-n", "-rf"},
    {"BackslashAndColon", "C:\\Music", "a:b\\c"},
    {"Deep", "a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z", "deep"},
    {"VeryLong",
     std::string(200, 'd') + "/" + std::string(200, 'e') + "/" + std::string(200, 'f') + "/" +
         std::string(200, 'g') + "/" + std::string(200, 'h') + "/" + std::string(200, 'i') + "/" +
         std::string(200, 'j') + "/" + std::string(200, 'k') + "/" + std::string(200, 'l') + "/" +
         std::string(200, 'm') + "/" + std::string(200, 'n') + "/" + std::string(200, 'o') + "/" +
         std::string(200, 'p') + "/" + std::string(200, 'q') + "/" + std::string(200, 'r') + "/" +
         std::string(200, 's') + "/" + std::string(200, 't') + "/" + std::string(200, 'u') + "/" +
         std::string(200, 'v'),
     std::string(200, 'w')},
};

struct HostilePathTest : ::testing::TestWithParam<PathCase> {
    TempFolder folder;
};

TEST_P(HostilePathTest, ConvertsAndTitlesWellFormed) {
    std::string dir = folder / GetParam().folder;
    std::string command = dir;
    // Made one level at a time: the whole path may be longer than one system call takes.
    std::string made = folder.Path();
    // Worked example for "a/b": the first pass appends "/a" and sets at to 2. The second finds no
    // slash, appends "/b" and sets at to 4, which ends the loop. EEXIST is accepted, so levels
    // that already exist are passed over.
    for (std::size_t at = 0; at <= GetParam().folder.size();) {
        std::size_t end = GetParam().folder.find('/', at);
        if (end == std::string::npos) end = GetParam().folder.size();
        made.append("/").append(GetParam().folder, at, end - at);
        ASSERT_TRUE(::mkdir(made.c_str(), 0755) == 0 || errno == EEXIST) << made.size();
        at = end + 1;
    }
    std::string input = dir + "/" + GetParam().file + ".m3u8";
    std::string output = dir + "/" + GetParam().file + ".wpl";
    WriteFile(input, "a.mp3\n");
    RecordingObserver observer;
    // Input and output share a folder and a base name, so the side copy lands beside them as
    // file.m3u.
    const RunResult result = ConversionRun({input, output, "", true}, observer);
    EXPECT_TRUE(result.Failures.empty());
    std::size_t entries = 0;
    EXPECT_EQ(WplDocumentProblem(ReadFile(output), entries), "");
    EXPECT_EQ(entries, 1u);
    // A single LF-ended line comes back in the side copy with a CRLF ending.
    EXPECT_EQ(ReadFile(dir + "/" + GetParam().file + ".m3u"), "a.mp3\r\n");
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostilePathTest, ::testing::ValuesIn(kPathCases),
                         test::CaseName());

TEST(HostilePathTest, InputThatIsASymlinkToTheOutput) {
    TempFolder folder;
    const std::string content = "a.mp3\nb.mp3\n";
    WriteFile(folder / "x.wpl", content);
    // The input is a symlink to the output, so writing the output would overwrite the input while
    // it is read.
    ASSERT_EQ(::symlink((folder / "x.wpl").c_str(), (folder / "in.m3u8").c_str()), 0);
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer);
    // The run must refuse: the target keeps its content and exactly one failure is reported,
    // marked as writing, under the output's path.
    EXPECT_EQ(ReadFile(folder / "x.wpl"), content);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Path, folder / "x.wpl");
    EXPECT_TRUE(result.Failures[0].Writing);
}

TEST(HostilePathTest, OutputThatIsAFolder) {
    TempFolder folder;
    WriteFile(folder / "in.m3u", "a\n");
    // The output's place is taken by a folder, so the document cannot replace it.
    ASSERT_EQ(::mkdir((folder / "x.wpl").c_str(), 0755), 0);
    RecordingObserver observer;
    // The last field is false here, and the Outputs check below expects only the document in the
    // result.
    const RunResult result =
        ConversionRun({folder / "in.m3u", folder / "x.wpl", "", false}, observer);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Error, EISDIR);
    EXPECT_EQ(result.Failures[0].Kind, FailureKind::Folder);
    // A folder is no existing file that was left as it was.
    ASSERT_EQ(result.Outputs.size(), 1u);
    // Neither written nor existing, because a folder does not count as an earlier output that was
    // kept.
    EXPECT_FALSE(result.Document().Written);
    EXPECT_FALSE(result.Document().Existed);
}

}  // namespace
}  // namespace tamvero
