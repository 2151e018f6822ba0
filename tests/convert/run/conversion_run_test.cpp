/*
 * Tests ConversionRun, which reads an M3U or M3U8 playlist and writes a WPL document and, when
 * asked, an ISO-8859-1 ".m3u" side copy named after the document. The observer sees each entry and
 * the side copy's name as the run goes. The returned RunResult lists failures, each output's role
 * and how it was written, and the findings about entries. Table-driven cases check how lines are
 * transformed. Injected FileCalls faults check that the two outputs reach their targets together
 * or not at all, with no temporary file left in the folder. Each test works in its own TempFolder.
 */
#include "convert/run/conversion_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "case_name.h"
#include "convert/files/line_reader.h"
#include "faulty_file_calls.h"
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
using test::WriteFile;

// One conversion: the input bytes, the prefix to cut, the entries expected in the document (UTF-8,
// XML-escaped), and the side copy's exact bytes (CR LF line ends, ISO-8859-1, '?' for characters
// it cannot hold).
struct RunCase {
    const char* name;
    std::string input;
    std::string prefix;
    std::vector<std::string> entries;
    // Every case asks for a side copy, so this is compared even when empty: an empty input gives
    // an empty List.m3u, not a missing one.
    std::string sideCopy;  // of an .m3u8 input
    // When not empty, written where the cut prefix was, in both outputs, before any escaping.
    std::string newPrefix = {};
    // Zero leaves separators as written; '\\' or '/' rewrites the separators of entries to that
    // character, as the cases show.
    char separator = 0;
    // Turns "file:" URIs into paths by percent-decoding; without it they pass unchanged, as
    // "FileUrisKeptWithoutTheOption" shows.
    bool decodeUris = false;
};

// Lets gtest print a failing case by its name rather than its bytes.
void PrintTo(const RunCase& run, std::ostream* out) { *out << run.name; }

// Worked cases: with prefix "/music/", "/music//music/b.mp3" loses only its first "/music/" and
// becomes "/music/b.mp3", while "x/music/c.mp3" keeps it because it is not at the start. A line
// that is only the prefix becomes "./". With prefix "#", "#a" becomes entry "a", but "##b" becomes
// "#b", still a comment, so it reaches the side copy only. "\x1a" ends the input, and a byte order
// mark is dropped only at the file's start.
const RunCase kRunCases[] = {
    {"Empty", "", "", {}, ""},
    {"CommentsOnly", "#EXTM3U\r\n#EXTINF:1,x\r\n", "", {}, "#EXTM3U\r\n#EXTINF:1,x\r\n"},
    {"PrefixRemovedOnceAtStart",
     "/music/a.mp3\n/music//music/b.mp3\nx/music/c.mp3\n",
     "/music/",
     {"a.mp3", "/music/b.mp3", "x/music/c.mp3"},
     "a.mp3\r\n/music/b.mp3\r\nx/music/c.mp3\r\n"},
    {"PrefixIsCaseSensitive", "/Music/a.mp3\n", "/music/", {"/Music/a.mp3"}, "/Music/a.mp3\r\n"},
    {"EmptyPrefixChangesNothing", "/m/a.mp3\n", "", {"/m/a.mp3"}, "/m/a.mp3\r\n"},
    {"LineThatIsThePrefixIsItsFolder", "/m/\n/m/a\n", "/m/", {"./", "a"}, "./\r\na\r\n"},
    {"EmptyLinesArePassedOver", "\n\na\n", "", {"a"}, "\r\n\r\na\r\n"},
    {"HashPrefixUncomments", "#a\n##b\n", "#", {"a"}, "a\r\n#b\r\n"},
    {"HashAfterBlankIsAComment", " \t#a\n", "", {}, " \t#a\r\n"},
    {"AmpersandsEscapedInDocumentOnly",
     "R&B/a&amp;b.mp3\n",
     "",
     {"R&amp;B/a&amp;amp;b.mp3"},
     "R&B/a&amp;b.mp3\r\n"},
    {"MarkupEscaped", "a\"<b>.mp3\n", "", {"a&quot;&lt;b&gt;.mp3"}, "a\"<b>.mp3\r\n"},
    {"Utf8PassesUnchanged",
     "Bl\xC3\xA5/\xE2\x82\xAC.mp3\n",
     "",
     {"Bl\xC3\xA5/\xE2\x82\xAC.mp3"},
     "Bl\xE5/?.mp3\r\n"},
    {"Windows1252EntryBecomesUtf8",
     "Bj\xF8rn & \x80.mp3\n",
     "",
     {"Bj\xC3\xB8rn &amp; \xE2\x82\xAC.mp3"},
     "Bj\xF8rn & ?.mp3\r\n"},
    {"ByteOrderMarkIsDropped",
     "\xEF\xBB\xBF#EXTM3U\r\na.mp3\r\n",
     "",
     {"a.mp3"},
     "#EXTM3U\r\na.mp3\r\n"},
    {"ByteOrderMarkBeforePrefix", "\xEF\xBB\xBF/m/a.mp3\r\n", "/m/", {"a.mp3"}, "a.mp3\r\n"},
    {"MarkLaterIsKept",
     "a\n\xEF\xBB\xBF"
     "b\n",
     "",
     {"a",
      "\xEF\xBB\xBF"
      "b"},
     "a\r\n?b\r\n"},
    {"EndOfTextEndsTheInput",
     "a\n\x1a"
     "b\n",
     "",
     {"a"},
     "a\r\n"},
    {"ControlsAreMadeFitForXml",
     "a\tb\x01.mp3\n\x1f\x7f\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD\n",
     "",
     {"a&#9;b\xEF\xBF\xBD.mp3", "\xEF\xBF\xBD\x7f\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
     "a\tb\x01.mp3\r\n\x1f\x7f??\?\r\n"},
    {"NotUtf8ControlsToo", "\xe9\x01.mp3\n", "", {"\xC3\xA9\xEF\xBF\xBD.mp3"}, "\xE9\x01.mp3\r\n"},
    // Paths for another machine: byte operations before the escapes, in both outputs.
    {"NewPrefixWhereThePrefixWas",
     "#EXTM3U\n/m/a & b.mp3\n/x/c.mp3\n/m/#d.mp3\n",
     "/m/",
     {"/sd/a &amp; b.mp3", "/x/c.mp3"},
     "#EXTM3U\r\n/sd/a & b.mp3\r\n/x/c.mp3\r\n/sd/#d.mp3\r\n",
     "/sd/"},
    {"BackslashSeparatorsInEntriesOnly",
     "#EXTINF:1,a/b\n/m/x/y.mp3\nrel/z.mp3\n",
     "/m/",
     {"x\\y.mp3", "rel\\z.mp3"},
     "#EXTINF:1,a/b\r\nx\\y.mp3\r\nrel\\z.mp3\r\n",
     "",
     '\\'},
    // Entries as players find them: streams left alone, separators either way, file: URIs.
    {"UrlsAreLeftAlone",
     "http://h/x?y=1\nrtsp://s/a/b\n",
     "http://",
     {"http://h/x?y=1", "rtsp://s/a/b"},
     "http://h/x?y=1\r\nrtsp://s/a/b\r\n",
     "",
     '\\'},
    {"WindowsPathsToSlashes",
     "C:\\M\\a.mp3\n\\\\srv\\s\\a.mp3\n..\\M\\a.mp3\n",
     "",
     {"C:/M/a.mp3", "//srv/s/a.mp3", "../M/a.mp3"},
     "C:/M/a.mp3\r\n//srv/s/a.mp3\r\n../M/a.mp3\r\n",
     "",
     '/'},
    {"SlashesToBackslashes", "../M/a.mp3\n", "", {"..\\M\\a.mp3"}, "..\\M\\a.mp3\r\n", "", '\\'},
    {"FileUrisDecoded",
     "file:///D:/M%C3%BCsik/a%20b.mp3\nfile:///home/u/a%23b.mp3\nRock%20Hits/a.mp3\n100% "
     "Hits/a.mp3\n",
     "/home/u/",
     {"D:/M\xC3\xBCsik/a b.mp3", "a#b.mp3", "Rock%20Hits/a.mp3", "100% Hits/a.mp3"},
     "D:/M\xFCsik/a b.mp3\r\na#b.mp3\r\nRock%20Hits/a.mp3\r\n100% Hits/a.mp3\r\n",
     "",
     0,
     true},
    {"FileUrisKeptWithoutTheOption",
     "file:///home/u/a%23b.mp3\n",
     "/home/u/",
     {"file:///home/u/a%23b.mp3"},
     "file:///home/u/a%23b.mp3\r\n"},
    {"Windows1252LineMatchesAUtf8Prefix",
     "C:\\M\xFCsik\\Bj\xF6rk.mp3\n",
     "C:\\M\xC3\xBCsik\\",
     {"Bj\xC3\xB6rk.mp3"},
     "Bj\xF6rk.mp3\r\n"},
    {"EncodingLineNamesTheCopys",
     "#EXTM3U\n#extenc:UTF-8\na\n",
     "",
     {"a"},
     "#EXTM3U\r\n#extenc:ISO-8859-1\r\na\r\n"},
    {"NewRootForAWindowsPlayer",
     "/home/me/Music/A/\xC3\xA9.mp3\n",
     "/home/me/Music/",
     {"a:\\Music\\A\\\xC3\xA9.mp3"},
     "a:\\Music\\A\\\xE9.mp3\r\n",
     "a:\\Music\\",
     '\\'},
};

// A fresh folder per case, so one case's List.wpl and List.m3u never meet another's.
struct ConversionRunTest : ::testing::TestWithParam<RunCase> {
    TempFolder folder;
};

TEST_P(ConversionRunTest, WritesDocumentAndSideCopy) {
    const RunCase& run = GetParam();
    // The input is always named ".m3u8", whatever its bytes, and the output "List.wpl", so the
    // document's title is "List" and the side copy is "List.m3u".
    WriteFile(folder / "in.m3u8", run.input);
    RecordingObserver observer;
    // The fields are positional: input, output, prefix, whether a side copy is wanted (true here),
    // new prefix, separator, URI decoding.
    const RunResult result = ConversionRun({folder / "in.m3u8", folder / "List.wpl", run.prefix,
                                            true, run.newPrefix, run.separator, run.decodeUris},
                                           observer);
    // ExpectedDocument builds the full WPL text for a title and already-escaped entries, so each
    // case compares the whole file, not just its entries.
    EXPECT_EQ(ReadFile(folder / "List.wpl"), ExpectedDocument("List", run.entries));
    EXPECT_EQ(ReadFile(folder / "List.m3u"), run.sideCopy);
    // The observer is called once per entry written, with the running count. For three entries it
    // must see {1, 2, 3}; comments and blank lines add nothing, so "CommentsOnly" expects an empty
    // list.
    std::vector<std::int32_t> counts;
    for (std::size_t i = 1; i <= run.entries.size(); ++i) counts.push_back(std::int32_t(i));
    EXPECT_EQ(observer.counts, counts);
    // The side copy is named exactly once per run, even for an empty input.
    EXPECT_EQ(observer.sideCopyPaths, std::vector<std::string>{folder / "List.m3u"});
    EXPECT_TRUE(result.Failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Conversion, ConversionRunTest, ::testing::ValuesIn(kRunCases),
                         test::CaseName());

struct TitleCase {
    const char* name;
    std::string fileName;
    std::string title;
};

void PrintTo(const TitleCase& row, std::ostream* out) { *out << row.name; }

struct DocumentTitleTest : ::testing::TestWithParam<TitleCase> {
    TempFolder folder;
};

// The document's title comes from the output's file name, not the input's. It drops ".wpl", is
// XML-escaped, and is converted from Windows-1252 to UTF-8 like entries are.
TEST_P(DocumentTitleTest, IsTheEscapedFileNameWithoutItsExtension) {
    WriteFile(folder / "in.m3u", "a\n");
    RecordingObserver observer;
    // No side copy here, so only the document is compared.
    ConversionRun({folder / "in.m3u", folder / GetParam().fileName, "", false}, observer);
    EXPECT_EQ(ReadFile(folder / GetParam().fileName), ExpectedDocument(GetParam().title, {"a"}));
}

// ".wpl" alone gives an empty title. Backslash and colon stay in the title, since on this system
// only '/' separates a path. "\xF8" becomes the UTF-8 "\xC3\xB8".
INSTANTIATE_TEST_SUITE_P(
    Conversion, DocumentTitleTest,
    ::testing::Values(TitleCase{"Plain", "Mix.wpl", "Mix"},
                      TitleCase{"Ampersand", "Rock & Roll.wpl", "Rock &amp; Roll"},
                      TitleCase{"OnlyExtension", ".wpl", ""},
                      TitleCase{"BackslashAndColonAreName", "a\\b:c.wpl", "a\\b:c"},
                      TitleCase{"Markup", "<\"x\">.wpl", "&lt;&quot;x&quot;&gt;"},
                      TitleCase{"Windows1252", "Bj\xF8rn.wpl", "Bj\xC3\xB8rn"}),
    test::CaseName());

// Checks when the observer hears the side copy's name: at that moment the side copy file must not
// exist yet and the document's target must still read empty.
TEST(ConversionRunOrderTest, SideCopyIsNamedAfterTheHeaderAndBeforeItIsCreated) {
    TempFolder folder;
    WriteFile(folder / "in.m3u8", "a\n");
    // Overrides SideCopyNamed to look at the files from inside the run, then forwards so
    // sideCopyPaths is still recorded.
    struct Observer : test::RecordingObserver {
        std::string path;
        void SideCopyNamed(const std::string& name) override {
            document = ReadFile(path);  // not committed: the target is not there yet
            sideCopyExisted = FileExists(name);
            RecordingObserver::SideCopyNamed(name);
        }
        std::string document;
        // Starts true so the EXPECT_FALSE below also fails if the hook is never called.
        bool sideCopyExisted = true;
    } observer;
    // Set before the run, since the hook reads this path while the run is going.
    observer.path = folder / "x.wpl";
    ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer);
    EXPECT_FALSE(observer.sideCopyExisted);
    EXPECT_EQ(observer.document, "");
}

// What the result tells of each output, by how its target was written.
struct OutputsCase {
    // Names the case in gtest output.
    const char* name;
    // When true, old content is written at both targets first, and the run must replace it.
    bool existed;  // both targets were there before the run
    // When true, the injected calls refuse to create any file in "out/", so the outputs can only
    // be written over the existing targets.
    bool inPlace;  // their folder takes no new file
};

void PrintTo(const OutputsCase& row, std::ostream* out) { *out << row.name; }

// Unparameterised fixture; each test makes its own folder and calls.
struct RunResultOutputsTest : ::testing::TestWithParam<OutputsCase> {};

// One run with a side copy, checked output by output, and then a second run without one over the
// same folder.
TEST_P(RunResultOutputsTest, TagsEachOutputAndSaysHowItWasWritten) {
    const OutputsCase& row = GetParam();
    TempFolder folder;
    WriteFile(folder / "in.m3u8", "a.mp3\n");
    // The outputs go in a subfolder, so only "out/" refuses new files and the input can still be
    // read from the folder above.
    ASSERT_EQ(::mkdir((folder / "out").c_str(), 0755), 0);
    if (row.existed) {
        WriteFile(folder / "out/x.wpl", "old document");
        WriteFile(folder / "out/x.m3u", "old side copy");
    }
    // Stands in for the system's file calls; with no fault set they behave like the system's.
    test::FaultyFileCalls calls;
    if (row.inPlace) calls.RefuseNewFilesIn(folder / "out/");
    RunObserver observer;
    // The third argument gives the run its file calls; the block size is left at its default.
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "out/x.wpl", "", true}, observer, {&calls});
    EXPECT_TRUE(result.Succeeded());
    EXPECT_TRUE(result.SideCopyWritten());
    // Outputs are listed in a fixed order: the document first, then the side copy.
    ASSERT_EQ(result.Outputs.size(), 2u);
    const std::string paths[] = {folder / "out/x.wpl", folder / "out/x.m3u"};
    const OutputRole roles[] = {OutputRole::Document, OutputRole::SideCopy};
    for (std::size_t i = 0; i < 2; ++i) {
        const RunOutput& output = result.Outputs[i];
        EXPECT_EQ(output.Role, roles[i]);
        EXPECT_EQ(output.Path, paths[i]);
        // Every output is expected written, its Existed and InPlace flags match the case, and
        // Changed is false in all three cases.
        EXPECT_TRUE(output.Written) << output.Path;
        EXPECT_EQ(output.Existed, row.existed) << output.Path;
        EXPECT_EQ(output.InPlace, row.inPlace) << output.Path;
        EXPECT_FALSE(output.Changed) << output.Path;
    }
    // The side copy's content is the same however its target was reached.
    EXPECT_EQ(ReadFile(folder / "out/x.m3u"), "a.mp3\r\n");

    // Without a side copy, the document alone.
    const RunResult alone =
        ConversionRun({folder / "in.m3u8", folder / "out/x.wpl", "", false}, observer, {&calls});
    ASSERT_EQ(alone.Outputs.size(), 1u);
    // Document() gives the document's entry in Outputs.
    EXPECT_EQ(alone.Document().Role, OutputRole::Document);
    EXPECT_TRUE(alone.Succeeded());
    EXPECT_FALSE(alone.SideCopyWritten());
}

// InPlace is combined only with existing targets: a folder that refuses new files could not take
// new ones.
INSTANTIATE_TEST_SUITE_P(ConversionRun, RunResultOutputsTest,
                         ::testing::Values(OutputsCase{"New", false, false},
                                           OutputsCase{"Replaced", true, false},
                                           OutputsCase{"InPlace", true, true}),
                         test::CaseName());

// A missing input fails at open with ENOENT before anything is written. Both outputs are still
// listed, unwritten, with Existed telling which target was there. The side copy was still named to
// the observer, and the folder holds no leftover file.
TEST(ConversionRunFailureTest, MissingInputReplacesNothing) {
    TempFolder folder;
    WriteFile(folder / "x.wpl", "old document");
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "none.m3u8", folder / "x.wpl", "", true}, observer);
    EXPECT_EQ(ReadFile(folder / "x.wpl"), "old document");
    EXPECT_FALSE(FileExists(folder / "x.m3u"));
    EXPECT_EQ(observer.sideCopyPaths, (std::vector<std::string>{folder / "x.m3u"}));
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Path, folder / "none.m3u8");
    EXPECT_EQ(result.Failures[0].Operation, FileOperation::Open);
    EXPECT_EQ(result.Failures[0].Error, ENOENT);
    ASSERT_EQ(result.Outputs.size(), 2u);
    EXPECT_EQ(result.Outputs[0].Role, OutputRole::Document);
    EXPECT_EQ(result.Outputs[0].Path, folder / "x.wpl");
    EXPECT_TRUE(result.Outputs[0].Existed);
    EXPECT_EQ(result.Outputs[1].Role, OutputRole::SideCopy);
    EXPECT_EQ(result.Outputs[1].Path, folder / "x.m3u");
    EXPECT_FALSE(result.Outputs[1].Existed);
    EXPECT_EQ(UnwrittenCount(result), 2u);
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"x.wpl"}));
}

// The input is a playlist under a ".wpl" name, and the output is the same path. Its two lines are
// still read and counted, but the run reports a failure on that path and leaves the file as it
// was.
TEST(ConversionRunFailureTest, OutputThatIsTheInputLeavesItUntouched) {
    TempFolder folder;
    const std::string input = "a.mp3\nb.mp3\n";
    WriteFile(folder / "x.wpl", input);
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "x.wpl", folder / "x.wpl", "", false}, observer);
    EXPECT_EQ(ReadFile(folder / "x.wpl"), input);
    EXPECT_EQ(observer.counts, (std::vector<std::int32_t>{1, 2}));  // the input is still read
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Path, folder / "x.wpl");
}

// The side copy's name, "a.m3u" beside "a.wpl", is the input's own path. The run reports it as
// InUse and commits neither output, so the document is not created either.
TEST(ConversionRunFailureTest, SideCopyThatIsTheInputLeavesItUntouched) {
    TempFolder folder;
    ASSERT_EQ(::mkdir((folder / "x.m3u8").c_str(), 0755), 0);
    const std::string input = "#EXTM3U\na.mp3\n";
    WriteFile(folder / "x.m3u8/a.m3u", input);
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "x.m3u8/a.m3u", folder / "x.m3u8/a.wpl", "", true}, observer);
    EXPECT_EQ(ReadFile(folder / "x.m3u8/a.m3u"), input);
    // The outputs commit together: the document, whole, waits for the copy, so is not written.
    EXPECT_FALSE(FileExists(folder / "x.m3u8/a.wpl"));
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Path, folder / "x.m3u8/a.m3u");
    EXPECT_EQ(result.Failures[0].Kind, FailureKind::InUse);
    EXPECT_EQ(UnwrittenCount(result), 2u);
    EXPECT_EQ(result.Document().Path, folder / "x.m3u8/a.wpl");
    EXPECT_FALSE(result.Document().Existed);
}

// With a missing input and a missing output folder, the failures come in a fixed order: input,
// document, side copy.
TEST(ConversionRunFailureTest, FailuresAreReportedInputDocumentSideCopy) {
    TempFolder folder;
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "none.m3u8", folder / "no/x.wpl", "", true}, observer);
    ASSERT_EQ(result.Failures.size(), 3u);
    EXPECT_EQ(result.Failures[0].Path, folder / "none.m3u8");
    EXPECT_EQ(result.Failures[1].Path, folder / "no/x.wpl");
    EXPECT_EQ(result.Failures[2].Path, folder / "no/x.m3u");
}

// Entries are counted while reading even when the document cannot be written: "a" and "b" give {1,
// 2}, and the comment "#c" is not counted. The missing folder "no" is not created.
TEST(ConversionRunFailureTest, UnwritableDocumentStillCountsEveryEntry) {
    TempFolder folder;
    WriteFile(folder / "in.m3u8", "a\nb\n#c\n");
    RecordingObserver observer;
    ConversionRun({folder / "in.m3u8", folder / "no/x.wpl", "", true}, observer);
    EXPECT_EQ(observer.counts, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(FileExists(folder / "no"));
}

// The refusal comes from the injected calls, so the test does not depend on whether it runs as
// root.
TEST(ConversionRunFailureTest, ReadOnlyFolderIsReported) {
    TempFolder folder;
    WriteFile(folder / "in.m3u", "a\n");
    ASSERT_EQ(::mkdir((folder / "ro").c_str(), 0755), 0);
    // A folder that takes no new file, as a read-only one does for all but root.
    test::FaultyFileCalls calls;
    calls.RefuseNewFilesIn(folder / "ro/");
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u", folder / "ro/x.wpl", "", false}, observer, {&calls});
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Error, EACCES);
}

// The lines are 12 bytes for tracks 0 to 9 and 13 bytes for 10 to 19, 250 bytes in all. With
// 128-byte blocks the file takes more than one read, so failing every read from the second onward
// with EIO stops the run partway, after fewer than 20 entries.
TEST(ConversionRunFailureTest, ReadFailingMidFileLeavesTheOutputsAsTheyWere) {
    TempFolder folder;
    std::string input;
    for (int i = 0; i < 20; ++i) input += "track" + std::to_string(i) + ".mp3\r\n";
    WriteFile(folder / "in.m3u8", input);
    WriteFile(folder / "x.wpl", "old document");
    test::FaultyFileCalls calls;
    calls.FailFrom(test::Call::Read, 2, EIO);
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer, {&calls, 128});
    // The old document is kept, no side copy or temporary file appears, and the one failure is the
    // read, with both outputs unwritten.
    EXPECT_EQ(ReadFile(folder / "x.wpl"), "old document");
    EXPECT_FALSE(FileExists(folder / "x.m3u"));
    EXPECT_LT(observer.counts.size(), 20u);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Operation, FileOperation::Read);
    EXPECT_EQ(UnwrittenCount(result), 2u);
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"in.m3u8", "x.wpl"}));
}

// Each case changes the input in its own way; the name becomes the test's name.
struct ChangeCase {
    const char* name;
    // What another program does to the input between two of the run's reads.
    void (*change)(const std::string& input);
};

void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.name; }

struct InputChangedWhileReadTest : ::testing::TestWithParam<ChangeCase> {};

// The 40 lines are 26 bytes each for tracks 0 to 9 and 27 bytes for tracks 10 to 39, 1070 bytes in
// all. At 128 bytes a block that is about nine reads, so a change before the third read lands
// mid-file. The run must notice it, report the input as Changed, commit neither output and close
// every descriptor it opened.
TEST_P(InputChangedWhileReadTest, CommitsNothingAndSaysWhy) {
    TempFolder folder;
    std::string input;
    for (int i = 0; i < 40; ++i) input += "/home/me/Music/track" + std::to_string(i) + ".mp3\n";
    WriteFile(folder / "in.m3u8", input);
    WriteFile(folder / "x.wpl", "old document");
    test::FaultyFileCalls calls;
    // The change runs just before the third read call, inside the run.
    calls.BeforeRead(3, [&] { GetParam().change(folder / "in.m3u8"); });
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer, {&calls, 128});
    EXPECT_EQ(ReadFile(folder / "x.wpl"), "old document");
    EXPECT_FALSE(FileExists(folder / "x.m3u"));
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Path, folder / "in.m3u8");
    EXPECT_EQ(result.Failures[0].Kind, FailureKind::Changed);
    EXPECT_EQ(UnwrittenCount(result), 2u);
    EXPECT_EQ(calls.OpenDescriptors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    ConversionRun, InputChangedWhileReadTest,
    ::testing::Values(ChangeCase{"Truncated",
                                 [](const std::string& input) {
                                     // Cuts the 1070-byte file to 300 bytes, less than it had when
                                     // opened.
                                     ASSERT_EQ(::truncate(input.c_str(), 300), 0);
                                 }},
                      ChangeCase{"Appended",
                                 [](const std::string& input) {
                                     // Grows the file by one line while it is being read.
                                     WriteFile(input, ReadFile(input) + "/new/track.mp3\n");
                                 }},
                      ChangeCase{"ReplacedByRename",
                                 [](const std::string& input) {
                                     // The path now names a different file with different content.
                                     // The rename is done in two steps so the swap is a single
                                     // rename onto the path.
                                     WriteFile(input + ".new", "/other.mp3\n");
                                     ASSERT_EQ(::rename((input + ".new").c_str(), input.c_str()),
                                               0);
                                 }}),
    test::CaseName());

// One output fails after the other, or before it: neither replaces its target.
struct OneOutputFailsCase {
    // Names the case in gtest output.
    const char* name;
    // Which kind of file call fails.
    test::Call call;
    // Which call of that kind fails, counting from 1.
    std::size_t nth;
    // The errno the failing call gives, expected back in the failure.
    int error;
    const char* failing;  // the output that fails
};

void PrintTo(const OneOutputFailsCase& row, std::ostream* out) { *out << row.name; }

struct OneOutputFailsTest : ::testing::TestWithParam<OneOutputFailsCase> {};

// The failing call is counted across the whole run. From the cases: the first sync is the side
// copy's and the second the document's, and the first rename is the side copy's. So even a failure
// after the side copy is whole, or after its rename, must leave both old targets and no temporary
// file.
TEST_P(OneOutputFailsTest, LeavesBothTargetsAsTheyWere) {
    const OneOutputFailsCase& fault = GetParam();
    TempFolder folder;
    std::string input;
    for (int i = 0; i < 50; ++i) input += "track" + std::to_string(i) + ".mp3\n";
    WriteFile(folder / "in.m3u8", input);
    WriteFile(folder / "x.wpl", "old document");
    WriteFile(folder / "x.m3u", "old side copy");
    test::FaultyFileCalls calls;
    // Only the nth call of that kind fails; calls before and after it succeed.
    calls.FailNth(fault.call, fault.nth, test::FaultyFileCalls::Fault::Error, fault.error);
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer, {&calls, 128});
    EXPECT_EQ(ReadFile(folder / "x.wpl"), "old document");
    EXPECT_EQ(ReadFile(folder / "x.m3u"), "old side copy");
    // Exactly the three files from before the run: nothing temporary is left beside the targets.
    EXPECT_EQ(test::FolderEntries(folder.Path()),
              (std::vector<std::string>{"in.m3u8", "x.m3u", "x.wpl"}));
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Path, folder / fault.failing);
    EXPECT_EQ(result.Failures[0].Error, fault.error);
    ASSERT_EQ(UnwrittenCount(result), 2u);
    // Both outputs are listed as unwritten; both targets existed and neither is marked Changed.
    for (const RunOutput& unwritten : result.Outputs) {
        EXPECT_TRUE(unwritten.Existed) << unwritten.Path;
        EXPECT_FALSE(unwritten.Changed) << unwritten.Path;
    }
}

// The side copy is made ready first, the document second; then the copy is renamed first.
INSTANTIATE_TEST_SUITE_P(
    ConversionRun, OneOutputFailsTest,
    ::testing::Values(
        // The side copy's lines are shorter: its blocks fill later.
        OneOutputFailsCase{"DocumentDiskFull", test::Call::Write, 4, ENOSPC, "x.wpl"},
        OneOutputFailsCase{"SideCopyDiskFull", test::Call::Write, 3, ENOSPC, "x.m3u"},
        OneOutputFailsCase{"SideCopyNotSynced", test::Call::Sync, 1, EIO, "x.m3u"},
        OneOutputFailsCase{"DocumentNotSyncedOnceTheCopyIsWhole", test::Call::Sync, 2, ENOSPC,
                           "x.wpl"},
        OneOutputFailsCase{"SideCopyNotRenamedOnceBothAreWhole", test::Call::Rename, 1, EIO,
                           "x.m3u"}),
    test::CaseName());

// Another program makes a file at an output while the run goes on: no consent covers it, so it
// stays as that program made it, and the run puts neither output in place.
struct AppearingFileCalls : FileCalls {
    // The path at which a file is made during the run.
    std::string appears;
    // Counts renames, so the file can be made just before the second one.
    int renames = 0;
    // The first rename puts the side copy in place. Before the second, the document's, another
    // file is written at the document's target, and then the rename is attempted as the run asked.
    int Rename(const char* from, const char* to, bool replace) override {
        if (++renames == 2) WriteFile(appears, "another program's\n");
        return FileCalls::Rename(from, to, replace);
    }
};

// Runs twice: the file either exists before the run opens its target, or appears after the side
// copy is in place. Either way it is kept as written, the side copy is removed again, and only one
// failure, AppearedMeanwhile on the document, is reported.
TEST(ConversionRunTest, OutputThatAppearedMeanwhileIsKeptAndTheOtherTakenBack) {
    for (const bool atOpen : {true, false}) {
        TempFolder folder;
        WriteFile(folder / "in.m3u8", "a.mp3\nb.mp3\n");
        AppearingFileCalls calls;
        calls.appears = folder / "x.wpl";
        // Made before the run opens it, or once the side copy is already in its place.
        if (atOpen) WriteFile(calls.appears, "another program's\n");
        RunParameters parameters{folder / "in.m3u8", folder / "x.wpl", "", true};
        // Neither target may be replaced, so a file found at either one must stop the commit.
        parameters.MayReplaceDocument = parameters.MayReplaceSideCopy = false;
        RecordingObserver observer;
        const RunResult result = ConversionRun(parameters, observer, {&calls, 128});
        EXPECT_EQ(ReadFile(folder / "x.wpl"), "another program's\n") << atOpen;
        EXPECT_EQ(test::FolderEntries(folder.Path()),
                  (std::vector<std::string>{"in.m3u8", "x.wpl"}))
            << atOpen;
        ASSERT_EQ(result.Failures.size(), 1u) << atOpen;
        EXPECT_EQ(result.Failures[0].Path, folder / "x.wpl");
        EXPECT_EQ(result.Failures[0].Kind, FailureKind::AppearedMeanwhile);
        EXPECT_EQ(UnwrittenCount(result), 2u) << atOpen;
        // Existed tells only whether the file was there when the run began.
        EXPECT_TRUE(result.Document().Existed == atOpen);
    }
}

// A UTF-16 input with a byte order mark is decoded first; prefix cutting, escaping and both
// outputs then work on the decoded text.
TEST(ConversionRunTest, Utf16PlaylistIsConvertedFromItsDecodedText) {
    TempFolder folder;
    // "#EXTM3U", "/m/é.mp3", "/m/a&b.mp3" as Windows Notepad saves "Unicode".
    const std::u16string text = u"#EXTM3U\r\n/m/\u00E9.mp3\r\n/m/a&b.mp3\r\n";
    std::string bytes = "\xFF\xFE";
    // Little-endian: each code unit's low byte, then its high byte, so 'é' (U+00E9) becomes E9 00
    // and '#' becomes 23 00.
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    WriteFile(folder / "in.m3u8", bytes);
    RecordingObserver observer;
    ConversionRun({folder / "in.m3u8", folder / "x.wpl", "/m/", true}, observer);
    // The document gets 'é' in UTF-8 and '&' escaped; the side copy gets the single byte E9 and a
    // bare '&'.
    EXPECT_EQ(ReadFile(folder / "x.wpl"), ExpectedDocument("x", {"\xC3\xA9.mp3", "a&amp;b.mp3"}));
    EXPECT_EQ(ReadFile(folder / "x.m3u"), "#EXTM3U\r\n\xE9.mp3\r\na&b.mp3\r\n");
    EXPECT_EQ(observer.counts, (std::vector<std::int32_t>{1, 2}));
}

// The input's lines: 1 "#EXTM3U", 2 "/m/a.mp3", 3 "/x/b.mp3", 4 "/m/€.mp3", 5 "c.mp3", 6 "/m/Ł", 7
// "last" followed by "\x1a" and "after".
TEST(ConversionRunTest, FindingsSayWhatThePlayerWillNotFind) {
    TempFolder folder;
    WriteFile(folder / "in.m3u8",
              "#EXTM3U\r\n/m/a.mp3\r\n/x/b.mp3\r\n/m/\xE2\x82\xAC.mp3\r\nc.mp3\r\n/m/\xC5\x81\r\n"
              "last\x1a"
              "after");
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "/m/", true}, observer);
    const RunFindings& found = result.Findings;
    EXPECT_EQ(found[FindingKind::UnprefixedEntries].Count, 3u);  // b.mp3, c.mp3 and "last"
    EXPECT_EQ(found[FindingKind::UnprefixedEntries].FirstLine, 3u);
    EXPECT_EQ(found[FindingKind::LossyCopyLines].Count, 2u);
    EXPECT_EQ(found[FindingKind::LossyCopyLines].FirstLine, 4u);
    EXPECT_EQ(found[FindingKind::EndOfText].FirstLine, 7u);
    EXPECT_EQ(found[FindingKind::EndOfText].Count, 5u);
    // Each entry as a player reads it from the document.
    EXPECT_EQ(observer.entries, (std::vector<std::string>{"a.mp3", "/x/b.mp3", "\xE2\x82\xAC.mp3",
                                                          "c.mp3", "\xC5\x81", "last"}));
}

TEST(ConversionRunTest, FindingsOfPathsAndLines) {
    TempFolder folder;
    ASSERT_EQ(::mkdir((folder / "out").c_str(), 0755), 0);
    WriteFile(folder / "in.m3u",
              "/m/Music/a.mp3\r\nhttp://radio/x\r\nfile:///m/b.mp3\r\nA/one.mp3\rtwo.mp3\r\n"
              " \t\r\n/m/Music/a.mp3\r\nBj\xF6rk.mp3\r\n");
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u", folder / "out/x.wpl", "/m"}, observer);
    const RunFindings& found = result.Findings;
    EXPECT_EQ(found[FindingKind::FileUris].Count, 1u);
    EXPECT_EQ(found[FindingKind::UnprefixedEntries].Count, 2u);  // not the URLs, nor the blank
    EXPECT_EQ(found[FindingKind::SeparatorFirst].Count, 2u);
    EXPECT_EQ(found[FindingKind::SeparatorFirst].FirstLine, 1u);
    EXPECT_EQ(found[FindingKind::StrayCarriageReturns].Count, 1u);
    EXPECT_EQ(found[FindingKind::StrayCarriageReturns].FirstLine, 4u);
    EXPECT_EQ(found[FindingKind::BlankEntries].Count, 1u);
    EXPECT_EQ(found[FindingKind::BlankEntries].FirstLine, 5u);
    EXPECT_EQ(found[FindingKind::DuplicateEntries].Count, 1u);
    EXPECT_EQ(found[FindingKind::DuplicateEntries].FirstLine, 6u);
    EXPECT_EQ(found[FindingKind::RelativeElsewhere].Count,
              2u);  // "A/one.mp3two.mp3", "Bj\xF6rk.mp3": a blank entry names no file
    EXPECT_EQ(found[FindingKind::LooksLikeUtf16].Count, 0u);
    EXPECT_EQ(found[FindingKind::AbsoluteEntries].Count, 0u);  // a prefix was given
    // Each finding keeps its first entry as the input wrote it, the prefix not cut.
    EXPECT_EQ(found[FindingKind::FileUris].FirstLine, 3u);
    EXPECT_EQ(found[FindingKind::FileUris].FirstEntry, "file:///m/b.mp3");
    EXPECT_EQ(found[FindingKind::UnprefixedEntries].FirstEntry, "A/one.mp3two.mp3");
    EXPECT_EQ(found[FindingKind::SeparatorFirst].FirstEntry, "/m/Music/a.mp3");
    EXPECT_EQ(found[FindingKind::BlankEntries].FirstEntry, " \t");
    EXPECT_EQ(found[FindingKind::DuplicateEntries].FirstEntry, "/m/Music/a.mp3");
    EXPECT_EQ(found[FindingKind::RelativeElsewhere].FirstEntry, "A/one.mp3two.mp3");
    // The stray CR's finding keeps an empty first entry.
    EXPECT_EQ(found[FindingKind::StrayCarriageReturns].FirstEntry, "");
    // As a player reads them: in UTF-8, URLs told apart.
    EXPECT_EQ(observer.entries.back(), "Bj\xC3\xB6rk.mp3");
    EXPECT_EQ(observer.urls, (std::vector<bool>{false, true, true, false, false, false, false}));

    // Made relative by the prefix, an entry names its file from where the prefix led.
    WriteFile(folder / "music.m3u", "/m/Music/a.mp3\n");
    RecordingObserver stripped;
    const RunResult strippedResult =
        ConversionRun({folder / "music.m3u", folder / "out/music.wpl", "/m/"}, stripped);
    EXPECT_EQ(strippedResult.Findings[FindingKind::RelativeElsewhere].Count, 0u);

    // Without a prefix, absolute entries stay absolute; a blank one repeated is blank alone.
    WriteFile(folder / "whole.m3u",
              " \t\nhttp://radio/x\n/m/a.mp3\nrel.mp3\nC:\\x.mp3\n \t\nfile:///m/b.mp3\n");
    RecordingObserver whole;
    const RunResult wholeResult =
        ConversionRun({folder / "whole.m3u", folder / "whole.wpl", ""}, whole);
    const Finding& absolute = wholeResult.Findings[FindingKind::AbsoluteEntries];
    EXPECT_EQ(absolute.Count, 2u);
    EXPECT_EQ(absolute.FirstLine, 3u);
    EXPECT_EQ(absolute.FirstEntry, "/m/a.mp3");
    EXPECT_EQ(wholeResult.Findings[FindingKind::BlankEntries].Count, 2u);
    EXPECT_EQ(wholeResult.Findings[FindingKind::DuplicateEntries].Count, 0u);

    // Fourteen bytes of UTF-16LE text with no byte order mark; the explicit length keeps the zero
    // bytes in the string.
    WriteFile(folder / "wide.m3u", std::string("#\0E\0X\0T\0M\0\n\0a\0", 14));
    RecordingObserver wide;
    const RunResult wideResult =
        ConversionRun({folder / "wide.m3u", folder / "wide.wpl", ""}, wide);
    EXPECT_EQ(wideResult.Findings[FindingKind::LooksLikeUtf16].Count, 1u);
}

// A long first entry is kept to its start, cut before the character that would pass the bound.
TEST(ConversionRunTest, FirstEntryIsCutAtACharacter) {
    TempFolder folder;
    // "/x/" plus kFirstEntryKept - 4 letters is kFirstEntryKept - 1 bytes. The 3-byte "€" that
    // follows would pass the bound, so the kept entry stops before it instead of splitting the
    // character.
    const std::string start = "/x/" + std::string(kFirstEntryKept - 4, 'a');
    WriteFile(folder / "in.m3u8", "/m/a.mp3\n" + start + "\xE2\x82\xAC.mp3\n");
    RecordingObserver observer;
    const RunResult result = ConversionRun({folder / "in.m3u8", folder / "x.wpl", "/m/"}, observer);
    const Finding& unprefixed = result.Findings[FindingKind::UnprefixedEntries];
    EXPECT_EQ(unprefixed.FirstLine, 2u);
    EXPECT_EQ(unprefixed.FirstEntry, start);

    // An ISO-8859-1 entry, whose bytes past 0x7F are characters each: cut a few bytes short.
    const std::string degrees(200, '\xB0');
    WriteFile(folder / "latin.m3u", degrees + "\n");
    RecordingObserver latin;
    const RunResult latinResult =
        ConversionRun({folder / "latin.m3u", folder / "latin.wpl", "/m/"}, latin);
    EXPECT_EQ(latinResult.Findings[FindingKind::UnprefixedEntries].FirstEntry,
              degrees.substr(0, kFirstEntryKept - 3));
}

// With Rebase, each relative entry is rewritten to name the same file from the document's folder.
// "../M/a.mp3" from "lists/" and from "out/" names the same file, so it stays. "B/b.mp3" becomes
// "../lists/B/b.mp3". The absolute path and the URL are left alone.
TEST(ConversionRunTest, RebaseNamesTheSameFilesFromTheDocumentsFolder) {
    TempFolder folder;
    ASSERT_EQ(::mkdir((folder / "lists").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder / "out").c_str(), 0755), 0);
    WriteFile(folder / "lists/in.m3u", "../M/a.mp3\nB/b.mp3\n/abs/c.mp3\nhttp://h/d\n");
    RecordingObserver observer;
    RunParameters run{
        .InputPath = folder / "lists/in.m3u", .OutputPath = folder / "out/x.wpl", .Rebase = true};
    const RunResult result = ConversionRun(run, observer);
    EXPECT_EQ(
        ReadFile(folder / "out/x.wpl"),
        ExpectedDocument("x", {"../M/a.mp3", "../lists/B/b.mp3", "/abs/c.mp3", "http://h/d"}));
    EXPECT_EQ(result.Findings[FindingKind::RelativeElsewhere].Count, 0u);
}

TEST(ConversionRunTest, FindingsOfQuietAndOfClassicMacFiles) {
    TempFolder folder;
    // A 4-byte block, so in "a\nb\n\x1a" the mark is the first byte of the second block.
    const FileAccess access{&SystemFileCalls(), 4, true};  // the mark at a block's edge
    for (const auto& [input, line, after, tracks] :
         std::vector<std::tuple<std::string, std::uint64_t, std::uint64_t, std::size_t>>{
             {"a\nb\n", 0, 0, 2},
             {"a\nb\n\x1a", 0, 0, 2},  // a DOS end of file: nothing after it
             {"a\nb\n\x1a\x1a", 3, 1, 2},
             {"a\rb\rc\r", 0, 0, 3},
             // UTF-16: the bytes after the mark are the file's, not the decoded text's.
             {std::string("\xFF\xFE"
                          "a\0\r\0\n\0\x1a\0"
                          "b\0",
                          12),
              2, 2, 1},
         }) {
        WriteFile(folder / "in.m3u", input);
        RecordingObserver observer;
        const RunResult result =
            ConversionRun({folder / "in.m3u", folder / "x.wpl", "", false}, observer, access);
        EXPECT_EQ(result.Findings[FindingKind::UnprefixedEntries].Count,
                  0u);  // no prefix given
        EXPECT_EQ(result.Findings[FindingKind::EndOfText].FirstLine, line)
            << ::testing::PrintToString(input);
        EXPECT_EQ(result.Findings[FindingKind::EndOfText].Count, after)
            << ::testing::PrintToString(input);
        // A classic Mac file's CRs end its lines: none is stray.
        EXPECT_EQ(result.Findings[FindingKind::StrayCarriageReturns].Count, 0u);
        EXPECT_EQ(observer.counts.size(), tracks) << ::testing::PrintToString(input);
    }
}

// A classic Mac file's lines, an empty one among them, each into the document and the copy,
// whose lines end with CR LF as all lines written do.
TEST(ConversionRunTest, ClassicMacFileGivesItsLinesAndACopyInCrLf) {
    TempFolder folder;
    // CR-only line ends, with an empty third line between the two entries.
    WriteFile(folder / "in.m3u8", "#EXTM3U\r/m/a & b.mp3\r\r/m/caf\xC3\xA9.mp3\r");
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "/m/", true}, observer);
    EXPECT_TRUE(result.Failures.empty());
    EXPECT_EQ(ReadFile(folder / "x.wpl"),
              ExpectedDocument("x", {"a &amp; b.mp3", "caf\xC3\xA9.mp3"}));
    // Every line of the side copy ends in CR LF, including the empty one, which is kept in the
    // copy but makes no entry in the document.
    EXPECT_EQ(ReadFile(folder / "x.m3u"), "#EXTM3U\r\na & b.mp3\r\n\r\ncaf\xE9.mp3\r\n");
    EXPECT_EQ(result.Findings[FindingKind::StrayCarriageReturns].Count, 0u);
}

TEST(ConversionRunTest, LongLinesComeOutWhole) {
    TempFolder folder;
    // A 103001-byte line, far past any block size, with one '&' inside it.
    std::string longLine = std::string(100000, 'x') + "&" + std::string(3000, 'y');
    WriteFile(folder / "in.m3u", longLine + "\r\n");
    RecordingObserver observer;
    ConversionRun({folder / "in.m3u", folder / "x.wpl", "", false}, observer);
    // The whole line must come out as one entry, with the '&' escaped, not split at a block edge.
    std::string entry = std::string(100000, 'x') + "&amp;" + std::string(3000, 'y');
    EXPECT_EQ(ReadFile(folder / "x.wpl"), ExpectedDocument("x", {entry}));
}

TEST(ConversionRunTest, BlockSizeDoesNotChangeTheResult) {
    TempFolder folder;
    std::string input;
    // Every fifth line (i % 5 == 0) is a comment and the rest start with "/m/". Lengths run from 0
    // to 36 letters, and lines end alternately in LF and CR LF, so line breaks fall at many block
    // offsets.
    for (int i = 0; i < 300; ++i)
        input +=
            (i % 5 ? "/m/" : "#") + std::string(i % 37, 'a' + i % 26) + (i % 2 ? "\r\n" : "\n");
    WriteFile(folder / "in.m3u8", input);
    RecordingObserver small, large;
    // The same input read 128 bytes at a time and 64 KiB at a time must give the same outputs and
    // the same counts.
    ConversionRun({folder / "in.m3u8", folder / "a.wpl", "/m/", true}, small,
                  {&SystemFileCalls(), 128});
    ConversionRun({folder / "in.m3u8", folder / "b.wpl", "/m/", true}, large,
                  {&SystemFileCalls(), 64 * 1024});
    std::string a = ReadFile(folder / "a.wpl"), b = ReadFile(folder / "b.wpl");
    // The two documents differ only by their titles, "a" and "b", taken from the file names, so
    // the 9 characters "<title>a<" are rewritten before the comparison.
    a.replace(a.find("<title>a<"), 9, "<title>b<");
    EXPECT_EQ(a, b);
    EXPECT_EQ(ReadFile(folder / "a.m3u"), ReadFile(folder / "b.m3u"));
    EXPECT_EQ(small.counts, large.counts);
}

}  // namespace
}  // namespace tamvero
