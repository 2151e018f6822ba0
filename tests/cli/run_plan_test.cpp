// How tamvero-convert's inputs become runs and what it says of their findings, in process.
#include "cli/run_plan.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "case_name.h"
#include "cli/command_line.h"
#include "cli/printing_observer.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::TempFolder;
using test::WriteFile;

// One row of the plan table: every path is relative to the test's temporary folder, and an empty
// output or folder means that option is not given. Rows are built by position, so the fields after
// noCopy have defaults and a short row names only its expected outputs.
struct PlanCase {
    const char* name;
    std::vector<std::string> inputs;  // inside the folder
    std::string output;               // -o, inside the folder, when given
    std::string folder;               // -d, inside the folder, when given
    // Copied into options.noCopy; a row that sets it expects no output to carry "+".
    bool noCopy = false;
    // The outputs, inside the folder, with "+" after one that gets a side copy; or the refusal
    // and the name it concerns, inside the folder.
    std::vector<std::string> outputs = {};
    // When set, the row expects PlanRuns to refuse with this code, and its outputs are never
    // looked at because the test returns first.
    std::optional<PlanRefusalCode> refusal = {};
    // Empty means the refusal's Path must be empty, as in OutputForMany, Conflict and
    // BackslashForXspf; otherwise Path must be the folder joined with this name.
    std::string refused = {};
    // Copied into options.run.Separator; 0 in most rows, and '\\' or '/' only in the rows that
    // pair a separator with a format.
    char separator = 0;
    // Wpl by default, so every row that names no format expects ".wpl" outputs.
    PlaylistFormat to = PlaylistFormat::Wpl;
};

// gtest prints a row by its name alone, so a failure names the case instead of dumping its fields.
void PrintTo(const PlanCase& row, std::ostream* out) { *out << row.name; }

// Holds no state of its own; each run builds its folder and options from the row.
struct RunPlanTest : ::testing::TestWithParam<PlanCase> {};

// Builds ConverterOptions from the row inside a fresh folder, calls PlanRuns, and checks either
// the refusal (code and path) or the list of output paths with their side-copy marks.
TEST_P(RunPlanTest, NamesEachOutputAsTheWindowWould) {
    const PlanCase& row = GetParam();
    TempFolder folder;
    // "out" exists as a real folder, so rows using -d out or -o out/x.wpl point at a folder that
    // is there.
    ASSERT_EQ(::mkdir((folder / "out").c_str(), 0755), 0);
    // "list.m3u8" is made a folder, so the input "list.m3u8/plain" holds ".m3u8" only in a folder
    // name; that row expects the refusal to name "list.m3u8/wpl".
    ASSERT_EQ(::mkdir((folder / "list.m3u8").c_str(), 0755), 0);
    ConverterOptions options;
    for (const std::string& input : row.inputs) {
        // An input whose name contains "missing" is never written, which is how MissingInput gets
        // InputNotOpened. Every other input is written with the single line "a\n".
        if (input.find("missing") == std::string::npos) WriteFile(folder / input, "a\n");
        // Every input is still passed to the plan, the missing ones included.
        options.inputs.push_back(folder / input);
    }
    if (!row.output.empty()) options.output = folder / row.output;
    if (!row.folder.empty()) options.folder = folder / row.folder;
    options.noCopy = row.noCopy;
    options.run.Separator = row.separator;
    options.to = row.to;

    // The result is a variant: either a PlanRefusal or one RunParameters per run.
    auto plan = PlanRuns(options);
    if (row.refusal) {
        // ASSERT and not EXPECT, so std::get below never runs on a plan that holds runs.
        ASSERT_TRUE(std::holds_alternative<PlanRefusal>(plan));
        const PlanRefusal& refusal = std::get<PlanRefusal>(plan);
        // Streams the refusal's wording, so a wrong code shows what was said.
        EXPECT_EQ(refusal.Code, *row.refusal) << RefusalText(refusal);
        EXPECT_EQ(refusal.Path, row.refused.empty() ? "" : folder / row.refused);
        // A refusal row checks nothing further.
        return;
    }
    // The streamed message is only evaluated when the assertion fails, and in that case the plan
    // holds a PlanRefusal, so std::get gets a value to print.
    ASSERT_TRUE(std::holds_alternative<std::vector<RunParameters>>(plan))
        << RefusalText(std::get<PlanRefusal>(plan));
    std::vector<std::string> outputs;
    // Cuts the folder's path and the "/" after it, then adds "+" for a side copy. For example,
    // ".../tmp/out/b.wpl" with WantSideCopy becomes "out/b.wpl+".
    for (const RunParameters& run : std::get<std::vector<RunParameters>>(plan))
        outputs.push_back(run.OutputPath.substr(folder.Path().size() + 1) +
                          (run.WantSideCopy ? "+" : ""));
    // Compared in order, so the runs must come out in the order of their inputs.
    EXPECT_EQ(outputs, row.outputs);
}

// The table shows the rules. The name cuts at the first ".m3u" (a.m3u.m3u gives a.wpl). Only an
// M3U8 input gets "+". A named output must end in its first ".wpl", in any case. A named output is
// refused for two inputs. A side copy that would land on another input is refused as a Conflict.
// '\\' is refused only with XSPF.
INSTANTIATE_TEST_SUITE_P(
    Converter, RunPlanTest,
    ::testing::Values(
        PlanCase{"M3uBesideItself", {"a.m3u"}, "", "", false, {"a.wpl"}},
        PlanCase{"FirstM3uCounts", {"a.m3u.m3u"}, "", "", false, {"a.wpl"}},
        PlanCase{"M3u8GetsACopy", {"b.m3u8"}, "", "", false, {"b.wpl+"}},
        PlanCase{"NoCopy", {"b.m3u8"}, "", "", true, {"b.wpl"}},
        PlanCase{"IntoAFolder", {"b.m3u8", "c.m3u"}, "", "out", false, {"out/b.wpl+", "out/c.wpl"}},
        PlanCase{"NamedOutput", {"c.m3u"}, "out/x.wpl", "", false, {"out/x.wpl"}},
        // A named WPL output's extension in any case too; the copy's in lower case.
        PlanCase{"NamedOutputInCapitals", {"b.m3u8"}, "out/X.WPL", "", false, {"out/X.WPL+"}},
        PlanCase{"NamedOutputWithTwoWplInAnyCase",
                 {"a.m3u"},
                 "out/x.WPL.wpl",
                 "",
                 false,
                 {},
                 PlanRefusalCode::OutputNotWpl,
                 "out/x.WPL.wpl"},
        PlanCase{"LeadingDash", {"-x.m3u"}, "", "", false, {"-x.wpl"}},
        // Extensions in any case name the format; the output's is in lower case.
        PlanCase{"CapitalM3u", {"WINAMP.M3U"}, "", "", false, {"WINAMP.wpl"}},
        PlanCase{"CapitalM3u8GetsACopy", {"Mix.M3U8"}, "", "", false, {"Mix.wpl+"}},
        PlanCase{"CapitalWpl",
                 {"MUSIC.WPL"},
                 "",
                 "",
                 false,
                 {"MUSIC.xspf"},
                 {},
                 {},
                 0,
                 PlaylistFormat::Xspf},
        PlanCase{"CapitalXspfIntoM3u8",
                 {"Best.XsPf"},
                 "",
                 "",
                 false,
                 {"Best.m3u8"},
                 {},
                 {},
                 0,
                 PlaylistFormat::M3u8},
        PlanCase{"ExtensionOnlyInFolder",
                 {"list.m3u8/plain"},
                 "",
                 "",
                 false,
                 {},
                 PlanRefusalCode::OutputNotWpl,
                 "list.m3u8/wpl"},
        PlanCase{"OutputWithoutExtension",
                 {"a.m3u"},
                 "out/x",
                 "",
                 false,
                 {},
                 PlanRefusalCode::OutputNotWpl,
                 "out/x"},
        PlanCase{"OutputWithTwoWpl",
                 {"a.m3u"},
                 "out/x.wpl.wpl",
                 "",
                 false,
                 {},
                 PlanRefusalCode::OutputNotWpl,
                 "out/x.wpl.wpl"},
        PlanCase{"NamedOutputForTwo",
                 {"a.m3u", "c.m3u"},
                 "out/x.wpl",
                 "",
                 false,
                 {},
                 PlanRefusalCode::OutputForMany},
        PlanCase{"MissingInput",
                 {"a.m3u", "missing.m3u"},
                 "",
                 "",
                 false,
                 {},
                 PlanRefusalCode::InputNotOpened,
                 "missing.m3u"},
        PlanCase{"CopyOverAnInput",
                 {"Mix.m3u", "Mix.m3u8"},
                 "",
                 "",
                 false,
                 {},
                 PlanRefusalCode::Conflict},
        PlanCase{"BackslashForXspf",
                 {"a.m3u"},
                 "",
                 "",
                 false,
                 {},
                 PlanRefusalCode::BackslashForXspf,
                 "",
                 '\\',
                 PlaylistFormat::Xspf},
        PlanCase{"BackslashForPls",
                 {"a.m3u"},
                 "",
                 "",
                 false,
                 {"a.pls"},
                 {},
                 "",
                 '\\',
                 PlaylistFormat::Pls},
        PlanCase{"SlashForXspf",
                 {"a.m3u"},
                 "",
                 "",
                 false,
                 {"a.xspf"},
                 {},
                 "",
                 '/',
                 PlaylistFormat::Xspf}),
    test::CaseName());

// Each refusal in the converter's words, naming what it concerns.
TEST(RunPlanTest, RefusalsAreWordedOnce) {
    // Pairs a refusal with its exact text; the designated initializers leave Path and Error at
    // their defaults where a row does not set them.
    struct Row {
        PlanRefusal refusal;
        std::string said;
    };
    // The InputNotOpened row shows a newline in the path printed as \x0A, with strerror's text
    // after "cannot open: ". The InputFormatUnknown row keeps the path's own case.
    const Row rows[] = {
        {{.Code = PlanRefusalCode::OutputForMany}, "-o takes one INPUT only"},
        {{.Code = PlanRefusalCode::BackslashForXspf},
         "--separator '\\' cannot be used with --to xspf: an XSPF location is a URI, whose "
         "separator is always \"/\""},
        {{.Code = PlanRefusalCode::InputNotOpened, .Path = "in\n.m3u", .Error = ENOENT},
         "'in\\x0A.m3u': cannot open: No such file or directory"},
        {{.Code = PlanRefusalCode::InputNotRegular, .Path = "in.m3u"},
         "'in.m3u': not a regular file"},
        {{.Code = PlanRefusalCode::InputFormatUnknown, .Path = "in.M3U"},
         "'in.M3U': an input's path must hold \".m3u\" or end in .wpl, .zpl, .xspf, .pls, "
         ".asx, .wax, .wvx or .wmx; --from names the format of any other"},
        {{.Code = PlanRefusalCode::OutputNotWpl, .Path = "out.wpl.wpl"},
         "'out.wpl.wpl': an output's path must end in its first \".wpl\""},
    };
    // Exact equality, so any change in wording fails here.
    for (const Row& row : rows) EXPECT_EQ(RefusalText(row.refusal), row.said);
}

// Each finding is set on a RunFindings. sideCopyWritten becomes Written on the side-copy output,
// and an empty said means no warning line is expected.
struct WarningCase {
    const char* name;
    std::vector<Finding> found;
    bool sideCopyWritten;
    std::string said;  // on standard error, after "tamvero-convert: warning: in.m3u8: "
};

void PrintTo(const WarningCase& row, std::ostream* out) { *out << row.name; }

struct WarningTextTest : ::testing::TestWithParam<WarningCase> {};

// Feeds a fixed run and a result holding the row's findings to PrintResult, and compares what it
// writes to standard error.
TEST_P(WarningTextTest, SaysWhatThePlayerWillNotFind) {
    const WarningCase& row = GetParam();
    // The paths match the outputs named in the result below; WantSideCopy is always true here.
    const RunParameters run{.InputPath = "in.m3u8", .OutputPath = "in.wpl", .WantSideCopy = true};
    RunFindings findings;
    // Each finding goes in through Set with its kind, count, first line and first entry.
    for (const Finding& one : row.found)
        findings.Set(one.Kind, one.Count, one.FirstLine, one.FirstEntry);
    // The document is always written; only the side copy's Written flag follows the row.
    const RunResult result{
        .Outputs = {{.Role = OutputRole::Document, .Path = "in.wpl", .Written = true},
                    {.Role = OutputRole::SideCopy,
                     .Path = "in.m3u",
                     .Written = row.sideCopyWritten}},
        .Findings = findings};
    ::testing::internal::CaptureStderr();
    // PrintResult writes to standard error, which CaptureStderr has redirected into a string.
    PrintResult(result, run);
    std::string said = ::testing::internal::GetCapturedStderr();
    // When the side copy is not written, the first line printed is dropped and only what follows
    // is compared. If nothing holds a newline, find gives npos, npos + 1 wraps to 0, and nothing
    // is erased.
    if (!row.sideCopyWritten) said.erase(0, said.find('\n') + 1);
    // Each expected line gets the prefix and a newline. UnfitForXml's text holds two warnings, so
    // its second one carries its own prefix.
    EXPECT_EQ(said,
              row.said.empty() ? "" : "tamvero-convert: warning: in.m3u8: " + row.said + "\n");
}

// One row per finding kind. Counts choose singular or plural, as in "1 entry" against "2 entries".
// LossyCopyNotWritten expects nothing once the first line is dropped. A FirstEntry's control byte
// or non-UTF-8 byte is shown quoted and escaped, as \x1B and \xE9.
INSTANTIATE_TEST_SUITE_P(
    Converter, WarningTextTest,
    ::testing::Values(
        WarningCase{"Nothing", {}, true, ""},
        WarningCase{"OneUnprefixed",
                    {{.Kind = FindingKind::UnprefixedEntries, .Count = 1, .FirstLine = 3}},
                    true,
                    "1 entry does not begin with the prefix and keeps its path (first on line 3)"},
        WarningCase{"ManyUnprefixed",
                    {{.Kind = FindingKind::UnprefixedEntries, .Count = 2, .FirstLine = 5}},
                    true,
                    "2 entries do not begin with the prefix and keep their path (first on line 5)"},
        WarningCase{"LossyCopy",
                    {{.Kind = FindingKind::LossyCopyLines, .Count = 4, .FirstLine = 2}},
                    true,
                    "4 lines of the ISO-8859-1 copy lost characters it cannot hold, written as "
                    "\"?\" (first on line 2)"},
        WarningCase{"LossyCopyNotWritten",
                    {{.Kind = FindingKind::LossyCopyLines, .Count = 4, .FirstLine = 2}},
                    false,
                    ""},
        WarningCase{"EndOfText",
                    {{.Kind = FindingKind::EndOfText, .Count = 1, .FirstLine = 7}},
                    true,
                    "the text ends at byte 26 on line 7; the 1 byte after it was ignored"},
        WarningCase{"FileUrisKept",
                    {{.Kind = FindingKind::FileUris, .Count = 2}},
                    true,
                    "2 entries are file: URIs, kept as written; --decode-uris reads them as paths"},
        // Totem reads XSPF's names in any case: only VLC passes over a <Track>.
        WarningCase{"UnreadTracks",
                    {{.Kind = FindingKind::UnreadTracks, .Count = 2, .FirstLine = 3}},
                    true,
                    "2 <track>s were not read: players read <track> only within <trackList>, "
                    "and VLC only in lower case (first on line 3)"},
        WarningCase{"RelativeEntriesElsewhere",
                    {{.Kind = FindingKind::RelativeElsewhere, .Count = 1}},
                    true,
                    "1 relative entry names its file from the playlist's folder, but the WPL "
                    "playlist is in another; --rebase rewrites them for its folder"},
        // The entry or folder named after the text, as a terminal may show it.
        WarningCase{"NotInTheLibrary",
                    {{.Kind = FindingKind::NotInLibrary,
                      .Count = 2,
                      .FirstLine = 3,
                      .FirstEntry = "C:\\M\\a\x1b.mp3"}},
                    true,
                    "2 entries name no file, and no file of their names is in the library: they "
                    "keep their paths (first on line 3): 'C:\\M\\a\\x1B.mp3'"},
        WarningCase{"UnfitInTheLibrary",
                    {{.Kind = FindingKind::UnfitInLibrary,
                      .Count = 1,
                      .FirstLine = 2,
                      .FirstEntry = "C:\\M\\caf\xe9.mp3"}},
                    true,
                    "1 entry names no file, and the file of the library that matches it has a "
                    "name the output cannot hold: it keeps its path (first on line 2); an XSPF "
                    "output holds any name: 'C:\\M\\caf\\xE9.mp3'"},
        WarningCase{"UnfitForXml",
                    {{.Kind = FindingKind::UnfitEntries, .Count = 2, .FirstLine = 4},
                     {.Kind = FindingKind::UnfitTitle, .Count = 1}},
                    true,
                    "2 entries held characters that XML cannot hold, each written as U+FFFD "
                    "(first on line 4)\ntamvero-convert: warning: in.m3u8: the playlist's title "
                    "held characters that XML cannot hold, each written as U+FFFD"}),
    test::CaseName());

}  // namespace
}  // namespace tamvero
