#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "convert/entries/entry_paths.h"
#include "convert/entries/library_index.h"
#include "convert/run/conversion_run.h"
#include "recording_observer.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::TempFolder;
using test::WriteFile;

// A library as a music folder holds one: the same file names in several folders, names that
// differ in case, an album moved since, a link that leads round in a loop and one out of it.
class LibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* file : {
                 "Björk/Debut/01 Human Behaviour.mp3",
                 "Compilations/Debut/01 Human Behaviour.mp3",
                 "Other/01 Human Behaviour.mp3",
                 "Moved Elsewhere/Post/03 Army of Me.mp3",
                 "Sigur Rós/Ágætis byrjun/01 Intro.flac",
                 "a/Song.mp3",
                 "b/song.mp3",
                 "One/Dup.mp3",
                 "Two/Dup.mp3",
                 "Cyrillic/Кино/Группа крови.mp3",
                 "Latin/caf\xe9.mp3",  // its name's bytes are no UTF-8
                 "Text/café.mp3",
                 "Hard/Only.mp3",
                 "Beyoncé/Halo.mp3",
             })
            Make(library_ / file);
        Make(folder_ / "outside/Outside.mp3");
        ASSERT_EQ(::symlink("..", (library_ / "Björk/loop").c_str()), 0);
        ASSERT_EQ(::symlink((folder_ / "outside").c_str(), (library_ / "out").c_str()), 0);
        ASSERT_EQ(
            ::symlink((folder_ / "outside/Outside.mp3").c_str(), (library_ / "Linked.mp3").c_str()),
            0);
        // One file of two names.
        ::mkdir((library_ / "Linked").c_str(), 0755);
        ASSERT_EQ(
            ::link((library_ / "Hard/Only.mp3").c_str(), (library_ / "Linked/Only.mp3").c_str()),
            0);
    }

    void Make(const std::string& path) {
        for (std::size_t at = path.find('/', folder_.Path().size() + 1); at != std::string::npos;
             at = path.find('/', at + 1))
            ::mkdir(path.substr(0, at).c_str(), 0755);
        WriteFile(path, "");
    }

    LibraryIndex Read() {
        std::optional<FileFailure> failure;
        LibraryIndex index = LibraryIndex::Read({library_.Path()}, failure);
        EXPECT_FALSE(failure);
        return index;
    }

    TempFolder folder_;
    struct Library {
        std::string root;
        const std::string& Path() const { return root; }
        std::string operator/(const std::string& name) const { return root + "/" + name; }
    } library_{folder_ / "Music"};
};

TEST_F(LibraryTest, FindsEachFileByItsNameAndLastFolders) {
    const LibraryIndex index = Read();
    // No link is followed: neither the loop nor the links out of the library are read.
    EXPECT_EQ(index.Files(), 15u);
    EXPECT_EQ(index.Skipped().size(), 0u);
    struct Case {
        std::string_view entry;
        LibraryMatchKind kind;
        std::string_view path, other;
    };
    using enum LibraryMatchKind;
    const Case cases[]{
        // The most of the entry's last folders win, Windows' and a phone's paths alike.
        {"C:\\Users\\Me\\Music\\Björk\\Debut\\01 Human Behaviour.mp3", Found,
         "Björk/Debut/01 Human Behaviour.mp3"},
        {"/storage/emulated/0/Music/Other/01 Human Behaviour.mp3", Found,
         "Other/01 Human Behaviour.mp3"},
        // Equally good matches are none: the first two are named.
        {"/Volumes/Music/Debut/01 Human Behaviour.mp3", Ambiguous,
         "Björk/Debut/01 Human Behaviour.mp3", "Compilations/Debut/01 Human Behaviour.mp3"},
        {"01 Human Behaviour.mp3", Ambiguous, "Björk/Debut/01 Human Behaviour.mp3",
         "Compilations/Debut/01 Human Behaviour.mp3"},
        {"x/Dup.mp3", Ambiguous, "One/Dup.mp3", "Two/Dup.mp3"},
        // One file of its name is found wherever it went.
        {"D:\\Björk\\Post\\03 Army of Me.mp3", Found, "Moved Elsewhere/Post/03 Army of Me.mp3"},
        // Without regard to case only where no name matches exactly; then folders in the
        // entry's case win.
        {"SIGUR RÓS\\ÁGÆTIS BYRJUN\\01 INTRO.FLAC", Found, "Sigur Rós/Ágætis byrjun/01 Intro.flac"},
        {"x/song.mp3", Found, "b/song.mp3"},
        {"x/Song.mp3", Found, "a/Song.mp3"},
        {"a/SONG.mp3", Found, "a/Song.mp3"},
        {"SONG.MP3", Ambiguous, "a/Song.mp3", "b/song.mp3"},
        {"E:/музыка/КИНО/ГРУППА КРОВИ.MP3", Found, "Cyrillic/Кино/Группа крови.mp3"},
        // Windows-1252 names are their UTF-8 names.
        {"C:\\Music\\Bj\xf6rk\\Debut\\01 Human Behaviour.mp3", Found,
         "Björk/Debut/01 Human Behaviour.mp3"},
        // A name's bytes first, then its text: a file whose name is no UTF-8 is found by it.
        {"x/caf\xe9.mp3", Found, "Latin/caf\xe9.mp3"},
        {"x/café.mp3", Found, "Text/café.mp3"},
        {"CAF\xe9.MP3", Found, "Latin/caf\xe9.mp3"},
        // One file reached by two paths is one file: the first found.
        {"x/Only.mp3", Found, "Hard/Only.mp3"},
        {"Outside.mp3", NotFound},
        {"Linked.mp3", NotFound},
        {"Debut", NotFound},
        {"", NotFound},
    };
    for (const Case& c : cases) {
        const LibraryMatch match = index.Find(c.entry);
        EXPECT_EQ(match.Kind, c.kind) << c.entry;
        EXPECT_EQ(match.Path, c.path.empty() ? "" : library_ / std::string(c.path)) << c.entry;
        EXPECT_EQ(match.Other, c.other.empty() ? "" : library_ / std::string(c.other)) << c.entry;
    }
}

TEST_F(LibraryTest, ReadsSeveralFoldersEachOnceAndRefusesOneThatCannotBeRead) {
    std::optional<FileFailure> failure;
    const LibraryIndex both =
        LibraryIndex::Read({library_ / "Björk", folder_ / "outside"}, failure);
    EXPECT_FALSE(failure);
    EXPECT_EQ(both.Files(), 2u);
    EXPECT_EQ(both.Find("x/Outside.mp3").Path, folder_ / "outside/Outside.mp3");
    // Below a folder given, its name is not matched: the library begins there.
    EXPECT_EQ(both.Find("Björk/x/01 Human Behaviour.mp3").Kind, LibraryMatchKind::Found);

    // A folder given again, or one within another given, is read once: its files are each one
    // candidate.
    const LibraryIndex again =
        LibraryIndex::Read({library_.Path(), library_.Path(), library_ / "One"}, failure);
    EXPECT_FALSE(failure);
    EXPECT_EQ(again.Files(), 15u);
    EXPECT_EQ(again.Find("01 Intro.flac").Kind, LibraryMatchKind::Found);

    LibraryIndex::Read({library_.Path(), folder_ / "nothere"}, failure);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Path, folder_ / "nothere");
    EXPECT_EQ(failure->Error, ENOENT);
}

// The system's calls, but a folder of the given name does not open, and another cannot be
// listed.
class UnreadableFolders : public FileCalls {
  public:
    int OpenAt(int folder, const char* path, int flags) override {
        if (std::string_view(path) == "One") {
            errno = EACCES;
            return -1;
        }
        const int fd = FileCalls::OpenAt(folder, path, flags);
        if (fd >= 0 && std::string_view(path) == "Sigur Rós") unlisted_ = fd;
        return fd;
    }
    int ListFolder(int fd, std::vector<FolderEntry>& entries) override {
        if (fd == unlisted_) {
            unlisted_ = -1;
            errno = EIO;
            return -1;
        }
        return FileCalls::ListFolder(fd, entries);
    }

  private:
    int unlisted_ = -1;
};

TEST_F(LibraryTest, PassesOverAndTellsFoldersThatCannotBeRead) {
    UnreadableFolders calls;
    std::optional<FileFailure> failure;
    const LibraryIndex index = LibraryIndex::Read({library_.Path()}, failure, calls);
    EXPECT_FALSE(failure);
    ASSERT_EQ(index.Skipped().size(), 2u);
    EXPECT_EQ(index.Skipped()[0].Path, library_ / "One");
    EXPECT_EQ(index.Skipped()[0].Operation, FileOperation::Open);
    EXPECT_EQ(index.Skipped()[0].Error, EACCES);
    EXPECT_EQ(index.Skipped()[1].Path, library_ / "Sigur Rós");
    EXPECT_EQ(index.Skipped()[1].Operation, FileOperation::Read);
    EXPECT_EQ(index.Skipped()[1].Error, EIO);
    EXPECT_EQ(index.Files(), 13u);
    EXPECT_EQ(index.Find("x/Dup.mp3").Path, library_ / "Two/Dup.mp3");
}

// Paths that name no file, and one that does.
struct NoFileCase {
    std::string name;
    std::string path;  // "@" for the folder
    bool none;
};

void PrintTo(const NoFileCase& row, std::ostream* out) { *out << row.name; }

class NoFileAtTest : public ::testing::TestWithParam<NoFileCase> {};

TEST_P(NoFileAtTest, TellsWhatNoOpenFinds) {
    TempFolder folder;
    test::WriteFile(folder / "file", "");
    ASSERT_EQ(::symlink("loop", (folder / "loop").c_str()), 0);
    std::string path = GetParam().path;
    if (const std::size_t at = path.find('@'); at != std::string::npos)
        path.replace(at, 1, folder.Path());
    EXPECT_EQ(NoFileAt(SystemFileCalls(), path), GetParam().none);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NoFileAtTest,
    ::testing::Values(NoFileCase{"AFileThere", "@/file", false},
                      NoFileCase{"NoSuchFile", "@/none", true},
                      NoFileCase{"AFileForAFolder", "@/file/x", true},
                      NoFileCase{"ANameOver255Bytes", std::string("@/").append(256, 'n'), true},
                      NoFileCase{"APathOverWhatOpenTakes",
                                 std::string("@").append(PATH_MAX, '/').append("file"), true},
                      NoFileCase{"LinksThatLoop", "@/loop", true},
                      NoFileCase{"ANul", std::string("@/file\0", 7), true}),
    test::CaseName());

// A run with a library: every entry that names no file, after the other path steps, is found
// again and written as the file found, then as any entry is.
class RelinkRunTest : public LibraryTest {
  protected:
    RunResult Convert(const std::string& lines, PlaylistFormat to, RunParameters run = {}) {
        WriteFile(folder_ / "in/list.m3u8", lines);
        run.InputPath = folder_ / "in/list.m3u8";
        run.OutputPath = folder_ / ("out/list." + std::string(FormatOf(to)));
        run.OutputFormat = to;
        run.Library = &index_;
        observer_ = {};
        return ConversionRun(run, observer_, {.Sync = false});
    }
    static std::string_view FormatOf(PlaylistFormat format) {
        switch (format) {
            case PlaylistFormat::M3u:
                return "m3u";
            case PlaylistFormat::M3u8:
                return "m3u8";
            case PlaylistFormat::Wpl:
                return "wpl";
            case PlaylistFormat::Xspf:
                return "xspf";
            case PlaylistFormat::Pls:
                return "pls";
            default:
                return "other";
        }
    }
    void SetUp() override {
        LibraryTest::SetUp();
        ::mkdir((folder_ / "in").c_str(), 0755);
        ::mkdir((folder_ / "out").c_str(), 0755);
        WriteFile(folder_ / "out/here.mp3", "");
        index_ = Read();
    }

    LibraryIndex index_;
    test::RecordingObserver observer_;
};

TEST_F(RelinkRunTest, WritesEveryFormatWithTheFilesFoundAndKeepsTheRest) {
    const std::string lines =
        "#EXTM3U\r\n"
        "C:\\Users\\Me\\Music\\Björk\\Debut\\01 Human Behaviour.mp3\r\n"
        "file:///storage/emulated/0/Music/Moved/Post/03%20Army%20of%20Me.mp3\r\n"
        "/Volumes/Music/Sigur R\xf3s/\xc1g\xe6tis byrjun/01 intro.flac\r\n"
        "here.mp3\r\n"  // there, from the output's folder: never changed
        "x/Dup.mp3\r\n"
        "Gone.mp3\r\n"
        "http://radio.example/live\r\n";
    for (const PlaylistFormat to : {PlaylistFormat::M3u, PlaylistFormat::M3u8, PlaylistFormat::Wpl,
                                    PlaylistFormat::Xspf, PlaylistFormat::Pls}) {
        SCOPED_TRACE(FormatOf(to));
        const RunResult result = Convert(lines, to);
        ASSERT_TRUE(result.Succeeded());
        EXPECT_EQ(observer_.entries,
                  (std::vector<std::string>{library_ / "Björk/Debut/01 Human Behaviour.mp3",
                                            library_ / "Moved Elsewhere/Post/03 Army of Me.mp3",
                                            library_ / "Sigur Rós/Ágætis byrjun/01 Intro.flac",
                                            "here.mp3", "x/Dup.mp3", "Gone.mp3",
                                            "http://radio.example/live"}));
        const RunFindings& found = result.Findings;
        EXPECT_EQ(found[FindingKind::Relinked].Count, 3u);
        EXPECT_EQ(found[FindingKind::Relinked].FirstLine, 2u);
        EXPECT_EQ(found[FindingKind::NotInLibrary].Count, 1u);
        EXPECT_EQ(found[FindingKind::NotInLibrary].FirstEntry, "Gone.mp3");
        EXPECT_EQ(found[FindingKind::AmbiguousInLibrary].Count, 1u);
        EXPECT_EQ(found[FindingKind::AmbiguousInLibrary].FirstLine, 6u);
        EXPECT_EQ(found[FindingKind::AmbiguousInLibrary].FirstCandidate, library_ / "One/Dup.mp3");
        EXPECT_EQ(found[FindingKind::AmbiguousInLibrary].SecondCandidate, library_ / "Two/Dup.mp3");
    }
}

TEST_F(RelinkRunTest, TheFileFoundIsWrittenAsAnyEntryIs) {
    const std::string lines = "C:\\Music\\Björk\\Debut\\01 Human Behaviour.mp3\r\nx/Dup.mp3\r\n";
    // From the output's folder, with its separators as asked.
    Convert(lines, PlaylistFormat::M3u8, {.Separator = '\\', .Paths = PathStyle::Relative});
    EXPECT_EQ(test::ReadFile(folder_ / "out/list.m3u8"),
              "#EXTM3U\r\n..\\Music\\Björk\\Debut\\01 Human Behaviour.mp3\r\nx\\Dup.mp3\r\n");
    // The prefix removed from it, and the new one put in its place.
    Convert(lines, PlaylistFormat::M3u8, {.Prefix = library_.Path() + "/", .NewPrefix = "/sd/"});
    EXPECT_EQ(test::ReadFile(folder_ / "out/list.m3u8"),
              "#EXTM3U\r\n/sd/Björk/Debut/01 Human Behaviour.mp3\r\nx/Dup.mp3\r\n");
}

// Names that are no UTF-8: an entry whose file is there as the output writes it is not
// missing; a file found whose name the output cannot hold is no answer, which is told, and the
// entry stays; in XSPF, which holds any name, it is written.
TEST_F(RelinkRunTest, KeepsTheBytesOfNamesWhereTheOutputHoldsThemAndTellsWhereNot) {
    for (const PlaylistFormat to : {PlaylistFormat::M3u, PlaylistFormat::M3u8, PlaylistFormat::Wpl,
                                    PlaylistFormat::Xspf, PlaylistFormat::Pls}) {
        SCOPED_TRACE(FormatOf(to));
        const bool holdsBytes = to == PlaylistFormat::Xspf;
        // Windows-1252, as a Windows machine saved it.
        RunResult result = Convert("..\\Music\\Beyonc\xe9\\Halo.mp3\r\n/gone/caf\xe9.mp3\r\n", to,
                                   {.Separator = '/'});
        ASSERT_TRUE(result.Succeeded());
        EXPECT_EQ(observer_.entries,
                  (std::vector<std::string>{
                      "../Music/Beyoncé/Halo.mp3",
                      holdsBytes ? library_ / "Latin/caf\xe9.mp3" : "/gone/café.mp3"}));
        const RunFindings& found = result.Findings;
        EXPECT_EQ(found[FindingKind::Relinked].Count, holdsBytes ? 1u : 0u);
        EXPECT_EQ(found[FindingKind::UnfitInLibrary].Count, holdsBytes ? 0u : 1u);
        EXPECT_EQ(found[FindingKind::UnfitInLibrary].FirstLine, holdsBytes ? 0u : 2u);
        EXPECT_EQ(found[FindingKind::NotInLibrary].Count, 0u);
        EXPECT_EQ(found[FindingKind::LossyEntries].Count, 0u);
    }
}

// A relinked entry is told as found again alone, though the file found does not begin with the
// prefix; an entry with a name no file system holds names no file, and is looked for.
TEST_F(RelinkRunTest, TellsARelinkedEntryOnceAndLooksForNamesTooLong) {
    const std::string tooLong = "/nowhere/" + std::string(256, 'n') + ".mp3";
    const RunResult result = Convert("/nowhere/x/Song.mp3\r\n" + tooLong + "\r\n",
                                     PlaylistFormat::M3u8, {.Prefix = "/nowhere/"});
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(observer_.entries,
              (std::vector<std::string>{library_ / "a/Song.mp3", tooLong.substr(9)}));
    const RunFindings& found = result.Findings;
    EXPECT_EQ(found[FindingKind::Relinked].Count, 1u);
    EXPECT_EQ(found[FindingKind::UnprefixedEntries].Count, 0u);
    EXPECT_EQ(found[FindingKind::NotInLibrary].Count, 1u);
    EXPECT_EQ(found[FindingKind::NotInLibrary].FirstLine, 2u);
}

// Entries written from the output's folder or from the root, by their names alone.
struct PathStyleCase {
    std::string name;
    PathStyle style;
    std::string entry, written;
};

void PrintTo(const PathStyleCase& row, std::ostream* out) { *out << row.name; }

class PathStyleTest : public ::testing::TestWithParam<PathStyleCase> {};

TEST_P(PathStyleTest, WritesEachEntryAsAsked) {
    TempFolder folder;
    ::mkdir((folder / "Lists").c_str(), 0755);
    ::mkdir((folder / "Lists/Phone").c_str(), 0755);
    ::mkdir((folder / "Out").c_str(), 0755);
    // A placeholder for the folder's path, which differs from run to run.
    auto filled = [&](std::string text) {
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@'))
            text.replace(at, 1, folder.Path());
        return text;
    };
    WriteFile(folder / "Lists/Phone/in.m3u8", filled(GetParam().entry) + "\n");
    const std::string output = folder / "Out/out.m3u8";
    test::RecordingObserver observer;
    ConversionRun({.InputPath = folder / "Lists/Phone/in.m3u8",
                   .OutputPath = output,
                   .Paths = GetParam().style,
                   .OutputFormat = PlaylistFormat::M3u8},
                  observer, {.Sync = false});
    EXPECT_EQ(test::ReadFile(output), "#EXTM3U\r\n" + filled(GetParam().written) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PathStyleTest,
    ::testing::Values(
        PathStyleCase{"RelativeFromTheOutputsFolder", PathStyle::Relative, "@/Music/a b.mp3",
                      "../Music/a b.mp3"},
        PathStyleCase{"RelativeIntoTheOutputsFolder", PathStyle::Relative, "@/Out/x/a.mp3",
                      "x/a.mp3"},
        PathStyleCase{"RelativeDotsResolvedByName", PathStyle::Relative, "@/Music/../Out/./a.mp3",
                      "a.mp3"},
        PathStyleCase{"RelativeKeepsADrive", PathStyle::Relative, "C:\\Music\\a.mp3",
                      "C:\\Music\\a.mp3"},
        PathStyleCase{"RelativeKeepsAShare", PathStyle::Relative, "\\\\nas\\Music\\a.mp3",
                      "\\\\nas\\Music\\a.mp3"},
        PathStyleCase{"RelativeKeepsASlashedShare", PathStyle::Relative, "//nas/Music/a.mp3",
                      "//nas/Music/a.mp3"},
        PathStyleCase{"RelativeKeepsRelative", PathStyle::Relative, "a.mp3", "a.mp3"},
        PathStyleCase{"RelativeKeepsAStream", PathStyle::Relative, "http://h/@/a.mp3",
                      "http://h/@/a.mp3"},
        PathStyleCase{"RelativeKeepsAFileUri", PathStyle::Relative, "file://@/a.mp3",
                      "file://@/a.mp3"},
        PathStyleCase{"AbsoluteFromTheInputsFolder", PathStyle::Absolute, "a.mp3",
                      "@/Lists/Phone/a.mp3"},
        PathStyleCase{"AbsoluteDotsResolvedByName", PathStyle::Absolute, "../../Music/./a.mp3",
                      "@/Music/a.mp3"},
        PathStyleCase{"AbsoluteKeepsAbsolute", PathStyle::Absolute, "/srv/a.mp3", "/srv/a.mp3"},
        PathStyleCase{"AbsoluteKeepsADrive", PathStyle::Absolute, "C:\\a.mp3", "C:\\a.mp3"},
        PathStyleCase{"AbsoluteKeepsAStream", PathStyle::Absolute, "rtsp://h/a", "rtsp://h/a"},
        PathStyleCase{"AsWrittenKeepsBoth", PathStyle::AsWritten, "../a.mp3", "../a.mp3"}),
    test::CaseName());

}  // namespace
}  // namespace tamvero
