// tamvero-convert killed in the middle of a big conversion, as a real process.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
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

bool WaitUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

off_t FileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// Waits until `folder` holds a new file of `target` with more than 1 MiB in it.
void WaitForNewFile(const std::string& folder, const std::string& target) {
    const std::string start = "." + target + ".";
    const bool found = WaitUntil([&] {
        for (const std::string& name : FolderEntries(folder))
            if (name.starts_with(start) && name.ends_with(".tamvero-tmp") &&
                FileSize(folder + "/" + name) > (1 << 20))
                return true;
        return false;
    });
    if (!found) ADD_FAILURE() << "the conversion never got under way";
}

class InterruptionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string input = "#EXTM3U\n";
        for (int i = 0; i < 1500000; ++i)
            input += "/home/me/Music/Some Artist/Some Album/" + std::to_string(i) + ".flac\n";
        WriteFile(folder / "Mix.m3u8", input);
        WriteFile(folder / "Mix.wpl", kOldDocument);
    }

    // Starts a conversion and waits until its new document is well under way.
    pid_t StartAndWaitForWriting() {
        pid_t pid =
            test::StartProgram(kProgram, {"--force", "-p", "/home/me/Music/", folder / "Mix.m3u8"},
                               -1, folder / "err");
        WaitForNewFile(folder.Path(), "Mix.wpl");
        return pid;
    }

    static constexpr const char* kOldDocument = "<?wpl version=\"1.0\"?>the user's old list";
    TempFolder folder;
};

TEST_F(InterruptionTest, KilledConversionLeavesTheOldDocument) {
    pid_t pid = StartAndWaitForWriting();
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    EXPECT_EQ(test::WaitForProgram(pid), 128 + SIGKILL);
    EXPECT_EQ(ReadFile(folder / "Mix.wpl"), kOldDocument);
    for (const std::string& name : FolderEntries(folder.Path()))
        EXPECT_TRUE(name == "Mix.m3u8" || name == "Mix.wpl" || name == "err" || name[0] == '.')
            << name;

    // The next conversion takes the place of what the killed one left.
    auto result = test::RunProgram(kProgram, {"--force", "--no-sync", folder / "Mix.m3u8"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"Mix.m3u", "Mix.m3u8", "Mix.wpl", "err"}));
}

TEST_F(InterruptionTest, TerminatedConversionLeavesNothingButTheOldDocument) {
    const struct rlimit noCore {};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCore), 0);  // from SIGQUIT
    // Any signal whose default ends the program, not only those a user sends most.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGRTMIN + 3}) {
        pid_t pid = StartAndWaitForWriting();
        ASSERT_EQ(::kill(pid, signal), 0);
        EXPECT_EQ(test::WaitForProgram(pid), 128 + signal);
        EXPECT_EQ(ReadFile(folder / "Mix.wpl"), kOldDocument);
        EXPECT_EQ(FolderEntries(folder.Path()),
                  (std::vector<std::string>{"Mix.m3u8", "Mix.wpl", "err"}))
            << "signal " << signal;
    }
}

TEST_F(InterruptionTest, ConversionBetweenOtherFormatsLeavesTheOldPlaylist) {
    auto wpl = test::RunProgram(kProgram,
                                {"-q", "--no-sync", "-o", folder / "Big.wpl", folder / "Mix.m3u8"});
    ASSERT_EQ(wpl.exitCode, 0) << wpl.err;
    const std::string old = "#EXTM3U\r\nthe user's old list\r\n";
    for (int signal : {SIGKILL, SIGTERM}) {
        WriteFile(folder / "Out.m3u8", old);
        pid_t pid = test::StartProgram(
            kProgram, {"-f", "--to", "m3u8", "-o", folder / "Out.m3u8", folder / "Big.wpl"}, -1,
            folder / "err");
        WaitForNewFile(folder.Path(), "Out.m3u8");
        ASSERT_EQ(::kill(pid, signal), 0);
        EXPECT_EQ(test::WaitForProgram(pid), 128 + signal);
        EXPECT_EQ(ReadFile(folder / "Out.m3u8"), old) << "signal " << signal;
    }
}

// What a kill left in $TMPDIR of a target written in place goes with the next conversion of
// that target, in place or not; another target's stays.
TEST(StaleTemporaryTest, NextConversionOfTheTargetSweepsTheTemporaryFolder) {
    TempFolder folder;
    ASSERT_EQ(::mkdir((folder / "tmp").c_str(), 0755), 0);
    WriteFile(folder / "Mix.m3u8", "/m/a.mp3\n");
    WriteFile(folder / "tmp/.Mix.wpl.k1ll3d.tamvero-tmp", std::string(1 << 20, 'x'));
    WriteFile(folder / "tmp/.Other.wpl.k1ll3d.tamvero-tmp", "another target's");
    const char* previous = std::getenv("TMPDIR");
    const std::string previousFolder = previous ? previous : "";
    ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    const auto result = test::RunProgram(kProgram, {"-q", "--no-copy", folder / "Mix.m3u8"});
    if (previous)
        ::setenv("TMPDIR", previousFolder.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(FolderEntries(folder / "tmp"),
              (std::vector<std::string>{".Other.wpl.k1ll3d.tamvero-tmp"}));
}

// The one case written in place: a folder that takes no new file, with a WPL that may be
// written. The new document is made whole in $TMPDIR first and only then copied in.
class InPlaceInterruptionTest : public InterruptionTest {
  protected:
    void SetUp() override {
        InterruptionTest::SetUp();
        if (::geteuid() == 0 && !test::MayRunAs(65534))
            GTEST_SKIP() << "root here cannot become nobody";
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
        WriteFile(program, ReadFile(kProgram));
        ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(temporaryFolder.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(temporaryFolder.c_str(), 01777), 0);
        ASSERT_EQ(::mkdir(lockedFolder.c_str(), 0755), 0);
        WriteFile(target, kOldDocument);
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(lockedFolder.c_str(), 0555), 0);
        // The new document as it is to be, converted where new files may be made.
        ASSERT_EQ(::mkdir((folder / "expected").c_str(), 0755), 0);
        auto expected = test::RunProgram(kProgram, Arguments(folder / "expected/Mix.wpl"));
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        newDocument = ReadFile(folder / "expected/Mix.wpl");
        ::unlink((folder / "expected/Mix.wpl").c_str());
        const char* previous = std::getenv("TMPDIR");
        if (previous) previousTemporaryFolder = previous;
        ::setenv("TMPDIR", temporaryFolder.c_str(), 1);
    }
    void TearDown() override {
        if (previousTemporaryFolder.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", previousTemporaryFolder.c_str(), 1);
    }

    std::vector<std::string> Arguments(const std::string& output) const {
        return {"--no-copy", "-p", "/home/me/Music/", "-o", output, folder / "Mix.m3u8"};
    }
    // Root may create files anywhere: the converter then runs as nobody, from a copy that
    // nobody may run wherever the build folder is.
    pid_t Start() const {
        return test::StartProgram(program, Arguments(target), -1, folder / "err",
                                  ::geteuid() == 0 ? kNobody : uid_t(-1));
    }

    static constexpr uid_t kNobody = 65534;
    const std::string temporaryFolder = folder / "tmp";
    const std::string lockedFolder = folder / "locked";
    const std::string target = lockedFolder + "/Mix.wpl";
    const std::string program = folder / "tamvero-convert";
    std::string newDocument, previousTemporaryFolder;
};

TEST_F(InPlaceInterruptionTest, SignalBeforeTheCopyLeavesTheOldDocument) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        pid_t pid = Start();
        WaitForNewFile(temporaryFolder, "Mix.wpl");
        ASSERT_EQ(::kill(pid, signal), 0);
        EXPECT_EQ(test::WaitForProgram(pid), 128 + signal);
        EXPECT_EQ(ReadFile(target), kOldDocument) << "signal " << signal;
        EXPECT_EQ(FolderEntries(lockedFolder), (std::vector<std::string>{"Mix.wpl"}));
        if (signal != SIGKILL) {
            EXPECT_TRUE(FolderEntries(temporaryFolder).empty()) << "signal " << signal;
        }
    }
    // What the killed one left is taken away by the next.
    pid_t pid = Start();
    EXPECT_EQ(test::WaitForProgram(pid), 0) << ReadFile(folder / "err");
    EXPECT_EQ(ReadFile(target), newDocument);
    EXPECT_TRUE(FolderEntries(temporaryFolder).empty());
    EXPECT_NE(ReadFile(folder / "err").find("written in place"), std::string::npos);
}

TEST_F(InPlaceInterruptionTest, SignalDuringTheCopyWaitsUntilItIsWhole) {
    // Ctrl-\ dumps no core here. Every other signal at every point of the copy: see
    // HeldSignalsTest.
    const struct rlimit noCore {};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCore), 0);
    for (int signal : {SIGINT, SIGTERM, SIGQUIT}) {
        WriteFile(target, kOldDocument);
        pid_t pid = Start();
        ASSERT_TRUE(WaitUntil([&] { return FileSize(target) > (1 << 20); }))
            << "the copy never began";
        ASSERT_EQ(::kill(pid, signal), 0);
        const int status = test::WaitForProgram(pid);
        // Ended by the signal once the copy was whole, or done before it came.
        EXPECT_TRUE(status == 128 + signal || status == 0) << status;
        EXPECT_TRUE(ReadFile(target) == newDocument) << "signal " << signal;
        EXPECT_TRUE(FolderEntries(temporaryFolder).empty());
    }
}

}  // namespace
}  // namespace tamvero
