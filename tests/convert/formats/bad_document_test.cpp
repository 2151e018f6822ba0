/*
 * Runs malformed and hostile documents through a conversion into M3U8 and checks the result. Each
 * row must fail exactly once as not a playlist, with the line, fault code and fault words it
 * names, while an existing output keeps its text and no new file appears. A second table writes
 * documents of about 100 MiB, built from a head and a repeated piece, directly to disk. Each must
 * stop with its fault and leave no output, and the process's peak resident size must grow by less
 * than 16 MiB. Both tables are gtest value parameters, printed by their names through PrintTo.
 */
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::FileExists;
using test::RecordingObserver;
using test::TempFolder;
using test::WriteFile;

// A document that is no playlist of its format fails, with where and why, and replaces nothing.
struct BadDocumentCase {
    const char* name;
    // The extension chooses the input format through FormatOfPath inside Convert, and the failure
    // must report exactly this path inside the folder.
    const char* file;
    std::string document;
    std::uint64_t line;
    DocumentFaultCode fault;
    // Left empty for faults that take no words, such as OwnDeclarations, NotPls and NotAsx.
    std::vector<std::string> names = {};  // what the fault's words take
};

// gtest prints a failing parameter with this, so only the name appears instead of documents that
// reach megabytes.
void PrintTo(const BadDocumentCase& row, std::ostream* out) { *out << row.name; }

// Each ASCII character becomes one big-endian code unit by prefixing a zero byte: "Ab" becomes 00
// 41 00 62. The input must be ASCII for that to hold.
std::string Utf16BigEndian(std::string_view ascii) {
    std::string bytes;
    for (const char c : ascii) bytes.append({'\0', c});
    return bytes;
}

const BadDocumentCase kBadDocuments[] = {
    {"UnclosedTag",
     "x.wpl",
     "<smil><body><seq>\n<media src=\"a\">\n</seq></body></smil>",
     3,
     DocumentFaultCode::Xml,
     {"mismatched tag"}},
    {"Truncated",
     "x.xspf",
     "<playlist><trackList>\n<track><location>a</location>",
     2,
     DocumentFaultCode::EndsOpen,
     {"track"}},
    {"Empty", "x.asx", "", 1, DocumentFaultCode::Xml, {"no element found"}},
    {"BillionLaughs", "x.wpl",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE smil [\n<!ENTITY a \"aaaaaaaaaa\">\n"
     "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c "
     "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
     "\n]>\n<smil><body><seq><media src=\"&c;\"/></seq></body></smil>",
     2, DocumentFaultCode::OwnDeclarations},
    {"ExternalEntity", "x.xspf",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE playlist [<!ENTITY p SYSTEM \"file:///etc/passwd\">]>\n"
     "<playlist><trackList><track><location>&p;</location></track></trackList></playlist>",
     2, DocumentFaultCode::OwnDeclarations},
    {"ExternalSubset", "x.asx",
     "<!DOCTYPE asx SYSTEM \"file:///etc/passwd\">\n<asx><entry><ref href=\"&e;\"/></entry></asx>",
     1, DocumentFaultCode::OwnDeclarations},
    {"UndeclaredEntity",
     "x.wpl",
     "<smil><body><seq><media src=\"&e;\"/></seq></body></smil>",
     1,
     DocumentFaultCode::Xml,
     {"undefined entity"}},
    {"NotItsFormat",
     "x.wpl",
     "<?xml version=\"1.0\"?>\n<playlist/>",
     2,
     DocumentFaultCode::WrongRoot,
     {"WPL", "playlist", "smil"}},
    {"WplNamedXspf",
     "x.xspf",
     "<smil><body/></smil>",
     1,
     DocumentFaultCode::WrongRoot,
     {"XSPF", "smil", "playlist"}},
    {"NotPls", "x.pls", "File1=a\n", 1, DocumentFaultCode::NotPls},
    {"BinaryNamedAsx", "x.asx", std::string("0&\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\0\xAA\0b", 14), 1,
     DocumentFaultCode::NotAsx},
    // On the line of its first text.
    {"TextNamedWvx", "x.wvx", "\r\n  Ref1=http://a/\r\n", 2, DocumentFaultCode::NotAsx},
    {"AsxOfAnotherRoot",
     "x.wax",
     "<SMIL/>",
     1,
     DocumentFaultCode::WrongRoot,
     {"ASX", "smil", "asx"}},
    {"EndlessReference",
     "x.asx",
     "[Reference]\nRef1=" + std::string(5 << 20, 'a'),
     2,
     DocumentFaultCode::ReferencesTooLong,
     {"4"}},
    {"EndlessReferenceInUtf16",
     "x.asx",
     "\xFE\xFF" + Utf16BigEndian("[Reference]\r\n\r\nRef1=" + std::string(5 << 20, 'a')),
     3,
     DocumentFaultCode::ReferencesTooLong,
     {"4"}},
    {"UndeclaredEncoding",
     "x.wpl",
     "<?xml version=\"1.0\" encoding=\"koi8-r\"?><smil/>",
     1,
     DocumentFaultCode::Xml,
     {"unknown encoding"}},
};

// A fixture member, so gtest builds a new TempFolder for every row.
struct BadDocumentTest : ::testing::TestWithParam<BadDocumentCase> {
    TempFolder folder;
};

TEST_P(BadDocumentTest, FailsWithWhereAndWhyAndWritesNothing) {
    const BadDocumentCase& row = GetParam();
    // The output exists before the run, so the test can tell that a failed run neither truncates
    // nor replaces it.
    WriteFile(folder / "out.m3u8", "kept");
    const Converted converted = Convert(folder, row.file, row.document, "out.m3u8");
    // ASSERT rather than EXPECT, because the next line indexes Failures[0].
    ASSERT_EQ(converted.result.Failures.size(), 1u);
    const FileFailure& failure = converted.result.Failures[0];
    EXPECT_EQ(failure.Kind, FailureKind::NotAPlaylist);
    EXPECT_EQ(failure.Path, folder / row.file);
    EXPECT_EQ(failure.Line, row.line);
    EXPECT_EQ(failure.Fault, row.fault);
    EXPECT_EQ(failure.FaultNames, row.names);
    EXPECT_EQ(converted.output, "kept");
    // Exactly the input and the kept output, so nothing partial or temporary remains. Every row's
    // file starts with 'x', which puts it after "out.m3u8" in byte order.
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"out.m3u8", row.file}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, BadDocumentTest, ::testing::ValuesIn(kBadDocuments),
                         test::CaseName());

// Documents far past any playlist's size stop early, in little memory.
struct HugeDocumentCase {
    const char* name;
    // Written once; its opening tag also chooses the input's extension below.
    std::string head;
    // Repeated to fill each 1 MiB block. "<entry>" is 7 bytes, so 149,797 copies give 1,048,579
    // bytes, while the 8-byte pieces fill exactly 1,048,576.
    std::string repeated;
    DocumentFaultCode fault;
    std::vector<std::string> names;
};

void PrintTo(const HugeDocumentCase& row, std::ostream* out) { *out << row.name; }

const HugeDocumentCase kHugeDocuments[] = {
    {"DeepNesting", "<asx>", "<entry>", DocumentFaultCode::TooDeep, {"256"}},
    {"LongAttribute",
     "<smil><body><seq><media src=\"",
     "aaaaaaaa",
     DocumentFaultCode::StartTagTooLong,
     {"media", "4"}},
    {"LongComment", "<smil><!--", "cccccccc", DocumentFaultCode::CommentTooLong, {"4"}},
    {"LongText", "<playlist><title>", "tttttttt", DocumentFaultCode::TextTooLong, {"title", "4"}},
};

struct HugeDocumentTest : ::testing::TestWithParam<HugeDocumentCase> {
    TempFolder folder;
};

TEST_P(HugeDocumentTest, StopsInBoundedMemory) {
    const HugeDocumentCase& row = GetParam();
    // "<asx" gives ASX, "<smil" gives WPL, and anything else (here "<playlist") gives XSPF.
    const std::string name = row.head.starts_with("<asx")    ? "x.asx"
                             : row.head.starts_with("<smil") ? "x.wpl"
                                                             : "x.xspf";
    {
        // Scoped so the stream is flushed and closed before the conversion opens the file.
        std::ofstream file(folder / name, std::ios::binary);
        file << row.head;
        const std::string block = [&] {
            std::string text;
            while (text.size() < (1 << 20)) text += row.repeated;
            return text;
        }();
        // 100 blocks of about 1 MiB each, written without ever holding the whole document in
        // memory.
        for (int i = 0; i < 100; ++i) file << block;  // 100 MiB
    }
    // ru_maxrss is a high-water mark that already includes the 1 MiB block, so only a peak above
    // it counts.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    // Built by hand because Convert takes the document as a string, which would mean holding all
    // 100 MiB in memory.
    RunParameters parameters{.InputPath = folder / name,
                             .OutputPath = folder / "out.m3u8",
                             .InputFormat = *FormatOfPath(name),
                             .OutputFormat = PlaylistFormat::M3u8};
    RecordingObserver observer;
    const RunResult result = ConversionRun(parameters, observer);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Fault, row.fault);
    EXPECT_EQ(result.Failures[0].FaultNames, row.names);
    // No output existed before this run, so none may be created.
    EXPECT_FALSE(FileExists(folder / "out.m3u8"));
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // The most the process ever held grew by less than a sixth of the document.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HugeDocumentTest, ::testing::ValuesIn(kHugeDocuments),
                         test::CaseName());

}  // namespace
}  // namespace tamvero
