/*
 * Checks LineReader, which reads a file in blocks of a chosen size and hands out its lines. A line
 * comes either whole, through ReadFullLineView with a text scan it may fill in passing, or cut to
 * 255 bytes by ReadShortLine. A table of files, each read at the default block size and at 64 KiB,
 * pins down the line-end rules: LF, CR LF, lone CRs, a classic Mac file's CR ends, and the
 * end-of-text mark that stops reading. Further tests cover unopenable paths, a failed read, the
 * byte-order mark once HonourByteOrderMark is called after opening, UTF-16 decoded to UTF-8, and a
 * writer refused the file the reader holds.
 */
#include "convert/files/line_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "convert/files/line_writer.h"
#include "convert/text/text_scan.h"
#include "faulty_file_calls.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::FaultyFileCalls;
using test::TempFolder;
using test::WriteFile;

// The next line whole, as the run reads it.
std::string ReadFullLine(LineReader& reader) {
    // Fresh storage and scan for each line. The result is copied into a string because the view
    // may refer to storage, which ends with this call.
    std::string storage;
    std::optional<TextScan> scan;
    return std::string(reader.ReadFullLineView(storage, scan));
}

// Reads every whole line until AtEnd, as a run reads them.
std::vector<std::string> FullLines(const std::string& path, std::size_t blockSize) {
    LineReader reader(SystemFileCalls(), blockSize);
    reader.OpenForReading(path);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) lines.push_back(ReadFullLine(reader));
    reader.CloseFile();
    return lines;
}

// Read as the run reads them: views, with the scan the reader finds in passing, which must be
// the text rules' own.
std::vector<std::string> ViewedLines(const std::string& path, std::size_t blockSize) {
    LineReader reader(SystemFileCalls(), blockSize);
    reader.OpenForReading(path);
    std::vector<std::string> lines;
    std::string storage;
    while (!reader.AtEnd()) {
        std::optional<TextScan> scan;
        const std::string_view line = reader.ReadFullLineView(storage, scan);
        // The reader fills the scan only sometimes. When it does, the line must be ASCII, the scan
        // must claim both ASCII and UTF-8, and its Plain must agree with ScanText's.
        if (scan) {
            const TextScan expected = ScanText(line);
            EXPECT_TRUE(expected.Ascii && scan->Ascii && scan->Utf8);
            EXPECT_EQ(scan->Plain, expected.Plain) << line;
        }
        lines.emplace_back(line);
    }
    return lines;
}

// Reads every line cut to 255 bytes, without closing the file.
std::vector<std::string> ShortLines(const std::string& path, std::size_t blockSize) {
    LineReader reader(SystemFileCalls(), blockSize);
    reader.OpenForReading(path);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) lines.push_back(reader.ReadShortLine());
    return lines;
}

// One file with the lines it must give. The brief list is left empty when cutting to 255 bytes
// changes nothing.
struct LineCase {
    const char* name;
    std::string file;
    std::vector<std::string> full;        // lines read whole
    std::vector<std::string> brief = {};  // lines read with ReadShortLine, when they differ
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

std::string Bytes(std::size_t count, char byte = 'a') { return std::string(count, byte); }

// The default block is 128 bytes, as the Bytes(128) first line of the failed-read test shows. The
// "AcrossBlocks" and "AtBlockEnd" rows therefore put their CR or mark at offset 127 or 128. For
// example, CrLfAcrossBlocks ends the first block with its CR and starts the second with the LF.
// Rows past 255 bytes list the cut lines separately.
const LineCase kLineCases[] = {
    {"EmptyFile", "", {}},
    {"NoLineEnd", "a", {"a"}},
    {"CrLf", "a\r\n", {"a"}},
    {"CrLfAlone", "\r\n", {""}},
    {"LfAlone", "a\nb\n", {"a", "b"}},
    {"CrLfAcrossBlocks", Bytes(127) + "\r\nb", {Bytes(127), "b"}},
    // Where the first line end is LF or CR LF, any other CR is dropped.
    {"CrAtBlockEndThenByte", "z\n" + Bytes(125) + "\rx\r\n", {"z", Bytes(125) + "x"}},
    {"CrInsideLine", "z\na\rb\r\n", {"z", "ab"}},
    {"CrLastByte", "a\r\nb\r", {"a", "b"}},
    {"CrCrLf", "\r\r\n", {""}},
    {"CrCrLfAcrossBlocks", Bytes(126) + "\r\r\nb", {Bytes(126), "b"}},
    {"CutLineThenCrCrLf", Bytes(300) + "\r\r\nx", {Bytes(300), "x"}, {Bytes(255), "x"}},
    // A first line end that is a CR, or CRs, without LF: a classic Mac file, whose CRs end lines,
    // as its LFs and CR LFs do.
    {"CrOnlyLineEnds", "a\rb\rc\r", {"a", "b", "c"}},
    {"ClassicMacFirstCrAtBlockEnd", Bytes(127) + "\rx\r\n", {Bytes(127), "x"}},
    {"ClassicMacEmptyLines", "a\r\r\rb\r", {"a", "", "", "b"}},
    {"ClassicMacCrRunAcrossBlocks", Bytes(126) + "\r\rb\r", {Bytes(126), "", "b"}},
    {"ClassicMacLfAndCrLfToo", "a\rb\nc\r\nd\r", {"a", "b", "c", "d"}},
    {"ClassicMacCrLfAcrossBlocks", "a\r" + Bytes(125) + "\r\nb\r", {"a", Bytes(125), "b"}},
    {"ClassicMacFirstCr", "\rb\r", {"", "b"}},
    {"ClassicMacCutLine", Bytes(300) + "\rnext\r", {Bytes(300), "next"}, {Bytes(255), "next"}},
    {"ClassicMacLine255", Bytes(255) + "\rsecond\r", {Bytes(255), "second"}},
    {"EndOfTextFirst",
     "\x1a"
     "abc\r\n",
     {}},
    {"EndOfTextMidLine",
     "ab\x1a"
     "cd\r\nef",
     {"ab"}},
    {"EndOfTextAtBlockEnd",
     Bytes(127) + "\x1a"
                  "cd\r\n",
     {Bytes(127)}},
    {"EndOfTextAfterBlockEnd",
     Bytes(128) + "\x1a"
                  "cd\r\n",
     {Bytes(128)}},
    {"EndOfTextAfterLastLine", "a\r\nb\r\n\x1a", {"a", "b"}},
    {"EndOfTextAfterCr",
     "a\r\x1a"
     "b",
     {"a"}},
    {"NulAndHighBytes", std::string("a\0b\xff\x80\r\n", 7), {std::string("a\0b\xff\x80", 5)}},
    {"Line300", Bytes(300) + "\r\nnext\r\n", {Bytes(300), "next"}, {Bytes(255), "next"}},
    {"Line255", Bytes(255) + "\r\nsecond\r\n", {Bytes(255), "second"}},
    {"Line510And511",
     Bytes(510) + "\n" + Bytes(511, 'b') + "\n",
     {Bytes(510), Bytes(511, 'b')},
     {Bytes(255), Bytes(255, 'b')}},
    {"CrNotCountedTowardLimit",
     "z\n" + Bytes(254) + "\rxy\r\nnext",
     {"z", Bytes(254) + "xy", "next"},
     {"z", Bytes(254) + "x", "next"}},
    {"CutLineEndsWithEndOfText",
     Bytes(300) + "\x1a"
                  "zz\n",
     {Bytes(300)},
     {Bytes(255)}},
    {"EmptyLines", "\n\n\r\n", {"", "", ""}},
    {"ByteOrderMarkIsKept", "\xEF\xBB\xBF#x\n", {"\xEF\xBB\xBF#x"}},
};

// Each table row runs at each of two block sizes, so every row is read with its line ends inside
// one block and with them split.
struct LineRuleTest : ::testing::TestWithParam<std::tuple<LineCase, std::size_t>> {
    TempFolder folder;
};

TEST_P(LineRuleTest, ReadsTheLinesOfTheFile) {
    const auto& [lineCase, blockSize] = GetParam();
    std::string path = folder / "lines";
    WriteFile(path, lineCase.file);
    EXPECT_EQ(FullLines(path, blockSize), lineCase.full);
    EXPECT_EQ(ViewedLines(path, blockSize), lineCase.full);
    // Rows without a brief list expect the short lines to equal the whole lines.
    const auto& brief = lineCase.brief.empty() ? lineCase.full : lineCase.brief;
    EXPECT_EQ(ShortLines(path, blockSize), brief);
}

// Test names join the row's name and the block size, so a failure shows both.
INSTANTIATE_TEST_SUITE_P(LineFiles, LineRuleTest,
                         ::testing::Combine(::testing::ValuesIn(kLineCases),
                                            ::testing::Values(kDefaultBlockSize,
                                                              std::size_t{64 * 1024})),
                         [](const auto& rule) {
                             return std::string(std::get<0>(rule.param).name) + "_Block" +
                                    std::to_string(std::get<1>(rule.param));
                         });

// Block boundaries everywhere: every CR LF, CR and end-of-text mark falls on every offset, in a
// classic Mac file and in one whose first line ends with LF.
TEST(LineReaderTest, SameLinesForEveryBlockSize) {
    TempFolder folder;
    // Line i holds i%7 bytes and ends with ends[i%5]. Over 40 lines, each ending meets lines of
    // several lengths, so every ending lands at many offsets.
    const char* const ends[] = {"\r\n", "\r", "\r\r", "\r\r\n", "\n"};
    std::string text;
    for (int i = 0; i < 40; ++i) text += Bytes(i % 7, 'x') + ends[i % 5] + "y\n";
    // A final CR and then the end-of-text mark: "hidden" must never appear as a line.
    text +=
        "tail\r\x1a"
        "hidden\n";
    // Two files, one whose first line ends with a CR (classic Mac) and one whose first line ends
    // with LF, because the first line end decides how later lone CRs count.
    for (const std::string& file : {Bytes(3) + "\r" + text, Bytes(3) + "\n" + text}) {
        std::string path = folder / "mixed";
        WriteFile(path, file);
        // The file is a few hundred bytes, so a 4096-byte block takes it in one read; every
        // smaller block size must give the same lines.
        auto expected = FullLines(path, 4096);
        for (std::size_t blockSize = 1; blockSize <= 130; ++blockSize)
            ASSERT_EQ(FullLines(path, blockSize), expected) << "block size " << blockSize;
    }
}

// Reading after the end gives empty lines and records no failure.
TEST(LineReaderTest, ReadsPastTheEndAsEmptyText) {
    TempFolder folder;
    WriteFile(folder / "one", "a\n");
    LineReader reader;
    reader.OpenForReading(folder / "one");
    EXPECT_EQ(reader.ReadShortLine(), "a");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadShortLine(), "");
    EXPECT_EQ(ReadFullLine(reader), "");
    EXPECT_FALSE(reader.Failure());
}

// 1000 + 2 + 279 + 1 bytes make 1283. At 128-byte blocks that is 10 full reads (1280 bytes), one
// read of 3 bytes, and one empty read that finds the end. Nothing is read after that.
TEST(LineReaderTest, OneReadPerBlockAndNoneAfterTheEnd) {
    TempFolder folder;
    WriteFile(folder / "f", Bytes(1000) + "\r\n" + Bytes(279) + "\n");  // 1283 bytes
    FaultyFileCalls calls;
    LineReader reader(calls);
    reader.OpenForReading(folder / "f");
    while (!reader.AtEnd()) ReadFullLine(reader);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(calls.Count(test::Call::Read), 12u);  // 10 full blocks, 1 short, 1 empty
}

// A row names the case and makes, inside the test's folder, the path that cannot be opened for
// reading.
struct UnopenableCase {
    const char* name;
    std::string (*make)(const TempFolder&);
};

void PrintTo(const UnopenableCase& row, std::ostream* out) { *out << row.name; }

const UnopenableCase kUnopenable[] = {
    {"Missing", [](const TempFolder& f) { return f / "missing.m3u"; }},
    {"Folder", [](const TempFolder& f) { return f.Path(); }},
    {"Fifo",
     [](const TempFolder& f) {
         std::string path = f / "fifo.m3u";
         ::mkfifo(path.c_str(), 0600);
         return path;
     }},
    {"Device", [](const TempFolder&) { return std::string("/dev/zero"); }},
};

struct UnopenableTest : ::testing::TestWithParam<UnopenableCase> {};

TEST_P(UnopenableTest, ReadsAsEmptyAndRemembersWhy) {
    TempFolder folder;
    std::string path = GetParam().make(folder);
    LineReader reader;
    reader.OpenForReading(path);  // must not block, even on a FIFO without a writer
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(ReadFullLine(reader), "");
    reader.CloseFile();
    ASSERT_TRUE(reader.Failure());
    EXPECT_EQ(reader.Failure()->Operation, FileOperation::Open);
    EXPECT_EQ(reader.Failure()->Path, path);
    // A failure of kind System must carry an error number; other kinds need not.
    EXPECT_TRUE(reader.Failure()->Kind != FailureKind::System || reader.Failure()->Error != 0);
}

INSTANTIATE_TEST_SUITE_P(LineFiles, UnopenableTest, ::testing::ValuesIn(kUnopenable),
                         test::CaseName());

TEST(LineReaderTest, FailedReadEndsTheLineThenAsksAgain) {
    TempFolder folder;
    WriteFile(folder / "f", Bytes(200) + "\nnext\n");
    FaultyFileCalls calls;
    calls.FailNth(test::Call::Read, 2);
    LineReader reader(calls);
    reader.OpenForReading(folder / "f");
    // The second block fails: the first line ends after the first block, and the skip that
    // follows reads on to its LF.
    EXPECT_EQ(ReadFullLine(reader), Bytes(128));
    // Once the skip has reached the LF, the next read succeeds and "next" is read normally. The
    // failure stays recorded as a Read.
    EXPECT_EQ(ReadFullLine(reader), "next");
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_TRUE(reader.Failure());
    EXPECT_EQ(reader.Failure()->Operation, FileOperation::Read);
}

// The three mark bytes are dropped before counting, so the cut line is 255 of the 'a's and not the
// mark plus 252.
TEST(LineReaderTest, DroppedByteOrderMarkDoesNotCountTowardTheLimit) {
    TempFolder folder;
    WriteFile(folder / "f", "\xEF\xBB\xBF" + Bytes(300) + "\nb\n");
    LineReader reader;
    reader.OpenForReading(folder / "f");
    reader.HonourByteOrderMark();
    EXPECT_EQ(reader.ReadShortLine(), Bytes(255));
    EXPECT_EQ(reader.ReadShortLine(), "b");
}

TEST(LineReaderTest, ByteOrderMarkAcrossShortReadsIsStillDropped) {
    TempFolder folder;
    WriteFile(folder / "f", "\xEF\xBB\xBF#EXTM3U\n");
    // Blocks of 1 and 2 bytes split the three-byte mark across reads. It must still be recognised.
    for (std::size_t blockSize : {1, 2, 128}) {
        LineReader reader(SystemFileCalls(), blockSize);
        reader.OpenForReading(folder / "f");
        reader.HonourByteOrderMark();
        EXPECT_EQ(ReadFullLine(reader), "#EXTM3U") << blockSize;
    }
}

// A file of just the mark, or the mark followed by the end-of-text mark, is at its end as soon as
// the mark is taken.
TEST(LineReaderTest, FileOfJustAByteOrderMarkHoldsNoLine) {
    TempFolder folder;
    for (std::string file : {"\xEF\xBB\xBF",
                             "\xEF\xBB\xBF\x1a"
                             "x\n"}) {
        WriteFile(folder / "f", file);
        LineReader reader;
        reader.OpenForReading(folder / "f");
        reader.HonourByteOrderMark();
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(LineReaderTest, StartLikeAByteOrderMarkStaysText) {
    TempFolder folder;
    // Only a whole mark at the start is dropped. Its first one or two bytes alone stay in the line
    // as text, even at one byte per read.
    for (std::string file : {"\xEF\xBB", "\xEF\xBBx\n", "\xEF\n"}) {
        WriteFile(folder / "f", file);
        LineReader reader(SystemFileCalls(), 1);
        reader.OpenForReading(folder / "f");
        reader.HonourByteOrderMark();
        EXPECT_FALSE(reader.AtEnd());
        EXPECT_EQ(ReadFullLine(reader), file.substr(0, file.find('\n')));
        EXPECT_TRUE(reader.AtEnd());
    }
}

// A CR ends the first line of these, so the bytes after it begin a line of their own: text,
// not a mark.
TEST(LineReaderTest, MarkBytesAfterACrAreText) {
    TempFolder folder;
    // Each pair is a file and its lines. A mark after the first CR begins a new line as text; only
    // a mark at the very start of the file is dropped.
    for (const auto& [file, lines] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"\xEF\r\xBB\xBFx\n", {"\xEF", "\xBB\xBFx"}},
             {"\r\xEF\xBB\xBFx\r", {"", "\xEF\xBB\xBFx"}},
             {"\xEF\xBB\xBF\r\xEF\xBB\xBFx", {"", "\xEF\xBB\xBFx"}},
         }) {
        WriteFile(folder / "f", file);
        for (std::size_t blockSize : {1, 2, 128}) {
            LineReader reader(SystemFileCalls(), blockSize);
            reader.OpenForReading(folder / "f");
            reader.HonourByteOrderMark();
            std::vector<std::string> read;
            while (!reader.AtEnd()) read.push_back(ReadFullLine(reader));
            EXPECT_EQ(read, lines) << blockSize;
        }
    }
}

// While the reader holds in.m3u open, writers are refused it by its own name, by a symbolic link
// to it and by a hard link to it. Each refusal has kind InUse, and the text stays for the reader.
TEST(LineReaderTest, AWriterCannotTakeTheFileItHolds) {
    TempFolder folder;
    WriteFile(folder / "in.m3u", "kept\n");
    ASSERT_EQ(::symlink((folder / "in.m3u").c_str(), (folder / "alias.m3u").c_str()), 0);
    ASSERT_EQ(::link((folder / "in.m3u").c_str(), (folder / "hard.m3u").c_str()), 0);
    LineReader reader;
    reader.OpenForReading(folder / "in.m3u");
    for (const char* name : {"in.m3u", "alias.m3u", "hard.m3u"}) {
        LineWriter writer;
        writer.OpenForWriting(folder / name);
        writer.WriteLine("overwritten");
        writer.CloseFile();
        ASSERT_TRUE(writer.Failure()) << name;
        EXPECT_EQ(writer.Failure()->Kind, FailureKind::InUse);
    }
    EXPECT_EQ(ReadFullLine(reader), "kept");
    EXPECT_EQ(test::ReadFile(folder / "in.m3u"), "kept\n");
}

// The units as UTF-16 bytes, with the byte-order mark in front.
std::string Utf16(std::u16string_view units, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : units) {
        char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A row is the UTF-16 text and the UTF-8 lines it must decode to. Its tail is raw bytes appended
// after the units, such as a single odd byte.
struct Utf16Case {
    const char* name;
    std::u16string units;
    std::vector<std::string> lines;
    std::string tail = {};  // raw bytes after the units
};

void PrintTo(const Utf16Case& utf16, std::ostream* out) { *out << utf16.name; }

// In the first row the first line ends with CR LF, so the lone CR in "a\rb" is dropped as in a
// byte file. Each unpaired surrogate, and a final odd byte, becomes the three-byte UTF-8
// replacement character. A high surrogate cut off by the odd byte gives two of them. The mark
// alone gives no lines.
const Utf16Case kUtf16Cases[] = {
    {"LineEnds", u"#EXTM3U\r\na\rb\nc", {"#EXTM3U", "ab", "c"}},
    {"LettersAndPairs",
     u"Bl\u00E5/\u20AC\U0001F600\U0001F3B5.mp3\r\n",
     {"Bl\xC3\xA5/\xE2\x82\xAC\xF0\x9F\x98\x80\xF0\x9F\x8E\xB5.mp3"}},
    {"EndOfTextInTheText", u"a\r\n\u001Ab\r\n", {"a"}},
    {"UnpairedSurrogates",
     u"a\xD800"
     u"b\xDC00"
     u"c\xD83D",
     {"a\xEF\xBF\xBD"
      "b\xEF\xBF\xBD"
      "c\xEF\xBF\xBD"}},
    {"FinalOddByte", u"ab", {"ab\xEF\xBF\xBD"}, "x"},
    {"HighSurrogateThenOddByte", u"a\xD83D", {"a\xEF\xBF\xBD\xEF\xBF\xBD"}, "x"},
    {"JustTheMark", u"", {}},
};

struct Utf16Test : ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Test, IsDecodedBelowTheLineRulesAtEveryBlockSize) {
    TempFolder folder;
    for (bool bigEndian : {false, true}) {
        // Padded, so that block boundaries fall at every place of the case's text.
        WriteFile(folder / "f", Utf16(u"#pad\n" + GetParam().units, bigEndian) + GetParam().tail);
        for (std::size_t blockSize = 1; blockSize <= 130; ++blockSize) {
            LineReader reader(SystemFileCalls(), blockSize);
            reader.OpenForReading(folder / "f");
            reader.HonourByteOrderMark();
            std::vector<std::string> lines;
            while (!reader.AtEnd()) lines.push_back(ReadFullLine(reader));
            std::vector<std::string> expected{"#pad"};
            expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
            ASSERT_EQ(lines, expected) << "block size " << blockSize << (bigEndian ? " BE" : " LE");
            EXPECT_FALSE(reader.Failure());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LineFiles, Utf16Test, ::testing::ValuesIn(kUtf16Cases), test::CaseName());

// The line ends are told from the decoded text: the bytes of a UTF-16 CR are followed by a NUL
// or begin with one, never by LF.
TEST(Utf16Test, ClassicMacLineEndsAtEveryBlockSize) {
    TempFolder folder;
    for (bool bigEndian : {false, true}) {
        // The first line ends with a lone CR, so this is a classic Mac file. Each CR ends a line,
        // two CRs give an empty line, and CR LF still ends just one.
        WriteFile(folder / "f", Utf16(u"#EXTM3U\ra\r\rb\r\nc", bigEndian));
        for (std::size_t blockSize = 1; blockSize <= 20; ++blockSize) {
            LineReader reader(SystemFileCalls(), blockSize);
            reader.OpenForReading(folder / "f");
            reader.HonourByteOrderMark();
            std::vector<std::string> lines;
            while (!reader.AtEnd()) lines.push_back(ReadFullLine(reader));
            ASSERT_EQ(lines, (std::vector<std::string>{"#EXTM3U", "a", "", "b", "c"}))
                << "block size " << blockSize << (bigEndian ? " BE" : " LE");
        }
    }
}

TEST(Utf16Test, ShortLinesCountDecodedBytes) {
    TempFolder folder;
    // 300 copies of é are 600 bytes once decoded to UTF-8. The cut is at 255 decoded bytes, not at
    // 255 file bytes or 255 characters. Since 255 is odd, the cut falls inside the 128th é.
    std::u16string units(300, u'\u00E9');
    WriteFile(folder / "f", Utf16(units + u"\r\nnext", false));
    LineReader reader;
    reader.OpenForReading(folder / "f");
    reader.HonourByteOrderMark();
    std::string first = reader.ReadShortLine();
    EXPECT_EQ(first.size(), 255u);
    EXPECT_EQ(reader.ReadShortLine(), "next");
}

}  // namespace
}  // namespace tamvero
