/*
 * Checks LoadSettings, which reads up to four positional values from "Tamvero.ini" in the current
 * folder. Every test runs in a fresh temporary folder made current by the SettingsFolder fixture.
 * The parameterised suite writes each row's file, loads it and compares all four values with the
 * row, one case per row, named after the row. The other tests cover a missing file, a folder or
 * FIFO in its place, a one-line file of 100 MB and a file in another folder, and each must give
 * empty values without hanging.
 */
#include "settings/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "case_name.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::TempFolder;
using test::WriteFile;

// Runs the test in a fresh current folder, as the window would start there.
struct SettingsFolder : ::testing::Test {
    TempFolder folder;
    // Declared after folder, so it is built once the folder exists, and it is destroyed before the
    // folder.
    test::WorkingFolder working{folder.Path()};
};

struct SettingsCase {
    const char* name;
    std::string file;
    Settings expected;
};

// Lets googletest show a failing case by its row name rather than by its raw bytes.
void PrintTo(const SettingsCase& row, std::ostream* out) { *out << row.name; }

std::string Bytes(std::size_t count, char byte) { return std::string(count, byte); }

// The rows fix the reading rules: a line starting with ';' is skipped whole, but a blank before
// the ';' makes it a value. Trailing blanks are kept, values are cut to 255 bytes, and an empty
// line is an empty value. A fourth line names the music folder, later lines are ignored, and a
// 0x1a byte ends the reading; in "Binary", the NUL stays, the CR is dropped and 0x1a stops the
// first value.
const SettingsCase kSettingsCases[] = {
    {"ThreeValues", "/in/\r\n/out/\r\n/music/\r\n", {"/in/", "/out/", "/music/"}},
    {"LfLineEnds", "/in/\n/out/\n/music/\n", {"/in/", "/out/", "/music/"}},
    {"CommentsOnly", ";a\n;b\n", {"", "", ""}},
    {"TwoValues", "/in/\n/out/\n", {"/in/", "/out/", ""}},
    {"CommentsBetween", ";c\n/in/\n;c\n;c\n/out/\n;c\n/m/\n", {"/in/", "/out/", "/m/"}},
    {"BlankBeforeSemicolonIsAValue", " ;x\n#y\n[z]\n", {" ;x", "#y", "[z]"}},
    {"KeyValueIsTakenWhole", "Input=/in\n", {"Input=/in", "", ""}},
    {"LongValueIsCut", Bytes(300, 'v') + "\nb\nc\n", {Bytes(255, 'v'), "b", "c"}},
    // Appended: GCC 12 warns falsely (-Wrestrict) of a literal added to a temporary string.
    {"LongCommentIsSkippedWhole",
     std::string(";").append(Bytes(300, 'c')).append("\na\nb\nc\n"),
     {"a", "b", "c"}},
    {"TrailingBlanksStay", "a \nb\t\nc  \n", {"a ", "b\t", "c  "}},
    {"FourthLineNamesTheMusicFolder",
     "a\nb\nc\n/home/me/Music\n",
     {"a", "b", "c", "/home/me/Music"}},
    {"EmptyFourthLineIsNoFolder", "a\nb\nc\n\n/late\n", {"a", "b", "c", ""}},
    {"CommentsBeforeTheFourth", "a\n;c\nb\nc\n;c\n;c\nd\n;c\n", {"a", "b", "c", "d"}},
    {"LaterLinesIgnored", "a\nb\nc\nd\n;e\nf\n", {"a", "b", "c", "d"}},
    {"EmptyLineIsAnEmptyValue", "\n/out/\n/m/\n", {"", "/out/", "/m/"}},
    {"ByteOrderMarkBeforeComment", "\xEF\xBB\xBF;comment\na\nb\nc\n", {"a", "b", "c"}},
    {"FolderWithoutSeparatorKept", "/in\n/out\n\n", {"/in", "/out", ""}},
    {"EndOfTextMark",
     "a\n\x1a"
     "b\nc\n",
     {"a", "", ""}},
    {"Binary", std::string("\0\xff\r\x1a", 4), {std::string("\0\xff", 2), "", ""}},
    // Saved as "Unicode" by Windows Notepad: UTF-16 with its mark, read as UTF-8.
    {"Utf16LittleEndian",
     std::string("\xFF\xFE;\0c\0\r\0\n\0/\0\xE9\0/\0\r\0\n\0", 18),
     {"/\xC3\xA9/", "", ""}},
    {"Utf16BigEndian", std::string("\xFE\xFF\0a\0\n\0b\0\n\0c", 12), {"a", "b", "c"}},
};

struct SettingsFileTest : SettingsFolder, ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFileTest, ReadsThePositionalValues) {
    WriteFile("Tamvero.ini", GetParam().file);
    Settings settings = LoadSettings();
    EXPECT_EQ(settings.InputFolder, GetParam().expected.InputFolder);
    EXPECT_EQ(settings.OutputFolder, GetParam().expected.OutputFolder);
    EXPECT_EQ(settings.Prefix, GetParam().expected.Prefix);
    EXPECT_EQ(settings.MusicFolder, GetParam().expected.MusicFolder);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsFileTest, ::testing::ValuesIn(kSettingsCases),
                         test::CaseName());

struct UnreadableSettingsTest : SettingsFolder {};

TEST_F(UnreadableSettingsTest, MissingFileGivesEmptyValues) {
    Settings settings = LoadSettings();
    EXPECT_EQ(settings.InputFolder, "");
    EXPECT_EQ(settings.OutputFolder, "");
    EXPECT_EQ(settings.Prefix, "");
    EXPECT_EQ(settings.MusicFolder, "");
}

TEST_F(UnreadableSettingsTest, FolderOrFifoGivesEmptyValuesAtOnce) {
    // A folder under the settings name must count as no file.
    ASSERT_EQ(::mkdir("Tamvero.ini", 0755), 0);
    EXPECT_EQ(LoadSettings().InputFolder, "");
    ASSERT_EQ(::rmdir("Tamvero.ini"), 0);
    // The FIFO has no writer, so a blocking open for reading would hang the test here.
    ASSERT_EQ(::mkfifo("Tamvero.ini", 0600), 0);
    EXPECT_EQ(LoadSettings().InputFolder, "");  // must not wait for a writer
}

TEST_F(UnreadableSettingsTest, HundredMegabyteLineIsCutAndSkipped) {
    // One line of 100 MB of NUL bytes, as a damaged or mistaken file might hold.
    int fd = ::open("Tamvero.ini", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Growing an empty file gives 100 MB of zero bytes without writing them; with no line end, the
    // whole file is the first line.
    ASSERT_EQ(::ftruncate(fd, 100 * 1024 * 1024), 0);
    ::close(fd);
    Settings settings = LoadSettings();
    // Only the first 255 bytes are kept, and the rest of that line does not become further values.
    EXPECT_EQ(settings.InputFolder, std::string(255, '\0'));
    EXPECT_EQ(settings.OutputFolder, "");
}

TEST_F(UnreadableSettingsTest, FileBesideAnotherFolderIsNotRead) {
    ASSERT_EQ(::mkdir("other", 0755), 0);
    WriteFile("other/Tamvero.ini", "a\nb\nc\n");
    // Only the file in the current folder is read.
    EXPECT_EQ(LoadSettings().Prefix, "");
}

}  // namespace
}  // namespace tamvero
