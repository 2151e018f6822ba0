// One whole conversion, with side copy, once for every file call it makes: that call fails,
// or (for reads and writes) returns a short count.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion_run.h"
#include "faulty_file_calls.h"
#include "recording_observer.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using testing::Call;
using testing::FaultyFileCalls;
using testing::ReadFile;
using testing::RecordingObserver;
using testing::TempFolder;
using testing::WriteFile;

struct Expected {
    std::vector<std::string> entries;
    std::string document, sideCopy;
};

std::string Input() {
    std::string text = "#EXTM3U\r\n";
    for (int i = 0; i < 30; ++i)
        text += "#EXTINF:" + std::to_string(i) + ",x\r\n/m/Artist & Co/track " + std::to_string(i) +
                ".mp3\r\n";
    return text;
}

// The file holds the first bytes of the full one and nothing else: no hole, no stray block.
bool IsCleanPrefix(const std::string& text, const std::string& full) {
    return full.compare(0, text.size(), text) == 0;
}

// The document of a run whose input ended early or lost part of one line: header, title,
// some entries that are each a prefix of the expected one, footer.
bool IsShortenedDocument(const std::string& document, const Expected& expected) {
    const std::size_t firstEnd = expected.document.find("\r\n");
    const std::string head =
        expected.document.substr(0, expected.document.find("\r\n", firstEnd + 2) + 2);
    const std::string footer = "</seq></body></smil>\r\n";
    if (document.compare(0, head.size(), head) != 0) return false;
    if (document.size() < head.size() + footer.size() ||
        document.compare(document.size() - footer.size(), footer.size(), footer) != 0)
        return false;
    std::string body = document.substr(head.size(), document.size() - head.size() - footer.size());
    std::size_t index = 0;
    for (std::size_t at = 0; at < body.size(); ++index) {
        std::size_t end = body.find("\r\n", at);
        if (end == std::string::npos || index >= expected.entries.size()) return false;
        std::string line = body.substr(at, end - at);
        std::string want = "<media src=\"" + expected.entries[index] + "\"/>";
        if (line.size() < 15 || want.compare(0, line.size() - 3, line, 0, line.size() - 3) != 0)
            return false;
        at = end + 2;
    }
    return true;
}

struct FaultCase {
    Call kind;
    std::size_t nth;
    FaultyFileCalls::Fault fault;
};

class FaultInjectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(folder / "in.m3u8", Input());
        FaultyFileCalls counting;
        RecordingObserver observer;
        ConversionRun({folder / "in.m3u8", folder / "x.wpl", "/m/", true}, observer,
                      {&counting, 128});
        ASSERT_TRUE(observer.failures.empty());
        expected.document = ReadFile(folder / "x.wpl");
        expected.sideCopy = ReadFile(folder / "x.m3u");
        for (int i = 0; i < 30; ++i)
            expected.entries.push_back("Artist &amp; Co/track " + std::to_string(i) + ".mp3");
        for (Call kind : {Call::Open, Call::Stat, Call::Lock, Call::Truncate, Call::Read,
                          Call::Write, Call::Close}) {
            for (std::size_t n = 1; n <= counting.Count(kind); ++n) {
                cases.push_back({kind, n, FaultyFileCalls::Fault::Error});
                if (kind == Call::Read || kind == Call::Write)
                    cases.push_back({kind, n, FaultyFileCalls::Fault::ShortCount});
            }
        }
    }

    TempFolder folder;
    Expected expected;
    std::vector<FaultCase> cases;
};

TEST_F(FaultInjectionTest, EveryFailingCallIsReportedAndLeavesNoHole) {
    ASSERT_GT(cases.size(), 20u);  // every kind of call was seen
    int run = 0;
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE("call kind " + std::to_string(int(fault.kind)) + " number " +
                     std::to_string(fault.nth) +
                     (fault.fault == FaultyFileCalls::Fault::Error ? " fails" : " is short"));
        // Each run in a folder of its own, with the same file names, so the titles match.
        const std::string runFolder = folder / ("run" + std::to_string(++run));
        ASSERT_EQ(::mkdir(runFolder.c_str(), 0755), 0);
        const std::string output = runFolder + "/x.wpl", sideCopyPath = runFolder + "/x.m3u";
        FaultyFileCalls calls;
        calls.FailNth(fault.kind, fault.nth, fault.fault);
        RecordingObserver observer;
        ConversionRun({folder / "in.m3u8", output, "/m/", true}, observer, {&calls, 128});
        ASSERT_EQ(ReadFile(folder / "in.m3u8"), Input());
        std::string document = ReadFile(output);
        std::string sideCopy = ReadFile(sideCopyPath);
        if (fault.fault == FaultyFileCalls::Fault::ShortCount) {
            EXPECT_TRUE(observer.failures.empty());
            EXPECT_EQ(document, expected.document);
            EXPECT_EQ(sideCopy, expected.sideCopy);
            continue;
        }
        EXPECT_FALSE(observer.failures.empty());
        for (const FileFailure& failure : observer.failures)
            EXPECT_TRUE(failure.path == folder / "in.m3u8" || failure.path == output ||
                        failure.path == sideCopyPath)
                << failure.path;
        EXPECT_TRUE(IsCleanPrefix(document, expected.document) ||
                    IsShortenedDocument(document, expected))
            << document;
        EXPECT_TRUE(IsCleanPrefix(sideCopy, expected.sideCopy) ||
                    observer.failures.front().path == folder / "in.m3u8")
            << sideCopy;
    }
}

}  // namespace
}  // namespace tamvero
