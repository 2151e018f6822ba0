// One whole conversion, with side copy, once for every file call it makes: that call fails,
// or (for reads and writes) returns a short count. Every output is then either exactly what it
// was before or the complete new file, and nothing else is left in the folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conversion_run.h"
#include "faulty_file_calls.h"
#include "recording_observer.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::Call;
using test::CallName;
using test::FaultyFileCalls;
using test::FolderEntries;
using test::ReadFile;
using test::RecordingObserver;
using test::TempFolder;
using test::WriteFile;

// Makes an input of a header and 30 entries with CR LF ends, whose paths under /m/ hold spaces and
// an '&'. That is enough lines for each kind of file call to be made many times.
std::string Input() {
    std::string text = "#EXTM3U\r\n";
    for (int i = 0; i < 30; ++i)
        text += "#EXTINF:" + std::to_string(i) + ",x\r\n/m/Artist & Co/track " + std::to_string(i) +
                ".mp3\r\n";
    return text;
}

// A case is which kind of call to spoil, which occurrence of it counting from 1, whether it fails
// or comes up short, and whether old outputs stand at the targets beforehand.
struct FaultCase {
    Call kind;
    std::size_t nth;
    FaultyFileCalls::Fault fault;
    bool outputsExist;  // the outputs' targets are there before the run
};

// Names a case in the scoped trace, so that a failing expectation shows which call was spoiled.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << CallName(fault.kind) << " number " << fault.nth
         << (fault.fault == FaultyFileCalls::Fault::Error ? " fails" : " is short")
         << (fault.outputsExist ? ", outputs exist" : ", outputs are new");
}

class FaultInjectionTest : public ::testing::Test {
  protected:
    // Before any faulty run, a clean run is made once with new outputs and once over old ones. It
    // counts how often each kind of call happens and keeps the outputs as the expected text. Both
    // clean runs write the same names, so the second's text stands for both. One case is added for
    // each counted call: an error for every call, and also a short count for reads and writes.
    void SetUp() override {
        WriteFile(folder / "in.m3u8", Input());
        for (bool exist : {false, true}) {
            const std::string runFolder = folder / (exist ? "existing" : "new");
            ASSERT_EQ(::mkdir(runFolder.c_str(), 0755), 0);
            if (exist) PlaceOldOutputs(runFolder);
            FaultyFileCalls counting;
            RecordingObserver observer;
            ConversionRun({folder / "in.m3u8", runFolder + "/x.wpl", "/m/", true}, observer,
                          {&counting, 128});
            // The clean run must report nothing, or the expected outputs would themselves be
            // partial.
            ASSERT_TRUE(observer.failures.empty());
            document = ReadFile(runFolder + "/x.wpl");
            sideCopy = ReadFile(runFolder + "/x.m3u");
            for (Call kind : test::kEveryCall) {
                for (std::size_t n = 1; n <= counting.Count(kind); ++n) {
                    cases.push_back({kind, n, FaultyFileCalls::Fault::Error, exist});
                    if (kind == Call::Read || kind == Call::Write)
                        cases.push_back({kind, n, FaultyFileCalls::Fault::ShortCount, exist});
                }
            }
        }
    }

    // Puts the old outputs in place and gives the document mode 0640. A replaced document must
    // keep that mode, as checked below.
    static void PlaceOldOutputs(const std::string& runFolder) {
        WriteFile(runFolder + "/x.wpl", "old document");
        WriteFile(runFolder + "/x.m3u", "old side copy");
        ::chmod((runFolder + "/x.wpl").c_str(), 0640);
    }

    TempFolder folder;
    std::string document, sideCopy;
    std::vector<FaultCase> cases;
};

TEST_F(FaultInjectionTest, EveryOutputIsOldOrWholeAndEveryFailureIsReported) {
    ASSERT_GT(cases.size(), 60u);  // every kind of call was seen
    int run = 0;
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(::testing::PrintToString(fault));
        // Each run in a folder of its own, with the same file names, so the titles match.
        const std::string runFolder = folder / ("run" + std::to_string(++run));
        ASSERT_EQ(::mkdir(runFolder.c_str(), 0755), 0);
        if (fault.outputsExist) PlaceOldOutputs(runFolder);
        const std::string output = runFolder + "/x.wpl", sideCopyPath = runFolder + "/x.m3u";
        // Only the nth call of the chosen kind is spoiled. Every other call goes through to the
        // system.
        FaultyFileCalls calls;
        calls.FailNth(fault.kind, fault.nth, fault.fault);
        RecordingObserver observer;
        ConversionRun({folder / "in.m3u8", output, "/m/", true}, observer, {&calls, 128});

        // The input must never be touched, whatever failed.
        ASSERT_EQ(ReadFile(folder / "in.m3u8"), Input());
        const std::vector<std::string> kOutputs{"x.m3u", "x.wpl"};
        // When old outputs stood there before, or nothing was reported unwritten, both names must
        // be present. Otherwise only the check below applies: that no name other than the two
        // outputs is left.
        EXPECT_EQ(FolderEntries(runFolder), fault.outputsExist || observer.unwritten.empty()
                                                ? kOutputs
                                                : FolderEntries(runFolder));
        for (const std::string& name : FolderEntries(runFolder))
            EXPECT_TRUE(name == "x.wpl" || name == "x.m3u") << "left behind: " << name;

        const std::string gotDocument = ReadFile(output), gotSideCopy = ReadFile(sideCopyPath);
        // With old outputs, "old" means their exact old text. With none, it means the output is
        // absent.
        const bool documentOld =
            fault.outputsExist ? gotDocument == "old document" : !test::FileExists(output);
        const bool sideCopyOld =
            fault.outputsExist ? gotSideCopy == "old side copy" : !test::FileExists(sideCopyPath);
        EXPECT_TRUE(gotDocument == document || documentOld) << gotDocument;
        EXPECT_TRUE(gotSideCopy == sideCopy || sideCopyOld) << gotSideCopy;
        // A replaced document keeps the 0640 mode of the one it replaced.
        if (fault.outputsExist && gotDocument == document) {
            struct stat info {};
            ASSERT_EQ(::stat(output.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0640u);
        }
        // One unwritten report for each output that differs from the clean run's, so no output
        // changes or stays old without being reported.
        EXPECT_EQ(observer.unwritten.size(),
                  std::size_t(gotDocument != document) + std::size_t(gotSideCopy != sideCopy));

        // Only a refused change of owner or hint is quiet: the system allows what it allows.
        const bool quiet = fault.fault == FaultyFileCalls::Fault::ShortCount ||
                           fault.kind == Call::ChangeOwner || fault.kind == Call::DropCachedPages;
        // Short counts are completed, and a refused owner change or page drop is allowed. So in
        // these cases both outputs must come out whole and nothing may be reported.
        if (quiet) {
            EXPECT_TRUE(observer.failures.empty());
            EXPECT_EQ(gotDocument, document);
            EXPECT_EQ(gotSideCopy, sideCopy);
        } else {
            EXPECT_FALSE(observer.failures.empty());
        }
        // A reported failure names only the input or one of the two outputs, never a new file's
        // name.
        for (const FileFailure& failure : observer.failures)
            EXPECT_TRUE(failure.path == folder / "in.m3u8" || failure.path == output ||
                        failure.path == sideCopyPath)
                << failure.path;
    }
}

// Every read from the second onward fails, and so does the first unlink. That unlink is the
// removal of the side copy's new file. Both failures are reported in that order, the removal under
// the new file's dot-prefixed name.
TEST(FaultInjectionCleanUpTest, NewFileThatCannotBeRemovedIsReported) {
    TempFolder folder;
    WriteFile(folder / "in.m3u8", Input());
    FaultyFileCalls calls;
    calls.FailFrom(Call::Read, 2, EIO);
    calls.FailNth(Call::Unlink, 1);
    RecordingObserver observer;
    ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer, {&calls, 128});
    ASSERT_EQ(observer.failures.size(), 2u);
    EXPECT_EQ(observer.failures[0].operation, FileOperation::Read);
    EXPECT_EQ(observer.failures[1].operation, FileOperation::Remove);
    EXPECT_EQ(observer.failures[1].path, folder / ".x.m3u.tamvero-tmp");
}

}  // namespace
}  // namespace tamvero
