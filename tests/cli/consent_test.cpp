// tamvero-convert replaces an existing file only with the user's consent: asked on a
// terminal, given with --force or by naming the output with -o; --no-clobber keeps every file,
// a named one too. A run left out for want of consent, asked or not, exits 2.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "case_name.h"
#include "run_program.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// The converter under test, its path given by the build.
const std::string kProgram = TAMVERO_CONVERT_PATH;
// Bytes planted in an existing Mix.wpl and Mix.m3u before the run; a file that still holds them
// afterwards was not replaced, which the test body decides by comparing against these strings.
constexpr const char* kOldDocument = "the user's own WPL";
constexpr const char* kOldCopy = "the user's own M3U";

// One row of the table: which outputs exist before the run, how the program is run (its options,
// on a terminal or not, the answers typed), and what must follow: the exit code, which files were
// replaced, how often the question was asked, and a piece of what was said.
struct ConsentCase {
    const char* name;
    std::vector<std::string> options;  // "@" begins a path inside the folder
    bool documentExists, copyExists;
    bool terminal;
    // Lines typed at the terminal, fed in order; only used when terminal is true.
    std::vector<std::string> answers;
    int exitCode;
    bool documentReplaced, copyReplaced;
    // How many times the question text must appear in what was said; 0 where no question may be
    // asked.
    std::size_t questions;
    std::string said;  // expected on the terminal or standard error
};

// Lets GoogleTest show a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const ConsentCase& row, std::ostream* out) { *out << row.name; }

// Each search restarts one past the last match, so overlapping occurrences count too; e.g. "aaa"
// holds "aa" twice.
std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

struct ConsentTest : ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentTest, ReplacesOnlyWhatTheUserAgreedTo) {
    const ConsentCase& row = GetParam();
    TempFolder folder;
    // The input always exists; only the outputs vary from row to row.
    WriteFile(folder / "Mix.m3u8", "#EXTM3U\n/m/a.mp3\n");
    if (row.documentExists) WriteFile(folder / "Mix.wpl", kOldDocument);
    if (row.copyExists) WriteFile(folder / "Mix.m3u", kOldCopy);
    std::vector<std::string> arguments;
    for (const std::string& option : row.options)
        arguments.push_back(option[0] == '@' ? folder.Path() + option.substr(1) : option);
    // The single input goes last, after every option.
    arguments.push_back(folder / "Mix.m3u8");

    // On a terminal the question and the answers' results are on standard output; otherwise the
    // program speaks on standard error, so what is checked comes from out in the first case and
    // err in the second.
    test::ProgramResult result = row.terminal
                                     ? test::RunOnTerminal(kProgram, arguments, row.answers)
                                     : test::RunProgram(kProgram, arguments);
    const std::string said = row.terminal ? result.out : result.err;
    EXPECT_EQ(result.exitCode, row.exitCode) << said;
    // Only the generic tail of the question is counted, so questions about Mix.wpl and Mix.m3u
    // count alike; TerminalYesToBoth expects two.
    EXPECT_EQ(Count(said, "already exists. Replace it? [y/N] "), row.questions) << said;
    // A row that expects an empty text always passes here, as an empty string is found at position
    // 0.
    EXPECT_NE(said.find(row.said), std::string::npos) << said;

    const std::string document = ReadFile(folder / "Mix.wpl"), copy = ReadFile(folder / "Mix.m3u");
    // A replaced document must differ from the planted text and must not be empty.
    EXPECT_EQ(document != kOldDocument && !document.empty(), row.documentReplaced) << document;
    // The copy is only checked where it existed or was to be written; other rows make no claim
    // about it.
    if (row.copyExists || row.copyReplaced) {
        EXPECT_EQ(copy != kOldCopy, row.copyReplaced) << copy;
    }
    // Where the document neither existed nor was to be written, the run must not have made one.
    if (!row.documentReplaced && !row.documentExists) {
        EXPECT_FALSE(test::FileExists(folder / "Mix.wpl"));
    }
}

const std::string kQuestion = "Mix.m3u already exists. Replace it? [y/N] ";

// Each row's fields follow ConsentCase in order: name, options, documentExists, copyExists,
// terminal, answers, exitCode, documentReplaced, copyReplaced, questions, said.
INSTANTIATE_TEST_SUITE_P(
    ConvertCommand, ConsentTest,
    ::testing::Values(
        ConsentCase{"WithoutTerminalRefuses",
                    {},
                    false,
                    true,
                    false,
                    {},
                    2,
                    false,
                    false,
                    0,
                    "Mix.m3u' already exists; --force replaces it"},
        ConsentCase{"ExistingWplWithoutTerminalRefuses",
                    {},
                    true,
                    false,
                    false,
                    {},
                    2,
                    false,
                    false,
                    0,
                    "Mix.wpl' already exists; --force"},
        ConsentCase{"TerminalYesToBoth",
                    {},
                    true,
                    true,
                    true,
                    {"y", "YES"},
                    0,
                    true,
                    true,
                    2,
                    "Tracks converted: 1"},
        ConsentCase{
            "TerminalNo", {}, false, true, true, {"n"}, 2, false, false, 1, "was not converted"},
        ConsentCase{"TerminalAnythingButYesIsNo",
                    {},
                    true,
                    true,
                    true,
                    {"y", "sure"},
                    2,
                    false,
                    false,
                    2,
                    "was not converted: nothing was written"},
        ConsentCase{"NothingToAskAbout",
                    {},
                    false,
                    false,
                    true,
                    {},
                    0,
                    true,
                    true,
                    0,
                    "Tracks converted: 1"},
        ConsentCase{"ForceReplaces", {"--force"}, true, true, false, {}, 0, true, true, 0, ""},
        ConsentCase{"ForceAsksNothing", {"-f"}, true, true, true, {}, 0, true, true, 0, ""},
        ConsentCase{"NoClobberPassesOver",
                    {"--no-clobber"},
                    true,
                    true,
                    true,
                    {},
                    0,
                    false,
                    false,
                    0,
                    "was passed over (--no-clobber)"},
        ConsentCase{
            "NoCopyLeavesTheCopy", {"--no-copy"}, false, true, false, {}, 0, true, false, 0, ""},
        ConsentCase{"NamedOutputIsConsentForTheWpl",
                    {"-o", "@/Mix.wpl"},
                    true,
                    false,
                    false,
                    {},
                    0,
                    true,
                    false,
                    0,
                    ""},
        ConsentCase{"NoClobberWinsOverANamedOutput",
                    {"-n", "-o", "@/Mix.wpl"},
                    true,
                    false,
                    true,
                    {},
                    0,
                    false,
                    false,
                    0,
                    "Mix.wpl' already exists: "},
        ConsentCase{"ForceAndNoClobberAreRefused",
                    {"-f", "-n"},
                    true,
                    true,
                    false,
                    {},
                    2,
                    false,
                    false,
                    0,
                    "-f and -n cannot be given together"},
        ConsentCase{"NamedOutputIsNoConsentForTheCopy",
                    {"-o", "@/Mix.wpl"},
                    true,
                    true,
                    false,
                    {},
                    2,
                    false,
                    false,
                    0,
                    "Mix.m3u' already exists"}),
    test::CaseName());

// Two playlists in one run with no terminal and no --force: a.wpl exists, so a is left out and the
// run exits 2, yet b is still converted.
TEST(ConsentBatchTest, RefusedRunLeavesTheRestOfTheBatchToGoOn) {
    TempFolder folder;
    WriteFile(folder / "a.m3u", "a\n");
    WriteFile(folder / "a.wpl", kOldDocument);
    WriteFile(folder / "b.m3u", "b\n");
    auto result = test::RunProgram(kProgram, {folder / "a.m3u", folder / "b.m3u"});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(ReadFile(folder / "a.wpl"), kOldDocument);
    EXPECT_TRUE(test::FileExists(folder / "b.wpl"));
    // Standard output never names a.m3u, so the playlist left out is not reported as read either.
    EXPECT_EQ(result.out.find("a.m3u"), std::string::npos) << result.out;
}

// Consent is settled for the whole batch at its start: a file that another program makes at a
// later playlist's output meanwhile was never agreed to, and stays, with nothing of that
// playlist written.
TEST(ConsentBatchTest, OutputThatAppearedMeanwhileIsNotReplaced) {
    // Once for each output of the later playlist that can appear: its side copy b.m3u and its
    // document b.wpl.
    for (const std::string appears : {"b.m3u", "b.wpl"}) {
        TempFolder folder;
        ASSERT_EQ(::mkdir((folder / "out").c_str(), 0755), 0);
        std::string input;
        // About one and a half million entries make long.m3u8 large enough that writing its
        // document lasts long enough for the test to act while it runs.
        for (int i = 0; i < 1500000; ++i)
            input += "/m/Some Artist/" + std::to_string(i) + ".flac\n";
        WriteFile(folder / "long.m3u8", input);
        WriteFile(folder / "b.m3u8", "/m/b.mp3\n");
        const pid_t pid = test::StartProgram(
            kProgram, {"-q", "-d", folder / "out", folder / "long.m3u8", folder / "b.m3u8"}, -1,
            folder / "err");
        // Once the first playlist's document is well under way.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The document is being written under a hidden name beginning ".long.wpl." in the out
        // folder; once such a file passes 1 MiB (1 << 20 bytes) the first playlist is well under
        // way.
        auto underWay = [&] {
            for (const std::string& name : test::FolderEntries(folder / "out")) {
                struct stat info {};
                if (name.starts_with(".long.wpl.") &&
                    ::stat((folder / "out/" + name).c_str(), &info) == 0 &&
                    info.st_size > (1 << 20))
                    return true;
            }
            return false;
        };
        // Polls every 200 microseconds and gives up after 30 seconds; on a timeout the file is
        // written all the same and the checks below decide.
        while (!underWay() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Plays the other program: an output of the later playlist appears after consent was
        // settled at the batch's start.
        WriteFile(folder / ("out/" + appears), "another program's\n");
        // Exit 1, as the later playlist fails while the first is written in full.
        EXPECT_EQ(test::WaitForProgram(pid), 1) << ReadFile(folder / "err");
        EXPECT_EQ(ReadFile(folder / ("out/" + appears)), "another program's\n");
        // Only the appeared file and long's two outputs remain: no temporary file, and nothing
        // else of b.
        EXPECT_EQ(test::FolderEntries(folder / "out"),
                  (std::vector<std::string>{appears, "long.m3u", "long.wpl"}));
        EXPECT_NE(ReadFile(folder / "err").find("the file appeared while the conversion ran"),
                  std::string::npos)
            << ReadFile(folder / "err");
    }
}

}  // namespace
}  // namespace tamvero
