#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "case_name.h"
#include "convert/formats/playlist_format.h"
#include "convert/run/conversion_run.h"
#include "recording_observer.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::FolderEntries;
using test::ReadFile;
using test::RecordingObserver;
using test::TempFolder;
using test::WriteFile;

// The formats that are only read, by their names.
struct ReadOnlyCase {
    const char* name;
    const char* extension;
};

void PrintTo(const ReadOnlyCase& row, std::ostream* out) { *out << row.name; }

const ReadOnlyCase kReadOnly[] = {{"Zpl", "zpl"}, {"Asx", "asx"}};

struct ReadOnlyOutputTest : ::testing::TestWithParam<ReadOnlyCase> {};

// A run into a format that has no writer is refused, as a failure on the output, before any
// file is opened: the existing output and the folder are as they were.
TEST_P(ReadOnlyOutputTest, IsRefusedAndLeavesEveryFileAsItWas) {
    const TempFolder folder;
    const std::string input = folder / "in.m3u8";
    const std::string output = folder / (std::string("out.") + GetParam().extension);
    WriteFile(input, "a.mp3\n");
    WriteFile(output, "old");
    const RunParameters parameters{.InputPath = input,
                                   .OutputPath = output,
                                   .InputFormat = PlaylistFormat::M3u8,
                                   .OutputFormat = *FormatNamed(GetParam().extension)};
    RecordingObserver observer;
    const RunResult result = ConversionRun(parameters, observer);
    EXPECT_FALSE(result.Succeeded());
    ASSERT_EQ(result.Outputs.size(), 1u);
    EXPECT_FALSE(result.Document().Written);
    EXPECT_FALSE(result.Document().Changed);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Path, output);
    EXPECT_EQ(result.Failures[0].Kind, FailureKind::System);
    EXPECT_EQ(result.Failures[0].Error, ENOTSUP);
    EXPECT_EQ(ReadFile(output), "old");
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"in.m3u8", std::string("out.") + GetParam().extension}));
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadOnlyOutputTest, ::testing::ValuesIn(kReadOnly),
                         test::CaseName());

}  // namespace
}  // namespace tamvero
