/*
 * Runs the tamvero-convert program as a child process against files in a temporary folder and
 * checks its exit code, what it says on standard output and standard error, and the bytes it
 * leaves on disk. Several tests are tables: a row struct, a PrintTo that names the row, and a
 * parameterized fixture instantiated over the rows, with "@" in an argument replaced by the
 * folder's path before the run. The expected exit codes are 0 for done, 1 for a file that failed,
 * 2 for a usage error or a refused batch, and 3 for tracks not found under --check. Some tests
 * change the working folder or a folder's mode, or run the program as nobody, and set back what
 * they changed before they end.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "convert/formats/playlist_format.h"
#include "run_program.h"
#include "temp_folder.h"
#include "wpl_document.h"

namespace tamvero {
namespace {

using test::ExpectedDocument;
using test::FileExists;
using test::ReadFile;
using test::RunProgram;
using test::TempFolder;
using test::WriteFile;

// The converter under test, its path given by the build.
const std::string kProgram = TAMVERO_CONVERT_PATH;

// A default run writes a WPL document and an ISO-8859-1 .m3u copy beside the input; -p /m/ strips
// that prefix, so "/m/a.mp3" is written as "a.mp3", and the copy's lines end in CRLF.
TEST(ConvertCommandTest, ConvertsBesideTheInputAndPrintsWhatItDoes) {
    TempFolder folder;
    WriteFile(folder / "Mix.m3u8", "#EXTM3U\r\n/m/a.mp3\r\n/m/b.mp3\r\n");
    auto result = RunProgram(kProgram, {"-p", "/m/", folder / "Mix.m3u8"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(folder / "Mix.wpl"), ExpectedDocument("Mix", {"a.mp3", "b.mp3"}));
    EXPECT_EQ(ReadFile(folder / "Mix.m3u"), "#EXTM3U\r\na.mp3\r\nb.mp3\r\n");
    // Standard output lists the file read, each file written in that order, then the number of
    // tracks.
    EXPECT_EQ(result.out, "Reading: " + (folder / "Mix.m3u8") +
                              "\nWriting: " + (folder / "Mix.wpl") +
                              "\nWriting: " + (folder / "Mix.m3u") + "\nTracks converted: 2\n");
    EXPECT_EQ(result.err, "");
}

// A naming row: an input file, the options, and where the output must appear, or that the name is
// refused.
struct NamingCase {
    const char* name;
    std::string input;                 // inside the folder
    std::vector<std::string> options;  // "@" stands for the folder
    std::string output;                // expected, inside the folder; empty: a name error
};

// Lets GoogleTest show a failing row by its name alone.
void PrintTo(const NamingCase& row, std::ostream* out) { *out << row.name; }

struct ConvertCommandNamingTest : ::testing::TestWithParam<NamingCase> {};

TEST_P(ConvertCommandNamingTest, NamesTheOutputAsTheWindowWould) {
    // Every row shares out/ for -d and -o, and a folder named list.m3u8 so that an input inside it
    // has the extension only in its folder's name.
    TempFolder folder;
    ::mkdir((folder / "out").c_str(), 0755);
    ::mkdir((folder / "list.m3u8").c_str(), 0755);
    WriteFile(folder / GetParam().input, "a\n");
    std::vector<std::string> arguments;
    for (const auto& option : GetParam().options)
        arguments.push_back(option[0] == '@' ? folder.Path() + option.substr(1) : option);
    // "--" ends the options, so the LeadingDash input "-x.m3u" is taken as a name.
    arguments.push_back("--");
    arguments.push_back(folder / GetParam().input);
    auto result = RunProgram(kProgram, arguments);
    // An empty expected output marks a name that is refused: exit 2, a message, and nothing on
    // standard output.
    if (GetParam().output.empty()) {
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err, "");
        EXPECT_EQ(result.out, "");
    } else {
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(FileExists(folder / GetParam().output)) << result.out;
    }
}

// Rows: a repeated extension goes as a whole, so a.m3u.m3u gives a.wpl; capitals in the input's
// extension are read; an -o of x or x.wpl.wpl is refused, as is an unknown extension or one found
// only in a folder's name.
INSTANTIATE_TEST_SUITE_P(
    Cli, ConvertCommandNamingTest,
    ::testing::Values(NamingCase{"M3u", "a.m3u", {}, "a.wpl"},
                      NamingCase{"M3uTwice", "a.m3u.m3u", {}, "a.wpl"},
                      NamingCase{"M3u8ToFolder", "b.m3u8", {"-d", "@/out"}, "out/b.wpl"},
                      NamingCase{"FolderWithSlash", "b.m3u", {"-d", "@/out/"}, "out/b.wpl"},
                      NamingCase{"ExplicitOutput", "c.m3u", {"-o", "@/out/x.wpl"}, "out/x.wpl"},
                      NamingCase{
                          "ExplicitOutputInCapitals", "c.m3u", {"-o", "@/out/X.WPL"}, "out/X.WPL"},
                      NamingCase{"LeadingDash", "-x.m3u", {}, "-x.wpl"},
                      NamingCase{"CapitalExtension", "a.M3U", {}, "a.wpl"},
                      NamingCase{"CapitalM3u8", "Mix.M3U8", {}, "Mix.wpl"},
                      NamingCase{"CapitalExtensionUnknown", "a.TXT", {}, ""},
                      NamingCase{"OutputWithoutExtension", "a.m3u", {"-o", "@/out/x"}, ""},
                      NamingCase{"OutputWithTwoWpl", "a.m3u", {"-o", "@/out/x.wpl.wpl"}, ""},
                      NamingCase{"ExtensionOnlyInFolder", "list.m3u8/plain", {}, ""},
                      NamingCase{"ExtensionOnlyInFolderNotInName", "list.m3u8/plain.txt", {}, ""}),
    test::CaseName());

// An output named in capitals, as Windows names them: its title without the extension, and
// the copy beside it with its own extension in lower case.
TEST(ConvertCommandTest, OutputNamedInCapitalsGetsItsTitleAndACopy) {
    TempFolder folder;
    WriteFile(folder / "mix.m3u8", "/m/a.mp3\n");
    auto result = RunProgram(kProgram, {"-q", "-o", folder / "MIX.WPL", folder / "mix.m3u8"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // ExpectedDocument builds the WPL text for a title and its entries; no -p is given, so the
    // entry keeps its absolute path.
    EXPECT_EQ(ReadFile(folder / "MIX.WPL"), ExpectedDocument("MIX", {"/m/a.mp3"}));
    EXPECT_EQ(ReadFile(folder / "MIX.m3u"), "/m/a.mp3\r\n");
}

// Every input is looked up before any output is written: a missing second input keeps the first
// from being converted.
TEST(ConvertCommandTest, RefusesAMissingInputBeforeWritingAnything) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    auto result = RunProgram(kProgram, {folder / "a.m3u", folder / "missing.m3u"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(FileExists(folder / "a.wpl"));
}

// -o names one file, so with two inputs it is a usage error and nothing is made.
TEST(ConvertCommandTest, OutputOptionTakesOneInput) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    WriteFile(folder / "b.m3u", "b\n");
    auto result =
        RunProgram(kProgram, {"-o", folder / "x.wpl", folder / "a.m3u", folder / "b.m3u"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(FileExists(folder / "x.wpl"));
}

// A folder that is not there under -o fails that file with exit 1, naming the path and the
// system's reason.
TEST(ConvertCommandTest, FailedFileGivesExitOneAndTheReason) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    auto result = RunProgram(kProgram, {"-o", folder / "none/x.wpl", folder / "a.m3u"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(folder / "none/x.wpl"), std::string::npos);
    EXPECT_NE(result.err.find("No such file or directory"), std::string::npos);
}

TEST(ConvertCommandTest, OutputOnAReadOnlyFileSystemIsReported) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    // Not even root may create a file in /proc.
    auto result = RunProgram(kProgram, {"-o", "/proc/tamvero-test.wpl", folder / "a.m3u"});
    // Exit 1: the file could not be made.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("/proc/tamvero-test.wpl: cannot create: "), std::string::npos)
        << result.err;
}

// A batch that must be refused, and the text its message must hold.
struct BatchCase {
    const char* name;
    std::vector<std::string> arguments;  // "@" begins a path inside the folder
    std::string named;                   // expected in the message
};

void PrintTo(const BatchCase& batch, std::ostream* out) { *out << batch.name; }

// SideCopyOverAnInput: Mix.m3u8's copy is Mix.m3u, which is also an input. TwoInputsOneDocument:
// -d out sends both Mix.m3u inputs to out/Mix.wpl. The link case: link.m3u leads to real.m3u.wpl,
// the very name -o gives. SameInputTwice names one document twice.
const BatchCase kSelfOverwritingBatches[] = {
    {"SideCopyOverAnInput",
     {"@/Mix.m3u", "@/Mix.m3u8"},
     "Mix.m3u', the ISO-8859-1 copy of '@/Mix.m3u8', would be written over an input"},
    {"TwoInputsOneDocument",
     {"-d", "@/out", "@/Mix.m3u", "@/sub/Mix.m3u"},
     "out/Mix.wpl' would be written twice, as the WPL playlist of '@/Mix.m3u' and as the WPL "
     "playlist of '@/sub/Mix.m3u'"},
    {"OutputThatIsTheInputThroughALink",
     {"-o", "@/real.m3u.wpl", "@/link.m3u"},
     "real.m3u.wpl', the WPL playlist of '@/link.m3u', would be written over an input of this "
     "batch (as '@/link.m3u')"},
    {"SameInputTwice", {"@/Mix.m3u8", "@/Mix.m3u8"}, "Mix.wpl' would be written twice"},
};

struct SelfOverwritingBatchTest : ::testing::TestWithParam<BatchCase> {};

TEST_P(SelfOverwritingBatchTest, IsRefusedWithNothingWritten) {
    TempFolder folder;
    // Every row shares one folder layout, made before the run, so any row can name any of these
    // files.
    ASSERT_EQ(::mkdir((folder / "sub").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder / "out").c_str(), 0755), 0);
    WriteFile(folder / "Mix.m3u", "user's own\n");
    WriteFile(folder / "Mix.m3u8", "a\n");
    WriteFile(folder / "sub/Mix.m3u", "b\n");
    WriteFile(folder / "real.m3u.wpl", "keep\n");
    ASSERT_EQ(::symlink("real.m3u.wpl", (folder / "link.m3u").c_str()), 0);
    // A listing taken before the run; it must be the same afterwards, so no temporary or partial
    // file may be left.
    const std::vector<std::string> before = test::FolderEntries(folder.Path());
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(argument[0] == '@' ? folder.Path() + argument.substr(1) : argument);
    auto result = RunProgram(kProgram, arguments);
    EXPECT_EQ(result.exitCode, 2);
    std::string named = GetParam().named;
    // "@" in the expected message also stands for the folder, replaced wherever it appears.
    for (std::size_t at; (at = named.find('@')) != std::string::npos;)
        named.replace(at, 1, folder.Path());
    EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("nothing was written"), std::string::npos) << result.err;
    EXPECT_EQ(test::FolderEntries(folder.Path()), before);
    EXPECT_TRUE(test::FolderEntries(folder / "out").empty());
    EXPECT_EQ(ReadFile(folder / "Mix.m3u"), "user's own\n");
    EXPECT_EQ(ReadFile(folder / "real.m3u.wpl"), "keep\n");
}

INSTANTIATE_TEST_SUITE_P(ConvertCommand, SelfOverwritingBatchTest,
                         ::testing::ValuesIn(kSelfOverwritingBatches), test::CaseName());

// An exclusive flock on the input stands for another program writing it; the converter must report
// it, leave keep.wpl as it was and write no temporary file.
TEST(ConvertCommandTest, LockedInputLeavesTheDocumentAndSaysSo) {
    TempFolder folder;
    WriteFile(folder / "in.m3u", "a\n");
    WriteFile(folder / "keep.wpl", "keep\n");
    int fd = ::open((folder / "in.m3u").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // another program writes it
    auto result = RunProgram(kProgram, {"-o", folder / "keep.wpl", folder / "in.m3u"});
    ::close(fd);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(ReadFile(folder / "keep.wpl"), "keep\n");
    EXPECT_NE(result.err.find("being written by another program"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("keep.wpl was not written; the existing file was left unchanged"),
              std::string::npos)
        << result.err;
    // No track count is printed for a conversion that did not happen.
    EXPECT_EQ(result.out.find("Tracks converted"), std::string::npos) << result.out;
    // Only the two files remain: nothing was written beside them.
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"in.m3u", "keep.wpl"}));
}

// "file/in.m3u" passes through a regular file, so the lookup fails with "Not a directory",
// reported as a usage error.
TEST(ConvertCommandTest, InputThatCannotBeLookedUpGivesTheSystemsReason) {
    TempFolder folder;
    WriteFile(folder / "file", "");
    auto result = RunProgram(kProgram, {folder / "file/in.m3u"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Not a directory"), std::string::npos) << result.err;
}

TEST(ConvertCommandTest, ControlCharactersInNamesArePrintedEscaped) {
    TempFolder folder;
    // The name holds an escape sequence, a C0 control byte, a C1 control encoded in UTF-8, a byte
    // that is not UTF-8, and a valid two-byte character; the first four must be printed as \xHH in
    // capitals, the last as it is.
    const std::string name = "a\x1b[31m\x01\xC2\x9B\xff\xC3\xA9.m3u";
    WriteFile(folder / name, "x\n");
    auto result = RunProgram(kProgram, {folder / name});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("a\\x1B[31m\\x01\\xC2\\x9B\\xFF\xC3\xA9.m3u"), std::string::npos)
        << result.out;
    // No raw escape byte reaches the terminal.
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

// Standard output is a pipe whose reading end is closed, so the first write fails with EPIPE.
TEST(ConvertCommandTest, ClosedStandardOutputFinishesTheConversionAndStopsTheBatch) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    WriteFile(folder / "b.m3u", "b\n");
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[0]);  // nobody reads: writes fail with EPIPE
    pid_t pid = test::StartProgram(kProgram, {folder / "a.m3u", folder / "b.m3u"}, pipeEnds[1],
                                   folder / "err");
    ::close(pipeEnds[1]);
    // Exit 1: a.wpl, under way when the write failed, is finished in full, but b is never begun.
    EXPECT_EQ(test::WaitForProgram(pid), 1);
    EXPECT_EQ(ReadFile(folder / "a.wpl"), ExpectedDocument("a", {"a"}));
    EXPECT_FALSE(FileExists(folder / "b.wpl"));
    EXPECT_NE(ReadFile(folder / "err").find("standard output: Broken pipe"), std::string::npos);
}

TEST(ConvertCommandTest, ConvertsSeveralInputs) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    WriteFile(folder / "b.m3u", "b\nc\n");
    // folder / "" ends in a separator, so -d is given a folder name with its final slash.
    auto result = RunProgram(kProgram, {"-d", folder / "", folder / "a.m3u", folder / "b.m3u"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(folder / "b.wpl"), ExpectedDocument("b", {"b", "c"}));
    // A track count is printed for each input; a has one track.
    EXPECT_NE(result.out.find("Tracks converted: 1\n"), std::string::npos);
}

TEST(ConvertCommandTest, WarnsOfWhatThePlayerWillNotFindAndQuietKeepsOnlyThat) {
    TempFolder folder;
    // The third line lacks the /m/ prefix; the fourth holds a character that ISO-8859-1 cannot
    // hold, so the copy gets "?" there. The warnings cite the input's line numbers.
    WriteFile(folder / "Mix.m3u8", "#EXTM3U\n/m/a.mp3\n/old/b.mp3\n/m/\xE2\x82\xAC.mp3\n");
    for (bool quiet : {false, true}) {
        // -f lets the second run replace the first run's outputs without a question.
        std::vector<std::string> arguments{"-f", "-p", "/m/", folder / "Mix.m3u8"};
        if (quiet) arguments.insert(arguments.begin(), "-q");
        auto result = RunProgram(kProgram, arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::string input = folder / "Mix.m3u8";
        EXPECT_EQ(result.err,
                  "tamvero-convert: warning: " + input +
                      ": 1 entry does not begin with the prefix and keeps its path (first on "
                      "line 3)\n"
                      "tamvero-convert: warning: " +
                      input +
                      ": 1 line of the ISO-8859-1 copy lost characters it cannot hold, written "
                      "as \"?\" (first on line 4)\n");
        // -q empties standard output but keeps the warnings, so both runs must say the same on
        // standard error.
        EXPECT_EQ(result.out.empty(), quiet) << result.out;
    }
}

// A blank entry names no path: it is told as blank, not also as one that keeps its path or
// repeats another. Absolute entries without a prefix are no warning: the window alone says so.
TEST(ConvertCommandTest, BlankEntriesAreToldAsBlankAlone) {
    TempFolder folder;
    // The first and third lines are only a space each; the real entry sits between them.
    WriteFile(folder / "Mix.m3u", " \n/m/a.mp3\n \n");
    const std::string input = folder / "Mix.m3u";
    for (const std::vector<std::string>& prefix :
         {std::vector<std::string>{"-p", "/x/"}, std::vector<std::string>{}}) {
        std::vector<std::string> arguments = prefix;
        arguments.insert(arguments.end(), {"-f", "-q", input});
        auto result = RunProgram(kProgram, arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::string expected = "tamvero-convert: warning: " + input +
                               ": 2 entries are only spaces or tabs (first on line 1)\n";
        // With -p /x/ the real entry /m/a.mp3 also keeps its path, and that warning comes first.
        if (!prefix.empty())
            expected = "tamvero-convert: warning: " + input +
                       ": 1 entry does not begin with the prefix and keeps its path (first on "
                       "line 2)\n" +
                       expected;
        EXPECT_EQ(result.err, expected);
    }
}

// What the prefix leaves of an entry is told: a separator first, whatever the prefix ends
// with, and nothing at all, which is written as the prefix's folder, never as an empty entry.
TEST(ConvertCommandTest, WhatThePrefixLeavesIsTold) {
    TempFolder folder;
    // After /m/ is removed: "a.mp3" as usual, "/e.mp3" from the doubled separator, and nothing at
    // all from the bare prefix.
    WriteFile(folder / "Mix.m3u", "/m/a.mp3\n/m//e.mp3\n/m/\n");
    const std::string input = folder / "Mix.m3u";
    // Without -r the empty remainder becomes "./" and "/e.mp3" stays absolute; with -r N/ the new
    // prefix is joined as given, making "N//e.mp3" and "N/".
    for (const auto& [newPrefix, written] : std::vector<std::pair<std::string, std::string>>{
             {"", "a.mp3\r\n/e.mp3\r\n./\r\n"}, {"N/", "N/a.mp3\r\nN//e.mp3\r\nN/\r\n"}}) {
        std::vector<std::string> arguments{"-q", "-f", "-p", "/m/", "--to", "m3u8", input};
        if (!newPrefix.empty()) arguments.insert(arguments.begin(), {"-r", newPrefix});
        auto result = RunProgram(kProgram, arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ReadFile(folder / "Mix.m3u8"), "#EXTM3U\r\n" + written);
        EXPECT_EQ(result.err,
                  "tamvero-convert: warning: " + input +
                      ": 1 entry still begins with a separator once the prefix is removed, which "
                      "makes it absolute: it held a doubled separator (first on line 2)\n"
                      "tamvero-convert: warning: " +
                      input +
                      ": 1 entry is the prefix alone and names its folder, not a track: written "
                      "as \".\" or \"./\", or as the new prefix (first on line 3)\n");
    }
}

TEST(ConvertCommandTest, CheckReportsTracksThatAreNotThere) {
    TempFolder folder;
    ASSERT_EQ(::mkdir((folder / "Music").c_str(), 0755), 0);
    WriteFile(folder / "Music/here.mp3", "");
    // One track that exists, one stream URL, and twelve tracks that are not there.
    std::string list = folder / "Music/here.mp3\nhttp://radio.example/live\n";
    for (int i = 0; i < 12; ++i) list += folder / ("Music/gone" + std::to_string(i) + ".mp3\n");
    WriteFile(folder / "Mix.m3u", list);
    // As the player reads the document: relative to the WPL's own folder, a "\\" written for
    // it as "/"; streams are not looked up.
    auto result = RunProgram(
        kProgram, {"--check", "-p", folder / "", "--separator", "\\", folder / "Mix.m3u"});
    // Exit 3: the output was written, but tracks are missing.
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_NE(result.err.find("Mix.wpl: 12 tracks were not found:\n"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("  " + (folder / "Music/gone0.mp3") + "\n"), std::string::npos);
    // gone0 to gone9 are the ten listed; gone10 and gone11 are left out and summed as "and 2
    // more".
    EXPECT_EQ(result.err.find("gone10.mp3"), std::string::npos);  // ten are named
    EXPECT_NE(result.err.find("  and 2 more\n"), std::string::npos);
    EXPECT_EQ(result.err.find("here.mp3"), std::string::npos);
    EXPECT_NE(result.err.find("Mix.wpl: 1 stream not checked\n"), std::string::npos) << result.err;
    // --separator "\\" writes the entry with a backslash in the document.
    EXPECT_NE(ReadFile(folder / "Mix.wpl").find("\"Music\\here.mp3\""), std::string::npos);

    WriteFile(folder / "All.m3u", "Music/here.mp3\n");
    // A relative entry is looked up from the document's folder, where Music/here.mp3 exists, so
    // nothing is missing and the exit is 0.
    EXPECT_EQ(RunProgram(kProgram, {"--check", folder / "All.m3u"}).exitCode, 0);
    // A failure wins over tracks not found.
    EXPECT_EQ(
        RunProgram(kProgram, {"--check", "-o", folder / "no/x.wpl", folder / "Mix.m3u"}).exitCode,
        1);
}

TEST(ConvertCommandTest, CheckLooksForTheNamesThePlayerReads) {
    TempFolder folder;
    // The Latin-1 entry of Found.m3u is written into the document in UTF-8 and matches this UTF-8
    // file; Lost.m3u's file is named in Latin-1 bytes, which the UTF-8 entry does not match, so it
    // is reported by its UTF-8 form.
    WriteFile(folder / "Bj\xC3\xB6rk.mp3", "");  // a UTF-8 name, as players read the document
    WriteFile(folder / "Sigur\xF3s.mp3", "");    // a Latin-1 name, which no player reads
    WriteFile(folder / "Found.m3u", "Bj\xF6rk.mp3\n");
    WriteFile(folder / "Lost.m3u", "Sigur\xF3s.mp3\n");
    EXPECT_EQ(RunProgram(kProgram, {"--check", folder / "Found.m3u"}).exitCode, 0);
    auto lost = RunProgram(kProgram, {"--check", folder / "Lost.m3u"});
    EXPECT_EQ(lost.exitCode, 3) << lost.err;
    EXPECT_NE(lost.err.find("Sigur\xC3\xB3s.mp3"), std::string::npos) << lost.err;
}

// Names an output may not hold as they are, each a file that exists, given as an XSPF's
// escapes, which hold them all.
const std::vector<std::string> kCheckedNames = {
    "a\x01"
    "b.mp3",
    "a\x02"
    "b.mp3",
    "\xE6\x97\xA5.mp3",
    "line\nbreak.mp3",
    "caf\xE9.mp3",
    "plain.mp3"};

// A row: the output's format, and the paths --check must report as not found in it.
struct CheckCase {
    const char* name;  // the output's format
    // What a player of the format, reading the output back, finds in the place of each
    // entry it does not find: "?" and U+FFFD where characters were lost, spaces for line
    // breaks, and the Latin-1 byte read as Windows-1252, a name in UTF-8.
    std::vector<std::string> missing;
};

void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

struct ConvertCommandCheckTest : ::testing::TestWithParam<CheckCase> {};

// Each name is made as an empty file and written into an XSPF percent-escaped: letters, digits and
// dots stay, every other byte becomes %HH, e.g. a line break becomes %0A.
TEST_P(ConvertCommandCheckTest, LooksForWhatTheOutputHolds) {
    const CheckCase& row = GetParam();
    TempFolder folder;
    std::string list = "<playlist><trackList>";
    for (const std::string& name : kCheckedNames) {
        WriteFile(folder / name, "");
        std::string escaped;
        for (const char c : name) {
            char hex[4];
            // hex holds "%", two digits and the terminator: four bytes.
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            escaped +=
                std::isalnum(static_cast<unsigned char>(c)) || c == '.' ? std::string(1, c) : hex;
        }
        list += "<track><location>" + escaped + "</location></track>";
    }
    WriteFile(folder / "in.xspf", list + "</trackList></playlist>");
    const std::string output = folder / (std::string("out.") + row.name);
    auto result =
        RunProgram(kProgram, {"-q", "--check", "--to", row.name, "-o", output, folder / "in.xspf"});
    // Exit 0 where every track is found, 3 where the row expects some missing.
    EXPECT_EQ(result.exitCode, row.missing.empty() ? 0 : 3) << result.err;
    if (row.missing.empty()) {
        EXPECT_EQ(result.err.find("not found"), std::string::npos) << result.err;
        return;
    }
    const std::string count = std::to_string(row.missing.size());
    // The header counts the missing tracks; e.g. three for the m3u row.
    EXPECT_NE(result.err.find(output + ": " + count + " tracks were not found:\n"),
              std::string::npos)
        << result.err;
    // Each missing name must appear as a full path indented by two spaces on a line of its own.
    for (const std::string& name : row.missing)
        EXPECT_NE(result.err.find("  " + (folder / name) + "\n"), std::string::npos) << name << "\n"
                                                                                     << result.err;
}

// In the wpl row both control-character names come back as the same name and are listed twice, one
// for each entry.
INSTANTIATE_TEST_SUITE_P(
    Formats, ConvertCommandCheckTest,
    ::testing::Values(CheckCase{"m3u", {"?.mp3", "line break.mp3", "caf\xC3\xA9.mp3"}},
                      CheckCase{"m3u8", {"line break.mp3", "caf\xC3\xA9.mp3"}},
                      CheckCase{"pls", {"line break.mp3", "caf\xC3\xA9.mp3"}},
                      CheckCase{"wpl",
                                {"a\xEF\xBF\xBD"
                                 "b.mp3",
                                 "a\xEF\xBF\xBD"
                                 "b.mp3",
                                 "caf\xC3\xA9.mp3"}},
                      // Locations are URIs: every name is the same escapes.
                      CheckCase{"xspf", {}}),
    test::CaseName());

// The ISO-8859-1 copy is checked as its player reads it: "?" where a character was lost, and a
// Latin-1 name read as the UTF-8 name it stands for.
TEST(ConvertCommandTest, CheckLooksUpTheCopysEntriesToo) {
    TempFolder folder;
    WriteFile(folder / "\xE6\x97\xA5.mp3", "");
    WriteFile(folder / "caf\xC3\xA9.mp3", "");
    WriteFile(folder / "Mix.m3u8", "\xE6\x97\xA5.mp3\ncaf\xC3\xA9.mp3\n");
    auto result = RunProgram(kProgram, {"-q", "--check", folder / "Mix.m3u8"});
    // Both names fit the UTF-8 document, so the WPL misses nothing; the copy loses the first
    // name's character to "?", and "?.mp3" is not there.
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_EQ(result.err.find("Mix.wpl: "), std::string::npos) << result.err;
    // Each missing path follows the program's name on a line of its own.
    EXPECT_NE(result.err.find("Mix.m3u: 1 track was not found:\ntamvero-convert:   " +
                              (folder / "?.mp3") + "\n"),
              std::string::npos)
        << result.err;
}

// A file: URI of this machine is a local file: looked up, not counted as a stream.
TEST(ConvertCommandTest, CheckLooksUpFileUris) {
    TempFolder folder;
    WriteFile(folder / "here x.mp3", "");
    WriteFile(folder / "Mix.m3u8", "file://" + (folder / "here%20x.mp3") + "\nfile://" +
                                       (folder / "gone%20x.mp3") + "\nhttp://radio.example/\n");
    auto result = RunProgram(kProgram, {"-q", "--check", folder / "Mix.m3u8"});
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_NE(result.err.find("Mix.wpl: 1 track was not found:\ntamvero-convert:   " +
                              (folder / "gone x.mp3")),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("Mix.wpl: 1 stream not checked\n"), std::string::npos) << result.err;
}

TEST(ConvertCommandTest, PathStyleOptionsAreChecked) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    EXPECT_EQ(RunProgram(kProgram, {"-r", "x:\\", folder / "a.m3u"}).exitCode, 2);  // needs -p
    // ":" is refused as a separator; no output is made by either run.
    EXPECT_EQ(RunProgram(kProgram, {"--separator", ":", folder / "a.m3u"}).exitCode, 2);
    EXPECT_FALSE(FileExists(folder / "a.wpl"));
}

// The output's own folder, named from the output, is "." (with its final "/" where it had one):
// an empty entry would name nothing and vanish when the list is read again.
TEST(ConvertCommandTest, RelativeEntryOfTheOutputsOwnFolderIsDot) {
    TempFolder folder;
    ::mkdir((folder / "out").c_str(), 0755);
    const std::string d = folder.Path();
    // The out folder named bare, with a final slash, through sub/.. and then a track in it; sub is
    // never made, yet that entry becomes ".".
    WriteFile(folder / "in.m3u8",
              d + "/out\n" + d + "/out/\n" + d + "/out/sub/..\n" + d + "/out/a.mp3\n");
    for (const auto& [to, written] : std::vector<std::pair<std::string, std::string>>{
             {"m3u8", "#EXTM3U\r\n.\r\n./\r\n.\r\na.mp3\r\n"},
             {"pls",
              "[playlist]\r\nFile1=.\r\nFile2=./\r\nFile3=.\r\nFile4=a.mp3\r\n"
              "NumberOfEntries=4\r\nVersion=2\r\n"}}) {
        const std::string output = folder / ("out/o." + to);
        auto result = RunProgram(
            kProgram, {"-q", "--relative", "--to", to, "-o", output, folder / "in.m3u8"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ReadFile(output), written);
    }
}

// A working folder past PATH_MAX is named all the same; one that is gone cannot be, and an
// option that takes names from it is refused with why, never given "/" in its place.
TEST(ConvertCommandTest, WorkingFolderIsNamedOrTheOptionsThatNeedItRefused) {
    TempFolder folder;
    WriteFile(folder / "in.m3u8", folder.Path() + "/a.mp3\n");
    const std::string started = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
    // 25 nested folders of 200 characters each make the working folder's full name over 5000
    // bytes, past PATH_MAX on Linux.
    const std::string name(200, 'd');
    std::string up;
    for (int depth = 0; depth < 25; ++depth, up += "../")
        ASSERT_TRUE(::mkdir(name.c_str(), 0755) == 0 && ::chdir(name.c_str()) == 0);
    ASSERT_EQ(::mkdir("lib", 0755), 0);
    const auto relative = RunProgram(
        kProgram, {"-q", "--relative", "--to", "m3u8", "-o", "o.m3u8", folder / "in.m3u8"});
    EXPECT_EQ(relative.exitCode, 0) << relative.err;
    // From the deep folder, --relative climbs back to the temporary folder: up holds one "../" for
    // each of the 25 levels.
    EXPECT_EQ(ReadFile("o.m3u8"), "#EXTM3U\r\n" + up + "a.mp3\r\n");
    // Named, but too long to be opened by that name: the library is refused, not /lib read.
    const auto relink = RunProgram(
        kProgram, {"-q", "--relink", "lib", "--to", "m3u8", "-o", "r.m3u8", folder / "in.m3u8"});
    EXPECT_EQ(relink.exitCode, 2) << relink.err;
    EXPECT_EQ(relink.err, "tamvero-convert: 'lib': cannot open: File name too long\n");
    ::unlink("o.m3u8");
    ::rmdir("lib");
    // Climbs back out, removing each level on the way.
    for (int depth = 0; depth < 25; ++depth)
        ASSERT_TRUE(::chdir("..") == 0 && ::rmdir(name.c_str()) == 0);

    // Enters a folder and then removes it, so the working folder no longer has a name.
    ASSERT_TRUE(::mkdir("gone", 0755) == 0 && ::chdir("gone") == 0 &&
                ::rmdir((folder / "gone").c_str()) == 0);
    for (const auto& [option, words] : std::vector<std::pair<std::string, std::string>>{
             {"--relative", "--relative with 'o.m3u8'"}, {"--relink", "--relink 'lib'"}}) {
        std::vector<std::string> arguments{"-q", option};
        if (option == "--relink") arguments.push_back("lib");
        arguments.insert(arguments.end(), {"--to", "m3u8", "-o", "o.m3u8", folder / "in.m3u8"});
        const auto gone = RunProgram(kProgram, arguments);
        EXPECT_EQ(gone.exitCode, 2) << gone.err;
        EXPECT_EQ(gone.err,
                  "tamvero-convert: the working folder cannot be named: No such file "
                  "or directory; " +
                      words + " takes its names from it\n");
    }
    // Sets the working folder back so later tests in the process are not affected.
    ASSERT_EQ(::chdir(started.c_str()), 0);
}

TEST(ConvertCommandTest, HelpAndVersion) {
    auto version = RunProgram(kProgram, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, TAMVERO_VERSION "\n");
    auto help = RunProgram(kProgram, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--prefix"), std::string::npos);
    // No input at all is a usage error, as is an unknown option.
    EXPECT_EQ(RunProgram(kProgram, {}).exitCode, 2);
    EXPECT_EQ(RunProgram(kProgram, {"--bogus", "a.m3u"}).exitCode, 2);
    // A standard output that cannot take them is a failure too.
    TempFolder folder;
    for (const char* option : {"--help", "--version"}) {
        // Every write to /dev/full fails with "No space left on device".
        int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        pid_t pid = test::StartProgram(kProgram, {option}, full, folder / "err");
        ::close(full);
        EXPECT_EQ(test::WaitForProgram(pid), 1) << option;
        EXPECT_NE(ReadFile(folder / "err").find("No space left on device"), std::string::npos);
    }
}

TEST(ConvertCommandTest, NameThatBeginsWithADashIsExplained) {
    // Without "--" a name beginning with "-" is read as an option; the message says how to pass
    // it.
    auto result = RunProgram(kProgram, {"-x.m3u"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("use -- before names that begin with -"), std::string::npos)
        << result.err;
}

TEST(ConvertCommandTest, CopyThatWasNotWrittenGetsNoWarningOfItsLines) {
    TempFolder folder;
    WriteFile(folder / "Mix.m3u8", "/m/\xE2\x82\xAC.mp3\n");
    // The € entry would lose its character in the copy, but as the copy cannot be made, no warning
    // of it is given.
    ASSERT_EQ(::mkdir((folder / "Mix.m3u").c_str(), 0755), 0);  // no file can go there
    auto result = RunProgram(kProgram, {folder / "Mix.m3u8"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Mix.m3u: cannot create"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("lost characters"), std::string::npos) << result.err;
    // The outputs are written together or not at all.
    EXPECT_NE(result.err.find("Mix.wpl was not written"), std::string::npos) << result.err;
    EXPECT_FALSE(FileExists(folder / "Mix.wpl"));
}

}  // namespace
}  // namespace tamvero

namespace tamvero {
namespace {

// The input's format comes from its .wpl extension, and the output's name from --to: Road.m3u8.
TEST(ConvertCommandFormatsTest, NamesTheOutputByTheFormatAndReadsByTheName) {
    TempFolder folder;
    WriteFile(folder / "Road.wpl", "<smil><body><seq><media src=\"a.mp3\"/></seq></body></smil>");
    auto toM3u8 = RunProgram(kProgram, {"-q", "--to", "m3u8", folder / "Road.wpl"});
    EXPECT_EQ(toM3u8.exitCode, 0) << toM3u8.err;
    EXPECT_EQ(ReadFile(folder / "Road.m3u8"), "#EXTM3U\r\na.mp3\r\n");
    // No copy beside anything but a WPL document.
    EXPECT_FALSE(FileExists(folder / "Road.m3u"));
    // "saved" has no extension, so --from names its format, here in capitals, and the output
    // becomes saved.xspf.
    WriteFile(folder / "saved", "[playlist]\nFile1=b.mp3\n");
    auto named = RunProgram(kProgram, {"-q", "--from", "PLS", "--to", "xspf", folder / "saved"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_NE(ReadFile(folder / "saved.xspf").find("<location>b.mp3</location>"),
              std::string::npos);
    // .txt names no known format: exit 2 and a hint about --from.
    WriteFile(folder / "a.txt", "a.mp3\n");
    auto unknown = RunProgram(kProgram, {folder / "a.txt"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("--from names the format"), std::string::npos);
}

// The choices of --from and --to and the help's lists follow the format table, row by row.
TEST(ConvertCommandFormatsTest, EveryFormatIsOfferedAsTheFormatTableSays) {
    const std::string help = RunProgram(kProgram, {"--help"}).out;
    // Everything from "Formats: " on; its first line lists the written formats before ";" and the
    // read-only ones after it.
    const std::string formats = help.substr(help.find("Formats: "));
    // Its first line, words between blanks: "Formats: m3u m3u8 ... are read."
    std::string firstLine = formats.substr(0, formats.find('\n'));
    // Commas become blanks, so each name has a blank on both sides for the searches below.
    std::replace(firstLine.begin(), firstLine.end(), ',', ' ');
    const std::string written = firstLine.substr(0, firstLine.find(';'));
    const std::string readOnly = firstLine.substr(firstLine.find(';'));
    // For every row of AllFormats: --from accepts it; --to accepts it only if it has a writer; it
    // appears in the proper half of the first line and as ".name," elsewhere in the text. The
    // input "nothere" only has to get past the choice of format.
    for (const FormatFacts& facts : AllFormats()) {
        const std::string name(facts.Extension);
        const bool writes = facts.MakeWriter != nullptr;
        const auto from = RunProgram(kProgram, {"--from", name, "nothere"});
        EXPECT_EQ(from.err.find("not in {"), std::string::npos) << name << ": " << from.err;
        const auto to = RunProgram(kProgram, {"--to", name, "nothere.m3u"});
        EXPECT_EQ(to.err.find("not in {") != std::string::npos, !writes) << name << ": " << to.err;
        EXPECT_NE((writes ? written : readOnly).find(" " + name + " "), std::string::npos)
            << firstLine;
        EXPECT_NE(formats.find("." + name + ","), std::string::npos) << name;
    }
}

TEST(ConvertCommandFormatsTest, WindowsMediaNamesAreAsxAndTheOutputTakesItsOwnExtension) {
    TempFolder folder;
    // .wax, .wvx and .wmx are all read as ASX; the output takes the input's name with .m3u8, and
    // the tags' mixed case still reads.
    for (const std::string name : {"a.wax", "b.wvx", "c.wmx"}) {
        WriteFile(folder / name, "<ASX><Entry><Ref href=\"x.wma\"/></entry></ASX>");
        const auto result = RunProgram(kProgram, {"-f", "--to", "m3u8", folder / name});
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err;
        EXPECT_EQ(ReadFile(folder / (name.substr(0, 1) + ".m3u8")), "#EXTM3U\r\nx.wma\r\n");
    }
}

TEST(ConvertCommandFormatsTest, AnOutputNamedAsItsInputIsRefused) {
    TempFolder folder;
    const std::string pls = "[playlist]\nFile1=b.mp3\n";
    WriteFile(folder / "a.pls", pls);
    // --to pls of a.pls names the output a.pls itself: refused even with -f, and the input keeps
    // its bytes.
    auto result = RunProgram(kProgram, {"-f", "--to", "pls", folder / "a.pls"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("would be written over an input"), std::string::npos);
    EXPECT_EQ(ReadFile(folder / "a.pls"), pls);
}

TEST(ConvertCommandFormatsTest, ADocumentThatIsNotWellFormedSaysWhereAndWritesNothing) {
    TempFolder folder;
    WriteFile(folder / "x.wpl", "<smil><body>\n<seq><media src=\"a\">\n</seq></body></smil>\n");
    WriteFile(folder / "x.m3u8", "kept");
    auto result = RunProgram(kProgram, {"-f", "--to", "m3u8", folder / "x.wpl"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
              "tamvero-convert: " + (folder / "x.wpl") + ": line 3, column 3: mismatched tag");
    EXPECT_EQ(ReadFile(folder / "x.m3u8"), "kept");
}

// A fault named by a code in the core is said in the converter's English, with its line and,
// where it has one, its column.
TEST(ConvertCommandFormatsTest, DocumentFaultsAreSaidWhereTheyAre) {
    TempFolder folder;
    const struct {
        const char* name;
        const char* document;
        const char* said;
    } rows[] = {
        {"x.pls", "\nFile1=a\n", ": line 2: not a PLS playlist: it does not begin with [playlist]"},
        {"x.xspf", "<playlist>\n<trackList>\n<track>",
         ": line 3, column 8: the document ends before it is closed: <track> is still open"},
        {"x.asx", "<smil/>",
         ": line 1, column 1: not an ASX playlist: its root element is <smil>, "
         "not <asx>"},
        {"x.wvx", "\x30\x26\xB2\x75\x8E\x66\xCF\x11",
         ": line 1: not an ASX playlist: it is neither XML nor a [Reference] list"},
        {"x.m3u", "#EXTM3U\n#EXTINF:10,\nseg1.ts\n#EXT-X-TARGETDURATION:10\n",
         ": line 4: an HLS stream playlist, not a list of tracks"},
    };
    // Each document is converted with -f to m3u8; the first line of standard error must name the
    // file, where the fault is, and the fault.
    for (const auto& row : rows) {
        WriteFile(folder / row.name, row.document);
        auto result = RunProgram(kProgram, {"-f", "--to", "m3u8", folder / row.name});
        EXPECT_EQ(result.exitCode, 1) << row.name;
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
                  "tamvero-convert: " + (folder / row.name) + row.said);
    }
}

// An HLS playlist into the default WPL: refused, the existing document kept and no side copy
// made.
TEST(ConvertCommandFormatsTest, AnHlsPlaylistWritesNothing) {
    TempFolder folder;
    // The second line is an HLS stream tag, so the input is no list of tracks.
    WriteFile(folder / "live.m3u8", "#EXTM3U\r\n#EXT-X-STREAM-INF:BANDWIDTH=1\r\nlow.m3u8\r\n");
    WriteFile(folder / "live.wpl", "kept");
    auto result = RunProgram(kProgram, {"-f", folder / "live.m3u8"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(": line 2: an HLS stream playlist, not a list of tracks\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(ReadFile(folder / "live.wpl"), "kept");
    // Neither a temporary file nor a side copy remains.
    EXPECT_EQ(test::FolderEntries(folder.Path()),
              (std::vector<std::string>{"live.m3u8", "live.wpl"}));
}

// What a run leaves and says when it must write nothing or may write only part: every file
// that was there keeps its bytes, and what is said is true of what was written.
struct OutcomeCase {
    // An outcome row: the arguments, the exit code, the new files expected inside the folder, and
    // what standard error must and must not say.
    const char* name;
    std::vector<std::string> arguments;  // "@" begins a path inside the folder
    int exitCode;
    std::vector<std::string> written;  // new files, inside the folder
    std::vector<std::string> said;     // each on standard error
    std::vector<std::string> unsaid;   // none on standard error
};

void PrintTo(const OutcomeCase& row, std::ostream* out) { *out << row.name; }

// Every file and folder under `folder`, by its path inside it, links not followed.
std::vector<std::string> Tree(const std::string& folder) {
    // Each path drops the folder and its separator; sorting makes two listings equal only when
    // they hold the same entries.
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        paths.push_back(entry.path().string().substr(folder.size() + 1));
    std::sort(paths.begin(), paths.end());
    return paths;
}

struct ConvertCommandOutcomeTest : ::testing::TestWithParam<OutcomeCase> {};

TEST_P(ConvertCommandOutcomeTest, KeepsEveryFileAndSaysOnlyWhatIsTrue) {
    const OutcomeCase& row = GetParam();
    TempFolder folder;
    // Files every row must leave byte for byte.
    const std::map<std::string, std::string> kept = {
        {"radio.pls", "[playlist]\nFile1=a.mp3\nNumberOfEntries=1\n"},
        {"Mix.m3u8", "/m/a.mp3\nb.mp3\n"},
        {"keep.m3u8", "#EXTM3U\r\nthe user's own\r\n"},
        {"keep.wpl", "the user's own WPL"},
        {"x/a.xspf",
         "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList><track>"
         "<location>a.mp3</location></track></trackList></playlist>"}};
    ASSERT_EQ(::mkdir((folder / "x").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder / "out").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder / "other").c_str(), 0755), 0);
    // y is a link to x, so a path through y reaches x's files.
    ASSERT_EQ(::symlink("x", (folder / "y").c_str()), 0);
    for (const auto& [name, bytes] : kept) WriteFile(folder / name, bytes);
    // The expected tree is what exists now plus the row's new files, sorted as Tree sorts.
    std::vector<std::string> expected = Tree(folder.Path());
    expected.insert(expected.end(), row.written.begin(), row.written.end());
    std::sort(expected.begin(), expected.end());

    std::vector<std::string> arguments;
    for (const std::string& argument : row.arguments)
        arguments.push_back(argument[0] == '@' ? folder.Path() + argument.substr(1) : argument);
    auto result = RunProgram(kProgram, arguments);
    EXPECT_EQ(result.exitCode, row.exitCode) << result.err;
    for (const std::string& piece : row.said)
        EXPECT_NE(result.err.find(piece), std::string::npos) << result.err;
    for (const std::string& piece : row.unsaid)
        EXPECT_EQ(result.err.find(piece), std::string::npos) << result.err;
    // No other file or folder may appear: no temporary file and nothing the row did not expect.
    EXPECT_EQ(Tree(folder.Path()), expected);
    for (const auto& [name, bytes] : kept) EXPECT_EQ(ReadFile(folder / name), bytes) << name;
}

// In OutputThroughALinkToTheInputsFolderIsInThatFolder the new file is x/a.pls, since y/ is x/; in
// NothingWrittenGetsNoFindings the output's folder is missing, so no warning of the entries is
// given.
INSTANTIATE_TEST_SUITE_P(
    Cli, ConvertCommandOutcomeTest,
    ::testing::Values(
        OutcomeCase{"NoClobberKeepsANamedOutput",
                    {"-n", "--to", "m3u8", "-o", "@/keep.m3u8", "@/radio.pls"},
                    0,
                    {},
                    {"keep.m3u8' already exists: '", "was passed over (--no-clobber)"},
                    {}},
        OutcomeCase{"NoClobberKeepsANamedWpl",
                    {"-n", "--no-copy", "-o", "@/keep.wpl", "@/Mix.m3u8"},
                    0,
                    {},
                    {"was passed over (--no-clobber)"},
                    {}},
        OutcomeCase{"ForceWithNoClobberIsAUsageError",
                    {"-f", "-n", "--to", "m3u8", "-o", "@/keep.m3u8", "@/radio.pls"},
                    2,
                    {},
                    {"-f and -n cannot be given together: -f replaces existing files, -n keeps "
                     "every one"},
                    {}},
        OutcomeCase{"RelativeWithAbsoluteIsAUsageError",
                    {"--relative", "--absolute", "@/Mix.m3u8"},
                    2,
                    {},
                    {"--relative and --absolute cannot be given together"},
                    {"Reading"}},
        OutcomeCase{"AbsoluteWithRebaseIsAUsageError",
                    {"--absolute", "--rebase", "@/Mix.m3u8"},
                    2,
                    {},
                    {"--absolute and --rebase cannot be given together: --absolute writes every "
                     "relative entry absolute, --rebase keeps them relative"},
                    {"Reading"}},
        OutcomeCase{"RelinkInAFolderThatIsNotThereWritesNothing",
                    {"--relink", "@/x", "--relink", "@/nothere", "@/Mix.m3u8"},
                    2,
                    {},
                    {"nothere': cannot open: No such file or directory"},
                    {"Reading", "Library"}},
        // Each --relink takes one folder: the playlist after it is an input.
        OutcomeCase{"RelinkTellsTheTracksNotFound",
                    {"--relink", "@/x", "@/Mix.m3u8"},
                    0,
                    {"Mix.m3u", "Mix.wpl"},
                    {"2 entries name no file, and no file of their names is in the library: they "
                     "keep their paths (first on line 1): '/m/a.mp3'"},
                    {"found again"}},
        OutcomeCase{"BackslashSeparatorWithXspfIsRefused",
                    {"--separator", "\\", "--to", "xspf", "@/radio.pls"},
                    2,
                    {},
                    {"--separator '\\' cannot be used with --to xspf: an XSPF location is a URI"},
                    {}},
        OutcomeCase{"SlashSeparatorWithXspfIsTaken",
                    {"--separator", "/", "--to", "xspf", "@/radio.pls"},
                    0,
                    {"radio.xspf"},
                    {},
                    {"warning"}},
        OutcomeCase{"OutputThroughALinkToTheInputsFolderIsInThatFolder",
                    {"--to", "pls", "-o", "@/y/a.pls", "@/x/a.xspf"},
                    0,
                    {"x/a.pls"},
                    {},
                    {"warning"}},
        OutcomeCase{"OutputInAnotherFolderIsSaidToBe",
                    {"--to", "pls", "-o", "@/other/a.pls", "@/x/a.xspf"},
                    0,
                    {"other/a.pls"},
                    {"but the output is in another; --rebase rewrites them"},
                    {}},
        OutcomeCase{"OutputOntoAFolderSaysItIsAFolder",
                    {"--to", "m3u8", "-o", "@/out/", "@/radio.pls"},
                    1,
                    {},
                    {"out/: cannot create: it is a folder; the output must name a file",
                     "out/ was not written\n"},
                    {"left unchanged", "Tracks converted"}},
        OutcomeCase{"NothingWrittenGetsNoFindings",
                    {"-p", "/elsewhere/", "-d", "@/nothere", "@/Mix.m3u8"},
                    1,
                    {},
                    {"nothere/Mix.wpl: cannot create: No such file or directory"},
                    {"warning", "prefix"}}),
    test::CaseName());

// The user and group id these tests run the program as when they run as root.
constexpr uid_t kNobody = 65534;

// A copy of the converter in `folder`, which any user may run (the build's may be closed to
// nobody).
std::string CopyOfTheProgram(const TempFolder& folder) {
    // Written with WriteFile and then given mode 0755, the copy may be run by any user.
    const std::string program = folder / "tamvero-convert";
    WriteFile(program, ReadFile(kProgram));
    EXPECT_EQ(::chmod(program.c_str(), 0755), 0);
    return program;
}

// Root writes any file: the converter then runs as nobody, from a copy that nobody may run.
TEST(ConvertCommandReadOnlyTest, ForcedOverAReadOnlyFileSaysSoAndKeepsIt) {
    // Only as root does the test switch to nobody and hand the file to nobody; the folder is 0777,
    // so only the file's 0444 mode stands in the way.
    const bool root = ::geteuid() == 0;
    if (root && !test::MayRunAs(kNobody)) GTEST_SKIP() << "root here cannot become nobody";
    TempFolder folder;
    const std::string program = CopyOfTheProgram(folder);
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);  // a folder the user may write
    const std::string input = "[playlist]\nFile1=a.mp3\n", old = "#EXTM3U\r\nmine\r\n";
    WriteFile(folder / "radio.pls", input);
    WriteFile(folder / "keep.m3u8", old);
    if (root) {
        // The file belongs to nobody, so the refusal comes from its mode alone.
        ASSERT_EQ(::chown((folder / "keep.m3u8").c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chmod((folder / "keep.m3u8").c_str(), 0444), 0);
    const pid_t pid = test::StartProgram(
        program, {"-f", "--to", "m3u8", "-o", folder / "keep.m3u8", folder / "radio.pls"}, -1,
        folder / "err", root ? kNobody : uid_t(-1));
    EXPECT_EQ(test::WaitForProgram(pid), 1);
    const std::string err = ReadFile(folder / "err");
    EXPECT_NE(err.find(folder / "keep.m3u8" + ": cannot replace: the file is read-only\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("keep.m3u8 was not written; the existing file was left unchanged"),
              std::string::npos)
        << err;
    // The reason is said in the converter's own words, not the system's.
    EXPECT_EQ(err.find("Permission denied"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(folder / "keep.m3u8"), old);
    // Nothing is left beside the files the test made: no temporary output.
    EXPECT_EQ(test::FolderEntries(folder.Path()),
              (std::vector<std::string>{"err", "keep.m3u8", "radio.pls", "tamvero-convert"}));
}

// Playlists of another machine relinked in a library of which a folder cannot be read: root
// reads any folder, so the converter then runs as nobody. The library is read once for the
// batch, and --check then finds every track.
TEST(ConvertCommandRelinkTest, ABatchIsRelinkedInOneReadingOfTheLibrary) {
    const bool root = ::geteuid() == 0;
    if (root && !test::MayRunAs(kNobody)) GTEST_SKIP() << "root here cannot become nobody";
    TempFolder folder;
    const std::string program = CopyOfTheProgram(folder);
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    // lib/Björk/Debut holds the track; lib/locked holds a file of the same name in a folder that
    // is then made unreadable (mode 0).
    for (const char* made : {"lib", "lib/Björk", "lib/Björk/Debut", "lib/locked", "out", "lists"})
        ASSERT_EQ(::mkdir((folder / made).c_str(), 0755), 0);
    ASSERT_EQ(::chmod((folder / "out").c_str(), 0777), 0);
    WriteFile(folder / "lib/Björk/Debut/01 Human Behaviour.mp3", "");
    WriteFile(folder / "lib/locked/01 Human Behaviour.mp3", "");
    ASSERT_EQ(::chmod((folder / "lib/locked").c_str(), 0), 0);
    // A Windows path with a Latin-1 byte, and a phone's file URI; each must be found in the
    // library by its name.
    WriteFile(folder / "lists/windows.m3u",
              "C:\\Music\\Bj\xf6rk\\Debut\\01 Human Behaviour.mp3\r\n");
    WriteFile(folder / "lists/phone.m3u8",
              "file:///storage/emulated/0/Music/Debut/01%20Human%20Behaviour.mp3\n");
    // Standard output goes to "said", so its first line can be checked.
    const int out = ::open((folder / "said").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(out, 0);
    const pid_t pid = test::StartProgram(
        program,
        {"--relink", folder / "lib", "--relative", "--check", "-d", folder / "out",
         folder / "lists/windows.m3u", folder / "lists/phone.m3u8"},
        out, folder / "err", root ? kNobody : uid_t(-1));
    EXPECT_EQ(test::WaitForProgram(pid), 0) << ReadFile(folder / "err");
    ::close(out);
    ::chmod((folder / "lib/locked").c_str(), 0755);
    // lib/locked was set back to 0755 above, so the temporary folder can be removed.
    const std::string said = ReadFile(folder / "said"), err = ReadFile(folder / "err");
    // "Library: 1 file" comes first and only once: the library is read once for both playlists,
    // and the file in the folder it cannot read is not counted.
    EXPECT_EQ(said.find("Library: 1 file\n"), 0u) << said;
    EXPECT_EQ(said.find("Library", 1), std::string::npos) << said;
    // --relative from out/ writes each relinked track as "../lib/...".
    for (const char* name : {"windows.wpl", "phone.wpl"})
        EXPECT_NE(ReadFile(folder / ("out/" + std::string(name)))
                      .find("<media src=\"../lib/Björk/Debut/01 Human Behaviour.mp3\"/>"),
                  std::string::npos)
            << name;
    // The folder not read, told once for the batch, with its reason.
    const std::string skipped = "tamvero-convert: warning: " + folder / "lib/locked" +
                                ": cannot open: Permission denied; passed over in the library\n";
    // The warning for the folder not read is the first thing on standard error, and lib/locked is
    // named nowhere after it.
    EXPECT_EQ(err.find(skipped), 0u) << err;
    EXPECT_EQ(err.find("lib/locked", skipped.size()), std::string::npos) << err;
    EXPECT_NE(
        err.find("1 entry named no file and was found again in the library (first on line 1): "
                 "'file:///storage/emulated/0/Music/Debut/01%20Human%20Behaviour.mp3'"),
        std::string::npos)
        << err;
    // --check finds every relinked track.
    EXPECT_EQ(err.find("not found"), std::string::npos) << err;
}

}  // namespace
}  // namespace tamvero
