// Every signal that would end the converter, sent at the start, in the middle and at the end of
// the copy into a target written in place: the copy is whole first, then the signal acts.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/ending_signals.h"
#include "convert/files/line_writer.h"
#include "convert/files/temporary_files.h"
#include "faulty_file_calls.h"
#include "run_program.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::Call;
using test::FaultyFileCalls;
using test::FolderEntries;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

constexpr int kLines = 100;  // one write each into the new file, then one each into the target

std::string Line(int i) { return std::string(14, static_cast<char>('a' + i % 26)); }

// In a child with the converter's handlers: writes the target in place and, just before the
// copy's write number `copyWrite`, sends itself the signal. Gives how the child ended.
int WriteInPlaceSignalled(const std::string& target, const std::string& temporaryFolder, int signal,
                          std::size_t copyWrite) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_DUMPABLE, 0);  // no core files from the signals that dump one
        ::setenv("TMPDIR", temporaryFolder.c_str(), 1);
        if (!HandleEndingSignals()) ::_exit(100);
        FaultyFileCalls calls;
        calls.FailNth(Call::Open, 2, FaultyFileCalls::Fault::Error, EACCES);  // none beside it
        calls.BeforeWrite(kLines + copyWrite, [signal] { ::kill(::getpid(), signal); });
        LineWriter writer(calls, 16, /*sync=*/false);
        writer.OpenForWriting(target);
        if (!writer.WrittenInPlace()) ::_exit(101);
        for (int i = 0; i < kLines; ++i) writer.WriteLine(Line(i));
        writer.CloseFile();
        ::_exit(writer.Committed() ? 0 : 102);
    }
    return test::WaitForProgram(pid);
}

TEST(HeldSignalsTest, CopyInPlaceIsWholeBeforeAnySignalActs) {
    TempFolder folder;
    const std::string temporaryFolder = folder / "tmp", target = folder / "out.wpl";
    ASSERT_EQ(::mkdir(temporaryFolder.c_str(), 0700), 0);
    std::string text;
    for (int i = 0; i < kLines; ++i) text += Line(i) + "\r\n";
    const sigset_t caught = CaughtEndingSignalSet();
    std::vector<int> signals{SIGPIPE, SIGXFSZ};  // ignored: the run goes on to its end
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&caught, signal) == 1) signals.push_back(signal);
    ASSERT_GE(signals.size(), 40u);  // the real-time signals among them
    for (int signal : signals) {
        for (std::size_t copyWrite :
             {std::size_t{1}, std::size_t{kLines / 2}, std::size_t{kLines}}) {
            SCOPED_TRACE("signal " + std::to_string(signal) + " before write " +
                         std::to_string(copyWrite) + " of the copy");
            WriteFile(target, "the old document, longer than nothing");
            const int ended = WriteInPlaceSignalled(target, temporaryFolder, signal, copyWrite);
            EXPECT_EQ(ended, signal == SIGPIPE || signal == SIGXFSZ ? 0 : 128 + signal);
            EXPECT_EQ(ReadFile(target), text);
            EXPECT_TRUE(FolderEntries(temporaryFolder).empty());
        }
    }
}

// A signal that was ignored when the converter started (nohup's SIGHUP, the SIGINT and SIGQUIT
// of a shell's background job) stays ignored: sent in the middle of a write, it ends nothing.
TEST(HeldSignalsTest, SignalIgnoredAtStartStaysIgnored) {
    TempFolder folder;
    const std::string target = folder / "out.wpl";
    std::string text;
    for (int i = 0; i < kLines; ++i) text += Line(i) + "\r\n";
    for (int signal : {SIGHUP, SIGINT, SIGQUIT}) {
        SCOPED_TRACE("signal " + std::to_string(signal));
        WriteFile(target, "the old document");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_DUMPABLE, 0);
            ::signal(signal, SIG_IGN);
            if (!HandleEndingSignals()) ::_exit(100);
            FaultyFileCalls calls;
            calls.BeforeWrite(kLines / 2, [signal] { ::kill(::getpid(), signal); });
            LineWriter writer(calls, 16, /*sync=*/false);
            writer.OpenForWriting(target);
            for (int i = 0; i < kLines; ++i) writer.WriteLine(Line(i));
            writer.CloseFile();
            ::_exit(writer.Committed() ? 0 : 102);
        }
        EXPECT_EQ(test::WaitForProgram(pid), 0);
        EXPECT_EQ(ReadFile(target), text);
        EXPECT_EQ(FolderEntries(folder.Path()).size(), 1u);
    }
}

}  // namespace
}  // namespace tamvero
