// One whole conversion, with side copy, once for every file call it makes: that call fails,
// or (for reads and writes) returns a short count; for new outputs, existing ones and ones
// written in place. Every output is then either exactly what it was before or the complete new
// file (both, or neither), or, written in place, exactly what the report says; nothing else is
// left in the folder, and no descriptor stays open.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "convert/run/conversion_run.h"
#include "faulty_file_calls.h"
#include "recording_observer.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::Call;
using test::CallName;
using test::FaultyFileCalls;
using test::FileExists;
using test::FolderEntries;
using test::ReadFile;
using test::RecordingObserver;
using test::TempFolder;
using test::UnwrittenCount;
using test::WriteFile;

std::string Input() {
    std::string text = "#EXTM3U\r\n";
    for (int i = 0; i < 30; ++i)
        text += "#EXTINF:" + std::to_string(i) + ",x\r\n/m/Artist & Co/track " + std::to_string(i) +
                ".mp3\r\n";
    return text;
}

// What is at the outputs' places before the run.
enum class Targets {
    New,       // nothing
    Existing,  // old files, with a mode and an extended attribute of their own
    InPlace,   // old files, in a folder that takes no new file
};

struct FaultCase {
    Call kind;
    std::size_t nth;
    FaultyFileCalls::Fault fault;
    Targets targets;
    bool folderStat = false;  // a stat of the input's or the document's folder
};

// Counts the calls, and tells which stats are of folders (their paths end in "/").
class CountingFileCalls : public FaultyFileCalls {
  public:
    int StatPath(const char* path, struct stat* info) override {
        ++stats_;
        if (std::string_view(path).ends_with('/')) folderStats_.push_back(stats_);
        return FaultyFileCalls::StatPath(path, info);
    }
    bool FolderStat(std::size_t nth) const {
        return std::find(folderStats_.begin(), folderStats_.end(), nth) != folderStats_.end();
    }

  private:
    std::size_t stats_ = 0;
    std::vector<std::size_t> folderStats_;
};

const char* TargetsName(Targets targets) {
    switch (targets) {
        case Targets::New:
            return "outputs are new";
        case Targets::Existing:
            return "outputs exist";
        case Targets::InPlace:
            return "outputs are written in place";
    }
    return "?";
}

void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << CallName(fault.kind) << " number " << fault.nth
         << (fault.fault == FaultyFileCalls::Fault::Error ? " fails" : " is short") << ", "
         << TargetsName(fault.targets);
}

constexpr Targets kEveryTargets[] = {Targets::New, Targets::Existing, Targets::InPlace};

class FaultInjectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The new files of outputs written in place are made here.
        const char* previous = std::getenv("TMPDIR");
        if (previous) previousTemporaryFolder = previous;
        ASSERT_EQ(::mkdir(temporaryFolder.c_str(), 0755), 0);
        ::setenv("TMPDIR", temporaryFolder.c_str(), 1);
        WriteFile(folder / "in.m3u8", Input());
        for (Targets targets : kEveryTargets) {
            const std::string runFolder = folder / TargetsName(targets);
            ASSERT_EQ(::mkdir(runFolder.c_str(), 0755), 0);
            if (targets != Targets::New) PlaceOldOutputs(runFolder);
            CountingFileCalls counting;
            if (targets == Targets::InPlace) counting.RefuseNewFilesIn(runFolder + "/");
            RecordingObserver observer;
            const RunResult result =
                ConversionRun({folder / "in.m3u8", runFolder + "/x.wpl", "/m/", true}, observer,
                              {&counting, 128});
            ASSERT_TRUE(result.Failures.empty());
            document = ReadFile(runFolder + "/x.wpl");
            sideCopy = ReadFile(runFolder + "/x.m3u");
            for (Call kind : test::kEveryCall) {
                for (std::size_t n = 1; n <= counting.Count(kind); ++n) {
                    cases.push_back({kind, n, FaultyFileCalls::Fault::Error, targets,
                                     kind == Call::StatPath && counting.FolderStat(n)});
                    if (kind == Call::Read || kind == Call::Write)
                        cases.push_back({kind, n, FaultyFileCalls::Fault::ShortCount, targets});
                }
            }
        }
    }

    void TearDown() override {
        if (previousTemporaryFolder.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", previousTemporaryFolder.c_str(), 1);
    }

    static void PlaceOldOutputs(const std::string& runFolder) {
        WriteFile(runFolder + "/x.wpl", "old document");
        WriteFile(runFolder + "/x.m3u", "old side copy");
        ::chmod((runFolder + "/x.wpl").c_str(), 0640);
        // Where the file system has them; kept, so every call on them is reached.
        ::setxattr((runFolder + "/x.wpl").c_str(), "user.comment", "mine", 4, 0);
    }

    TempFolder folder;
    const std::string temporaryFolder = folder / "tmp";
    std::string previousTemporaryFolder;
    std::string document, sideCopy;
    std::vector<FaultCase> cases;
};

TEST_F(FaultInjectionTest, EveryOutputIsOldOrWholeAndEveryFailureIsReported) {
    ASSERT_GT(cases.size(), 100u);  // every kind of call was seen
    int run = 0;
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(::testing::PrintToString(fault));
        // Each run in a folder of its own, with the same file names, so the titles match.
        const std::string runFolder = folder / ("run" + std::to_string(++run));
        ASSERT_EQ(::mkdir(runFolder.c_str(), 0755), 0);
        const bool existed = fault.targets != Targets::New;
        if (existed) PlaceOldOutputs(runFolder);
        const std::string output = runFolder + "/x.wpl", sideCopyPath = runFolder + "/x.m3u";
        FaultyFileCalls calls;
        if (fault.targets == Targets::InPlace) calls.RefuseNewFilesIn(runFolder + "/");
        calls.FailNth(fault.kind, fault.nth, fault.fault);
        RecordingObserver observer;
        const RunResult result =
            ConversionRun({folder / "in.m3u8", output, "/m/", true}, observer, {&calls, 128});

        EXPECT_EQ(calls.OpenDescriptors(), 0u);
        ASSERT_EQ(ReadFile(folder / "in.m3u8"), Input());
        // A new file that could not be removed is reported under its own name.
        const bool leftInTemporaryFolder =
            fault.targets == Targets::InPlace && fault.kind == Call::Unlink;
        if (leftInTemporaryFolder) {
            for (const std::string& name : FolderEntries(temporaryFolder))
                ::unlink((temporaryFolder + "/" + name).c_str());
        } else {
            EXPECT_TRUE(FolderEntries(temporaryFolder).empty());
        }
        // Both outputs are there when they were before or were both written; otherwise those
        // that were written, and nothing else.
        if (existed || UnwrittenCount(result) == 0) {
            EXPECT_EQ(FolderEntries(runFolder), (std::vector<std::string>{"x.m3u", "x.wpl"}));
        }
        for (const std::string& name : FolderEntries(runFolder))
            EXPECT_TRUE(name == "x.wpl" || name == "x.m3u") << "left behind: " << name;

        // Written in place, only a failure while the whole new file is copied in, which is
        // reported as such, leaves part of it.
        auto changed = [&](const std::string& path) {
            for (const RunOutput& unwritten : result.Outputs)
                if (unwritten.Path == path) return unwritten.Changed;
            return false;
        };
        const std::string gotDocument = ReadFile(output), gotSideCopy = ReadFile(sideCopyPath);
        const bool documentOld = existed ? gotDocument == "old document" : !FileExists(output);
        const bool sideCopyOld =
            existed ? gotSideCopy == "old side copy" : !FileExists(sideCopyPath);
        // What one that changed holds: the new text's first bytes, then the old file's last.
        auto held = [&](const std::string& path, const std::string& text, const std::string& old) {
            for (const RunOutput& unwritten : result.Outputs)
                if (unwritten.Path == path && !unwritten.Written)
                    return text.substr(0, unwritten.NewBytes) +
                           old.substr(std::min<std::size_t>(unwritten.NewBytes, old.size()),
                                      unwritten.OldBytes);
            return std::string();
        };
        EXPECT_TRUE(gotDocument == document || documentOld ||
                    (changed(output) && gotDocument == held(output, document, "old document")))
            << gotDocument;
        EXPECT_TRUE(
            gotSideCopy == sideCopy || sideCopyOld ||
            (changed(sideCopyPath) && gotSideCopy == held(sideCopyPath, sideCopy, "old side copy")))
            << gotSideCopy;
        // The outputs replace their targets together, but for the one window left: the second
        // rename, failing once the first is done.
        if (fault.targets != Targets::InPlace && !(fault.kind == Call::Rename && fault.nth == 2)) {
            EXPECT_EQ(gotDocument == document, gotSideCopy == sideCopy);
        }
        if (existed && gotDocument == document) {
            struct stat info {};
            ASSERT_EQ(::stat(output.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0640u);
        }
        // One that changed may have been whole when the copy or its sync failed at the end.
        EXPECT_EQ(UnwrittenCount(result),
                  std::size_t(gotDocument != document || changed(output)) +
                      std::size_t(gotSideCopy != sideCopy || changed(sideCopyPath)));

        // Only what the system may refuse is quiet: a change of owner, extended attributes, a
        // hint, the sweep for files a killed conversion left, the stat that tells whether the
        // input's folder is the document's (their names tell without it).
        const bool quiet = fault.fault == FaultyFileCalls::Fault::ShortCount || fault.folderStat ||
                           fault.kind == Call::ChangeOwner || fault.kind == Call::DropCachedPages ||
                           fault.kind == Call::ReadFolder || fault.kind == Call::ListAttributes ||
                           fault.kind == Call::GetAttribute || fault.kind == Call::SetAttribute;
        if (quiet) {
            EXPECT_TRUE(result.Failures.empty());
            EXPECT_EQ(gotDocument, document);
            EXPECT_EQ(gotSideCopy, sideCopy);
        } else {
            EXPECT_FALSE(result.Failures.empty());
        }
        for (const FileFailure& failure : result.Failures)
            EXPECT_TRUE(failure.Path == folder / "in.m3u8" || failure.Path == output ||
                        failure.Path == sideCopyPath ||
                        (leftInTemporaryFolder && failure.Path.starts_with(temporaryFolder)))
                << failure.Path;
    }
}

TEST(FaultInjectionCleanUpTest, NewFileThatCannotBeRemovedIsReported) {
    TempFolder folder;
    WriteFile(folder / "in.m3u8", Input());
    FaultyFileCalls calls;
    calls.FailFrom(Call::Read, 2, EIO);
    calls.FailNth(Call::Unlink, 1);
    RecordingObserver observer;
    const RunResult result =
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "", true}, observer, {&calls, 128});
    ASSERT_EQ(result.Failures.size(), 2u);
    EXPECT_EQ(result.Failures[0].Operation, FileOperation::Read);
    EXPECT_EQ(result.Failures[1].Operation, FileOperation::Remove);
    const std::string left = result.Failures[1].Path;
    EXPECT_TRUE(left.starts_with(folder / ".x.m3u.") && left.ends_with(".tamvero-tmp")) << left;
}

}  // namespace
}  // namespace tamvero
