/*
 * Checks LineWriter, which writes lines, each ended by CR LF, in blocks. The text goes into a new
 * file beside the target, and that file replaces the target only at CloseFile. When no new file
 * can be made beside the target, the text is written first and then copied over the target in
 * place. Tests use FaultyFileCalls to count calls and to make a chosen call fail or come up short.
 * They then check the target's bytes, the folder's entries, open descriptors, and what Failure,
 * Committed, TargetChanged and the kept byte counts report. Until the commit the old target stays
 * as it was, and a writer destroyed without CloseFile leaves no new file.
 */
#include "convert/files/line_writer.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "faulty_file_calls.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::Call;
using test::FaultyFileCalls;
using test::FileExists;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

TEST(LineWriterTest, WritesEachLineWithCrLfByteForByte) {
    TempFolder folder;
    LineWriter writer;
    writer.OpenForWriting(folder / "out");
    writer.WriteLine("");
    // Bytes inside a line, even CR LF, NUL and the end-of-text mark, go out unchanged; only the
    // line's own CR LF is added. That makes 2 + 8 + 6 = 16 bytes.
    writer.WriteLine(std::string("a\0\r\n\x1a\xff", 6));
    writer.WriteLine("last");
    writer.CloseFile();
    EXPECT_FALSE(writer.Failure());
    EXPECT_EQ(ReadFile(folder / "out"), std::string("\r\na\0\r\n\x1a\xff\r\nlast\r\n", 16));
}

TEST(LineWriterTest, OneWritePerBlockAndOneAtClose) {
    TempFolder folder;
    FaultyFileCalls calls;
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "out");
    for (int i = 0; i < 100; ++i) writer.WriteLine("0123456789");  // 1200 bytes
    // 100 lines of 12 bytes are 1200 bytes. At 128-byte blocks that is 9 full writes (1152 bytes)
    // while writing, and the last 48 bytes go out at CloseFile.
    EXPECT_EQ(calls.Count(Call::Write), 9u);
    writer.CloseFile();
    EXPECT_EQ(calls.Count(Call::Write), 10u);
    EXPECT_EQ(ReadFile(folder / "out").size(), 1200u);
}

// A file that is to reach the disk at its commit (synced, or replacing a file) is handed to
// it every 4 MiB as it is written; the request is only a request, so a refused one changes
// nothing. A new unsynced file is left to the system.
TEST(LineWriterTest, FileDueOnDiskIsHandedToItAsItIsWritten) {
    const std::string line(1022, 'x');  // 1 KiB with its CR LF
    for (bool sync : {true, false}) {
        for (bool existing : {true, false}) {
            SCOPED_TRACE(std::string(sync ? "synced" : "unsynced") +
                         (existing ? ", replacing a file" : ", new"));
            TempFolder folder;
            if (existing) WriteFile(folder / "out", "old\n");
            FaultyFileCalls calls;
            // The first writeback request is refused. The check below shows this leaves no failure
            // and the file still commits.
            calls.FailNth(Call::StartWriteback, 1);
            LineWriter writer(calls, 64 * 1024, sync);
            writer.OpenForWriting(folder / "out");
            for (int i = 0; i < 9 * 1024; ++i) writer.WriteLine(line);
            writer.CloseFile();
            EXPECT_FALSE(writer.Failure());
            EXPECT_TRUE(writer.Committed());
            // 9216 lines of 1 KiB make 9 MiB, crossing 4 MiB and 8 MiB: two requests when the file
            // is synced or replaces one, none for a new unsynced file.
            EXPECT_EQ(calls.Count(Call::StartWriteback), sync || existing ? 2u : 0u);
            EXPECT_EQ(ReadFile(folder / "out").size(), std::size_t{9} << 20);
        }
    }
}

TEST(LineWriterTest, ExistingFileStaysAsItWasUntilTheNewOneIsCommitted) {
    TempFolder folder;
    WriteFile(folder / "out", "old contents\n");
    FaultyFileCalls calls;
    // Four-byte blocks, so "new contents" and its CR LF (14 bytes) are mostly written before
    // CloseFile.
    LineWriter writer(calls, 4);
    writer.OpenForWriting(folder / "out");
    // Its cached pages are let go at once; the file itself is kept until the commit.
    EXPECT_EQ(calls.Count(Call::DropCachedPages), 1u);
    writer.WriteLine("new contents");  // several blocks written already
    EXPECT_EQ(ReadFile(folder / "out"), "old contents\n");
    writer.CloseFile();
    EXPECT_TRUE(writer.Committed());
    EXPECT_EQ(ReadFile(folder / "out"), "new contents\r\n");
    // After the commit only the target's name is left; the new file took its place.
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"out"}));
}

// A file made at a new output's name while it was written (another run's, say) was never
// agreed to be replaced: it stays, and the output fails.
TEST(LineWriterTest, FileMadeMeanwhileAtANewTargetIsKept) {
    TempFolder folder;
    LineWriter writer(SystemFileCalls(), 4);
    writer.OpenForWriting(folder / "out");
    writer.WriteLine("new contents");
    WriteFile(folder / "out", "made meanwhile\n");
    writer.CloseFile();
    EXPECT_FALSE(writer.Committed());
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Operation, FileOperation::Replace);
    // EEXIST: the commit would not put the new file over a name that appeared meanwhile.
    EXPECT_EQ(writer.Failure()->Error, EEXIST);
    EXPECT_EQ(ReadFile(folder / "out"), "made meanwhile\n");
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"out"}));
}

TEST(LineWriterTest, DiscardLeavesTheTargetAndNoNewFile) {
    TempFolder folder;
    WriteFile(folder / "out", "old contents\n");
    {
        LineWriter writer(SystemFileCalls(), 4);
        writer.OpenForWriting(folder / "out");
        writer.WriteLine("new contents");
        writer.OpenForWriting(folder / "new");  // ignored: the writer is open
    }                                           // destroyed without CloseFile: discarded
    EXPECT_EQ(ReadFile(folder / "out"), "old contents\n");
    // The old target is untouched, and neither the discarded new file nor a file for the ignored
    // second name is there.
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"out"}));
}

TEST(LineWriterTest, ReplacesTheFileALinkLeadsToAndKeepsItsMode) {
    TempFolder folder;
    ASSERT_EQ(::mkdir((folder / "real").c_str(), 0755), 0);
    WriteFile(folder / "real/list.wpl", "old");
    ASSERT_EQ(::chmod((folder / "real/list.wpl").c_str(), 0604), 0);
    // One link to a real file and one to a name that does not exist. Both must commit through the
    // link, not over it.
    ASSERT_EQ(::symlink("real/list.wpl", (folder / "link.wpl").c_str()), 0);
    ASSERT_EQ(::symlink("missing.wpl", (folder / "dangling.wpl").c_str()), 0);
    for (const char* name : {"link.wpl", "dangling.wpl"}) {
        LineWriter writer;
        writer.OpenForWriting(folder / name);
        writer.WriteLine(name);
        writer.CloseFile();
        EXPECT_TRUE(writer.Committed()) << name;
    }
    struct stat info {};
    ASSERT_EQ(::lstat((folder / "link.wpl").c_str(), &info), 0);
    // The link is still a link. The file it points to was replaced, and kept its 0604 mode.
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadFile(folder / "real/list.wpl"), "link.wpl\r\n");
    ASSERT_EQ(::stat((folder / "real/list.wpl").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    // The dangling link's target name is created.
    EXPECT_EQ(ReadFile(folder / "missing.wpl"), "dangling.wpl\r\n");
}

TEST(LineWriterTest, HardLinkedTargetBecomesANewFile) {
    TempFolder folder;
    WriteFile(folder / "a.wpl", "old");
    ASSERT_EQ(::link((folder / "a.wpl").c_str(), (folder / "b.wpl").c_str()), 0);
    LineWriter writer;
    writer.OpenForWriting(folder / "a.wpl");
    writer.WriteLine("new");
    writer.CloseFile();
    // The new file takes a.wpl's name only, so b.wpl keeps the old text and the two names stop
    // sharing a file.
    EXPECT_EQ(ReadFile(folder / "a.wpl"), "new\r\n");
    EXPECT_EQ(ReadFile(folder / "b.wpl"), "old");
}

TEST(LineWriterTest, StaleNewFilesAreRemovedOneInUseIsKept) {
    TempFolder folder;
    // Left by killed conversions, of this version and of the one before.
    WriteFile(folder / ".out.wpl.tamvero-tmp", "stale");
    WriteFile(folder / ".out.wpl.abc123.tamvero-tmp", "stale");
    WriteFile(folder / ".out.wpl.notes", "the user's own");
    LineWriter first, second;
    first.OpenForWriting(folder / "out.wpl");
    second.OpenForWriting(folder / "out.wpl");  // another conversion of the same new file
    EXPECT_FALSE(first.Failure());
    EXPECT_FALSE(second.Failure());
    // Only the user's file and the two new files, each held by its writer, are there.
    std::vector<std::string> entries = test::FolderEntries(folder.Path());
    // The user's file plus one new file for each writer. Both stale files are gone.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_NE(std::find(entries.begin(), entries.end(), ".out.wpl.notes"), entries.end());
    first.WriteLine("one");
    second.WriteLine("two");
    first.CloseFile();
    second.CloseFile();
    // The first made the file; the second, which found none there, replaces no one's.
    EXPECT_TRUE(first.Committed());
    EXPECT_FALSE(second.Committed());
    EXPECT_EQ(ReadFile(folder / "out.wpl"), "one\r\n");
    EXPECT_EQ(test::FolderEntries(folder.Path()),
              (std::vector<std::string>{".out.wpl.notes", "out.wpl"}));
}

TEST(LineWriterTest, OutputsWhoseLongNamesShareTheirStartGetNewFilesOfTheirOwn) {
    TempFolder folder;
    // Both are cut to the same start for their new files' names.
    const std::string base(246, 'n');
    LineWriter document, sideCopy;
    document.OpenForWriting(folder / (base + ".wpl"));
    sideCopy.OpenForWriting(folder / (base + ".m3u"));
    document.WriteLine("document");
    sideCopy.WriteLine("copy");
    document.CloseFile();
    sideCopy.CloseFile();
    EXPECT_FALSE(document.Failure());
    EXPECT_FALSE(sideCopy.Failure());
    EXPECT_EQ(ReadFile(folder / (base + ".wpl")), "document\r\n");
    EXPECT_EQ(ReadFile(folder / (base + ".m3u")), "copy\r\n");
}

TEST(LineWriterTest, FolderThatTakesNoNewFileIsWrittenInPlace) {
    TempFolder folder;
    WriteFile(folder / "out", "old contents, longer than the new\n");
    FaultyFileCalls calls;
    // The second open, which makes the new file beside the target, fails with EACCES. The writer
    // goes on without failing, and the longer old text is cut to the new.
    calls.FailNth(Call::Open, 2, FaultyFileCalls::Fault::Error, EACCES);  // the new file
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "out");
    EXPECT_FALSE(writer.Failure());
    writer.WriteLine("new");
    writer.CloseFile();
    EXPECT_TRUE(writer.Committed());
    EXPECT_EQ(ReadFile(folder / "out"), "new\r\n");
}

TEST(LineWriterTest, LongNameGetsANewFileNameWithinTheLimit) {
    TempFolder folder;
    // A 255-byte name. The new file's name, with its extra parts, must still be one the folder
    // takes, since the commit succeeds.
    const std::string name = std::string(251, 'n') + ".wpl";
    LineWriter writer;
    writer.OpenForWriting(folder / name);
    writer.WriteLine("x");
    writer.CloseFile();
    EXPECT_TRUE(writer.Committed());
    EXPECT_EQ(ReadFile(folder / name), "x\r\n");
}

TEST(LineWriterTest, NewFileGetsModeLessTheUmask) {
    TempFolder folder;
    // With umask 027 the new file comes out 0640, so the file's mode is subject to the umask.
    mode_t old = ::umask(027);
    LineWriter writer;
    writer.OpenForWriting(folder / "out");
    writer.CloseFile();
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "out").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(LineWriterTest, MissingFolderDropsEverythingAndRemembersWhy) {
    TempFolder folder;
    LineWriter writer;
    writer.OpenForWriting(folder / "no/such/out.wpl");
    writer.WriteLine("dropped");
    writer.CloseFile();
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Operation, FileOperation::Create);
    EXPECT_EQ(writer.Failure()->Error, ENOENT);
    EXPECT_EQ(writer.Failure()->Path, folder / "no/such/out.wpl");
    // The writer makes no folders on the way to its target.
    EXPECT_FALSE(FileExists(folder / "no"));
}

TEST(LineWriterTest, FailedBlockStopsTheWritingAndCommitsNothing) {
    TempFolder folder;
    WriteFile(folder / "out", "old");
    FaultyFileCalls calls;
    // The default block takes 128 bytes, each line is 16, and the third block write fails with
    // ENOSPC.
    calls.FailNth(Call::Write, 3, FaultyFileCalls::Fault::Error, ENOSPC);
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "out");
    for (int i = 0; i < 100; ++i) writer.WriteLine(std::string(14, 'a' + i % 26));
    writer.CloseFile();
    // After the failed block, no further write is tried, not even at CloseFile.
    EXPECT_EQ(calls.Count(Call::Write), 3u);  // nothing after the failed block
    EXPECT_FALSE(writer.Committed());
    EXPECT_FALSE(writer.TargetChanged());
    EXPECT_EQ(ReadFile(folder / "out"), "old");
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"out"}));
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Operation, FileOperation::Write);
    EXPECT_EQ(writer.Failure()->Error, ENOSPC);
}

TEST(LineWriterTest, FailureBeforeTheCopyInPlaceLeavesTheTargetAsItWas) {
    TempFolder folder;
    WriteFile(folder / "out", "old");
    // On the in-place path, a failed write or sync of the text before any copy starts leaves the
    // target's old bytes, and every descriptor is closed.
    for (Call failing : {Call::Write, Call::Sync}) {
        FaultyFileCalls calls;
        calls.FailNth(Call::Open, 2, FaultyFileCalls::Fault::Error, EACCES);
        calls.FailNth(failing, 1, FaultyFileCalls::Fault::Error, ENOSPC);
        LineWriter writer(calls, 16);
        writer.OpenForWriting(folder / "out");
        for (int i = 0; i < 100; ++i) writer.WriteLine(std::string(14, 'a' + i % 26));
        writer.CloseFile();
        EXPECT_FALSE(writer.Committed());
        EXPECT_FALSE(writer.TargetChanged());
        EXPECT_EQ(ReadFile(folder / "out"), "old");
        EXPECT_EQ(calls.OpenDescriptors(), 0u);
    }
}

// A target written in place whose copy fails, or is refused before it begins: the target
// holds exactly what the writer says, and its old length unless the copy was whole.
struct InPlaceFailureCase {
    const char* name;
    std::size_t oldSize;
    Call call;
    std::size_t nth;  // of the new file's 100 writes, then the copy's 100
    int error;
    off_t newBytes, oldBytes;  // what the target then holds, where it changed
    FailureKind kind = FailureKind::System;
};

void PrintTo(const InPlaceFailureCase& row, std::ostream* out) { *out << row.name; }

struct InPlaceFailureTest : ::testing::TestWithParam<InPlaceFailureCase> {};

TEST_P(InPlaceFailureTest, TargetHoldsWhatIsSaid) {
    const InPlaceFailureCase& fault = GetParam();
    TempFolder folder;
    std::string old, text;
    // The old text is A to Z repeated up to oldSize. The new text is 100 lines of 14 letters and
    // CR LF, 1600 bytes, written in 16-byte blocks.
    for (std::size_t i = 0; old.size() < fault.oldSize; ++i) old += static_cast<char>('A' + i % 26);
    for (int i = 0; i < 100; ++i) text += std::string(14, static_cast<char>('a' + i % 26)) + "\r\n";
    WriteFile(folder / "out", old);
    FaultyFileCalls calls;
    calls.FailNth(Call::Open, 2, FaultyFileCalls::Fault::Error, EACCES);  // the new file beside it
    calls.FailNth(fault.call, fault.nth, FaultyFileCalls::Fault::Error, fault.error);
    LineWriter writer(calls, 16);
    writer.OpenForWriting(folder / "out");
    // The refused second open must have sent the writer down the in-place path.
    ASSERT_TRUE(writer.WrittenInPlace());
    for (int i = 0; i < 100; ++i)
        writer.WriteLine(std::string(14, static_cast<char>('a' + i % 26)));
    writer.CloseFile();
    EXPECT_FALSE(writer.Committed());
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Kind, fault.kind);
    EXPECT_EQ(writer.Failure()->Error, fault.error);
    EXPECT_EQ(writer.NewBytesKept(), fault.newBytes);
    EXPECT_EQ(writer.OldBytesKept(), fault.oldBytes);
    // The target counts as changed exactly when some new bytes reached it.
    EXPECT_EQ(writer.TargetChanged(), fault.newBytes > 0);
    const std::size_t kept = static_cast<std::size_t>(fault.newBytes);
    // The expected target is either the old file, or the kept new bytes followed by the old bytes
    // that remain after them.
    EXPECT_EQ(ReadFile(folder / "out"),
              kept == 0 ? old
                        : text.substr(0, kept) +
                              old.substr(kept, static_cast<std::size_t>(fault.oldBytes)));
    EXPECT_EQ(calls.OpenDescriptors(), 0u);
}

// Write 150 is the copy's 50th block, so 49 blocks, 784 bytes, reached the target. The 4000-byte
// old length leaves 3216 old bytes after them. Write 200 fails the last block: 99 × 16 = 1584 new
// bytes and 2416 old. Over a 40-byte file the target is cut back to 40 bytes, all new.
INSTANTIATE_TEST_SUITE_P(
    LineWriter, InPlaceFailureTest,
    ::testing::Values(
        // Refused before a byte of the target changes.
        InPlaceFailureCase{"FileSystemCannotReserve", 4000, Call::Allocate, 1, EOPNOTSUPP, 0, 0,
                           FailureKind::CannotReserve},
        InPlaceFailureCase{"NoRoomForTheLongerText", 40, Call::Allocate, 1, ENOSPC, 0, 0},
        InPlaceFailureCase{"FirstBlockOfTheCopy", 4000, Call::Write, 101, EIO, 0, 0},
        // The old length back: the new text's first bytes, then the old file's last.
        InPlaceFailureCase{"MiddleBlockOverALongerFile", 4000, Call::Write, 150, EIO, 784, 3216},
        InPlaceFailureCase{"MiddleBlockOverAShorterFile", 40, Call::Write, 150, EIO, 40, 0},
        InPlaceFailureCase{"LastBlockOfTheCopy", 4000, Call::Write, 200, EFBIG, 1584, 2416},
        InPlaceFailureCase{"CutToTheNewLength", 4000, Call::Truncate, 1, EIO, 1600, 2400},
        // The first sync is the new file's.
        InPlaceFailureCase{"SyncOfTheWholeCopy", 4000, Call::Sync, 2, EIO, 1600, 0}),
    test::CaseName());

TEST(LineWriterTest, FailedWriteLeavesNoDescriptorOpen) {
    TempFolder folder;
    WriteFile(folder / "old", "old");
    // Both for a new target and for one that exists, a failed first write leaves no descriptor
    // open. Only the original "old" file remains in the folder.
    for (const char* name : {"new", "old"}) {
        FaultyFileCalls calls;
        calls.FailNth(Call::Write, 1, FaultyFileCalls::Fault::Error, ENOSPC);
        LineWriter writer(calls, 16);
        writer.OpenForWriting(folder / name);
        writer.WriteLine(std::string(100, 'x'));
        writer.CloseFile();
        EXPECT_TRUE(writer.Failure()) << name;
        EXPECT_EQ(calls.OpenDescriptors(), 0u) << name;
    }
    EXPECT_EQ(test::FolderEntries(folder.Path()), (std::vector<std::string>{"old"}));
}

TEST(LineWriterTest, ReplacedFileKeepsItsExtendedAttributesAndAcl) {
    TempFolder folder;
    const std::string path = folder / "out.wpl";
    WriteFile(path, "old");
    // Without user extended attributes on this file system the test cannot set up its target, so
    // it is skipped.
    if (::setxattr(path.c_str(), "user.comment", "mine", 4, 0) != 0)
        GTEST_SKIP() << "no extended attributes here";
    // An access ACL as the kernel keeps it: owner rw, user 1234 r, group r, mask r, others none.
    const unsigned char acl[] = {2,    0, 0, 0,                           // version
                                 1,    0, 6, 0, 0xff, 0xff, 0xff, 0xff,   // owner
                                 2,    0, 4, 0, 0xd2, 4,    0,    0,      // user 1234
                                 4,    0, 4, 0, 0xff, 0xff, 0xff, 0xff,   // group
                                 0x10, 0, 4, 0, 0xff, 0xff, 0xff, 0xff,   // mask
                                 0x20, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};  // others
    // The ACL is set only where the file system takes it, and checked only then.
    const bool haveAcl =
        ::setxattr(path.c_str(), "system.posix_acl_access", acl, sizeof acl, 0) == 0;
    LineWriter writer;
    writer.OpenForWriting(path);
    writer.WriteLine("new");
    writer.CloseFile();
    ASSERT_TRUE(writer.Committed());
    char value[64];
    ssize_t length = ::getxattr(path.c_str(), "user.comment", value, sizeof value);
    // A failed getxattr returns a negative length, which is clamped to 0 so the comparison fails
    // plainly.
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(length, 0))), "mine");
    if (haveAcl) {
        length = ::getxattr(path.c_str(), "system.posix_acl_access", value, sizeof value);
        EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(length, 0))),
                  std::string(reinterpret_cast<const char*>(acl), sizeof acl));
    }
}

TEST(LineWriterTest, ExistingTargetThatCannotBeOpenedIsKnownToExist) {
    TempFolder folder;
    WriteFile(folder / "read-only.wpl", "old");
    FaultyFileCalls calls;
    // The target's own open is refused. The writer must still know that the target exists and
    // report a ReadOnly failure of its replacement.
    calls.FailNth(Call::Open, 1, FaultyFileCalls::Fault::Error, EACCES);  // as for a read-only file
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "read-only.wpl");
    writer.WriteLine("new");
    writer.CloseFile();
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Error, EACCES);
    EXPECT_EQ(writer.Failure()->Kind, FailureKind::ReadOnly);
    EXPECT_EQ(writer.Failure()->Operation, FileOperation::Replace);
    EXPECT_TRUE(writer.TargetExisted());
    EXPECT_FALSE(writer.Committed());
    EXPECT_EQ(ReadFile(folder / "read-only.wpl"), "old");
}

TEST(LineWriterTest, ShortWriteIsCompleted) {
    TempFolder folder;
    FaultyFileCalls calls;
    // The second write returns a short count. The writer writes the rest itself, so all 50 lines
    // arrive in order.
    calls.FailNth(Call::Write, 2, FaultyFileCalls::Fault::ShortCount);
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "out");
    std::string expected;
    for (int i = 0; i < 50; ++i) {
        writer.WriteLine(std::to_string(i));
        expected += std::to_string(i) + "\r\n";
    }
    writer.CloseFile();
    EXPECT_FALSE(writer.Failure());
    EXPECT_EQ(ReadFile(folder / "out"), expected);
}

TEST(LineWriterTest, FullDeviceIsReportedAsAFailedWrite) {
    LineWriter writer;
    // Every write to /dev/full fails with ENOSPC.
    writer.OpenForWriting("/dev/full");
    writer.WriteLine("no room");
    writer.CloseFile();
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Operation, FileOperation::Write);
    EXPECT_EQ(writer.Failure()->Error, ENOSPC);
}

TEST(LineWriterTest, FolderOrFifoIsAFailedOpen) {
    TempFolder folder;
    std::string fifo = folder / "fifo.wpl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A folder and a FIFO are both refused when the writer opens for writing, and the FIFO open
    // must not wait for a reader.
    for (const std::string& path : {folder.Path(), fifo}) {
        LineWriter writer;
        writer.OpenForWriting(path);  // must not block on the FIFO
        writer.CloseFile();
        ASSERT_TRUE(writer.Failure()) << path;
        EXPECT_EQ(writer.Failure()->Operation, FileOperation::Create);
    }
}

TEST(LineWriterTest, FailedCloseIsRemembered) {
    TempFolder folder;
    FaultyFileCalls calls;
    // A failed close of the new file keeps it from being committed, so the new target name never
    // appears.
    calls.FailNth(Call::Close, 1);
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "out");
    writer.WriteLine("x");
    writer.CloseFile();
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->Operation, FileOperation::Close);
    EXPECT_FALSE(writer.Committed());
    EXPECT_FALSE(FileExists(folder / "out"));
}

}  // namespace
}  // namespace tamvero
