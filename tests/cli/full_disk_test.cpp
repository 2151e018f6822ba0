// tamvero-convert on a disk that fills, and under a limit on file sizes, as real processes: an
// existing output is replaced whole, or not at all, and the messages say which.
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::FolderEntries;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

const std::string kProgram = TAMVERO_CONVERT_PATH;
constexpr uid_t kNobody = 65534;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string M3u8(int entries) {
    std::string text = "#EXTM3U\n";
    for (int i = 0; i < entries; ++i)
        text += "/m/Some Artist/Some Album/" + std::to_string(i) + ".mp3\n";
    return text;
}

// A tmpfs of `size` mounted at `folder`/disk for as long as it lives; root alone may mount one.
class SmallDisk {
  public:
    SmallDisk(const TempFolder& folder, const std::string& size) : path_(folder / "disk") {
        if (::mkdir(path_.c_str(), 0755) != 0) return;
        mounted_ = ::geteuid() == 0 && ::mount("tamvero-test", path_.c_str(), "tmpfs", 0,
                                               ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    // Takes all but `free` bytes of the disk's free space, in a file of its own.
    void Fill(const std::string& name, std::size_t keepFree) const {
        struct statvfs info {};
        if (::statvfs(path_.c_str(), &info) != 0) return;
        const std::size_t free = info.f_bavail * info.f_frsize;
        if (free > keepFree) WriteFile(*this / name, std::string(free - keepFree, 'f'));
    }

  private:
    std::string path_;
    bool mounted_ = false;
};

// Two outputs on a disk that fills at one point or another of their writing: both are
// replaced, or neither, and a failure names both.
TEST(FullDiskTest, DocumentAndCopyAreReplacedTogetherOrNotAtAll) {
    TempFolder folder;
    SmallDisk disk(folder, "420k");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs takes root";
    WriteFile(folder / "Mix.m3u8", M3u8(3000));
    // The outputs as they are to be, written where there is room.
    auto whole = test::RunProgram(
        kProgram, {"-q", "--no-sync", "-o", folder / "Mix.wpl", folder / "Mix.m3u8"});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const std::string document = ReadFile(folder / "Mix.wpl"), copy = ReadFile(folder / "Mix.m3u");
    int failed = 0, written = 0;
    for (std::size_t keepFree = 0; keepFree <= document.size() + copy.size() + 16384;
         keepFree += 12288) {
        SCOPED_TRACE("bytes left free: " + std::to_string(keepFree));
        WriteFile(disk / "Mix.wpl", "old document");
        WriteFile(disk / "Mix.m3u", "old copy");
        ::unlink((disk / "filler").c_str());
        disk.Fill("filler", keepFree);
        auto run = test::RunProgram(kProgram, {"-f", "-o", disk / "Mix.wpl", folder / "Mix.m3u8"});
        EXPECT_EQ(FolderEntries(disk / ""),
                  (std::vector<std::string>{"Mix.m3u", "Mix.wpl", "filler"}));
        if (run.exitCode == 0) {
            ++written;
            EXPECT_EQ(ReadFile(disk / "Mix.wpl"), document);
            EXPECT_EQ(ReadFile(disk / "Mix.m3u"), copy);
            continue;
        }
        ++failed;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(ReadFile(disk / "Mix.wpl"), "old document");
        EXPECT_EQ(ReadFile(disk / "Mix.m3u"), "old copy");
        EXPECT_TRUE(Contains(run.err, "No space left on device")) << run.err;
        for (const char* name : {"Mix.wpl", "Mix.m3u"})
            EXPECT_TRUE(Contains(run.err, disk / name + " was not written; the existing file was "
                                                        "left unchanged"))
                << run.err;
    }
    EXPECT_GT(failed, 1);
    EXPECT_GT(written, 0);
}

// A folder nobody may add to, with a file nobody may write: the file is written in place, and
// only once the space for the new text is set aside in it.
TEST(FullDiskTest, FileWrittenInPlaceIsWholeOrAsItWas) {
    TempFolder folder;
    SmallDisk disk(folder, "192k");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs takes root";
    if (!test::MayRunAs(kNobody)) GTEST_SKIP() << "root here cannot become nobody";
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    const std::string program = folder / "tamvero-convert", temporaryFolder = folder / "tmp";
    WriteFile(program, ReadFile(kProgram));
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(temporaryFolder.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(temporaryFolder.c_str(), 01777), 0);
    std::string pls = "[playlist]\n";
    for (int i = 1; i <= 2000; ++i)
        pls += "File" + std::to_string(i) + "=m/" + std::to_string(i) + ".mp3\n";
    WriteFile(folder / "radio.pls", pls);
    auto whole = test::RunProgram(kProgram, {"-q", "--no-sync", "--to", "xspf", "-o",
                                             folder / "radio.xspf", folder / "radio.pls"});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const std::string document = ReadFile(folder / "radio.xspf");
    ASSERT_LT(document.size(), 160u << 10);
    const std::string locked = disk / "locked", target = locked + "/radio.xspf";
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    const std::string old = "<?xml version=\"1.0\"?><playlist/>";
    int failed = 0, written = 0;
    // No room at all, some, nearly enough, and enough.
    for (std::size_t keepFree :
         {std::size_t{0}, std::size_t{40} << 10, document.size() - 4096, document.size() + 8192}) {
        SCOPED_TRACE("bytes left free: " + std::to_string(keepFree));
        ::chmod(locked.c_str(), 0755);
        WriteFile(target, old);
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
        ::unlink((disk / "filler").c_str());
        disk.Fill("filler", keepFree);
        const pid_t pid = test::StartProgram("/usr/bin/env",
                                             {"TMPDIR=" + temporaryFolder, program, "-f", "--to",
                                              "xspf", "-o", target, folder / "radio.pls"},
                                             -1, folder / "err", kNobody);
        const int status = test::WaitForProgram(pid);
        const std::string err = ReadFile(folder / "err");
        EXPECT_TRUE(FolderEntries(temporaryFolder).empty());
        EXPECT_EQ(FolderEntries(locked), (std::vector<std::string>{"radio.xspf"}));
        if (status == 0) {
            ++written;
            EXPECT_EQ(ReadFile(target), document);
            continue;
        }
        ++failed;
        EXPECT_EQ(status, 1) << err;
        EXPECT_EQ(ReadFile(target), old);
        EXPECT_TRUE(Contains(err, "No space left on device")) << err;
        EXPECT_TRUE(
            Contains(err, target + " was not written; the existing file was left unchanged"))
            << err;
    }
    EXPECT_GT(failed, 1);
    EXPECT_GT(written, 0);
}

// A limit on file sizes below the new text's: the write fails, and is reported, instead of
// the signal ending the program with its new files left behind.
TEST(FileSizeLimitTest, OutputsBeyondTheLimitAreReportedAndReplaceNothing) {
    TempFolder folder;
    WriteFile(folder / "Mix.m3u8", M3u8(3000));
    WriteFile(folder / "Mix.wpl", "old document");
    WriteFile(folder / "Mix.m3u", "old copy");
    auto run = test::RunProgram("/usr/bin/prlimit",
                                {"--fsize=65536", "--", kProgram, "-f", folder / "Mix.m3u8"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, "File too large")) << run.err;
    EXPECT_EQ(ReadFile(folder / "Mix.wpl"), "old document");
    EXPECT_EQ(ReadFile(folder / "Mix.m3u"), "old copy");
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"Mix.m3u", "Mix.m3u8", "Mix.wpl"}));
}

}  // namespace
}  // namespace tamvero
