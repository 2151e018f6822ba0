// tamvero-convert killed in the middle of a big conversion, as a real process.
#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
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
        pid_t pid = test::StartProgram(kProgram, {"-p", "/home/me/Music/", folder / "Mix.m3u8"}, -1,
                                       folder / "err");
        const std::string temporary = folder / ".Mix.wpl.tamvero-tmp";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            struct stat info {};
            if (::stat(temporary.c_str(), &info) == 0 && info.st_size > (1 << 20)) break;
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the conversion never got under way";
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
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
    auto result = test::RunProgram(kProgram, {"--no-sync", folder / "Mix.m3u8"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"Mix.m3u", "Mix.m3u8", "Mix.wpl", "err"}));
}

TEST_F(InterruptionTest, TerminatedConversionLeavesNothingButTheOldDocument) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        pid_t pid = StartAndWaitForWriting();
        ASSERT_EQ(::kill(pid, signal), 0);
        EXPECT_EQ(test::WaitForProgram(pid), 128 + signal);
        EXPECT_EQ(ReadFile(folder / "Mix.wpl"), kOldDocument);
        EXPECT_EQ(FolderEntries(folder.Path()),
                  (std::vector<std::string>{"Mix.m3u8", "Mix.wpl", "err"}))
            << "signal " << signal;
    }
}

}  // namespace
}  // namespace tamvero
