/*
 * Tests LineWriter, which writes lines to one output file, ending each with CRLF, and keeps the
 * failure of open, write or close for Failure() to report. Calls run OpenForWriting, WriteLine as
 * often as needed, then CloseFile. Most tests use the real file calls; those that count calls or
 * inject faults build the writer on a FaultyFileCalls, which can fail the nth write or close or
 * return a short count. Together they pin the block size at 128 bytes, one write per full block
 * plus one at close.
 */
#include "line_writer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "faulty_file_calls.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using testing::Call;
using testing::FaultyFileCalls;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

TEST(LineWriterTest, WritesEachLineWithCrLfByteForByte) {
    TempFolder folder;
    LineWriter writer;
    writer.OpenForWriting(folder / "out");
    writer.WriteLine("");
    // The six bytes are given by length so the NUL survives; CR, LF, 0x1A and 0xFF inside a line
    // go out untouched, and the empty first line still gets its CRLF, making 2 + 8 + 6 = 16 bytes.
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
    // 100 lines of 12 bytes make 1200. Nine full 128-byte blocks (1152 bytes) are written before
    // closing, and the remaining 48 bytes go in the write at close.
    for (int i = 0; i < 100; ++i) writer.WriteLine("0123456789");  // 1200 bytes
    EXPECT_EQ(calls.Count(Call::Write), 9u);
    writer.CloseFile();
    EXPECT_EQ(calls.Count(Call::Write), 10u);
    EXPECT_EQ(ReadFile(folder / "out").size(), 1200u);
}

TEST(LineWriterTest, TruncatesAnExistingFileAtOnce) {
    TempFolder folder;
    // Opening empties the old file at once, so a run that writes no line still leaves it empty.
    WriteFile(folder / "out", "old contents\n");
    LineWriter writer;
    writer.OpenForWriting(folder / "out");
    EXPECT_EQ(ReadFile(folder / "out"), "");
    writer.CloseFile();
    EXPECT_EQ(ReadFile(folder / "out"), "");
}

TEST(LineWriterTest, NewFileGetsModeLessTheUmask) {
    TempFolder folder;
    // umask 027 takes group write and all bits for others, so the file must show 0640; the old
    // mask is restored before any assertion could end the test early.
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
    // The folders no/such do not exist: the open fails, the later line is dropped, and no folder
    // is made on the way.
    writer.OpenForWriting(folder / "no/such/out.wpl");
    writer.WriteLine("dropped");
    writer.CloseFile();
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->operation, FileOperation::Open);
    EXPECT_EQ(writer.Failure()->path, folder / "no/such/out.wpl");
    EXPECT_FALSE(testing::FileExists(folder / "no"));
}

TEST(LineWriterTest, FailedBlockLeavesACleanPrefix) {
    TempFolder folder;
    FaultyFileCalls calls;
    // Each line is 14 bytes plus CRLF, 16 in all, 1600 bytes in total. The third 128-byte write
    // fails with ENOSPC, so the file holds only the 256 bytes of the first two blocks.
    calls.FailNth(Call::Write, 3, FaultyFileCalls::Fault::Error, ENOSPC);
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "out");
    for (int i = 0; i < 100; ++i) writer.WriteLine(std::string(14, 'a' + i % 26));
    writer.CloseFile();
    EXPECT_EQ(calls.Count(Call::Write), 3u);  // nothing after the failed block
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += std::string(14, 'a' + i % 26) + "\r\n";
    EXPECT_EQ(ReadFile(folder / "out"), expected.substr(0, 256));
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->operation, FileOperation::Write);
    EXPECT_EQ(writer.Failure()->reason, SystemReason(ENOSPC));
}

TEST(LineWriterTest, ShortWriteIsCompleted) {
    TempFolder folder;
    FaultyFileCalls calls;
    // The second write reports fewer bytes than asked; the writer must write the rest itself, so
    // the file is whole and no failure is kept.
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
    // /dev/full opens, but every write to it fails with ENOSPC, giving a real failed write without
    // FaultyFileCalls.
    writer.OpenForWriting("/dev/full");
    writer.WriteLine("no room");
    writer.CloseFile();
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->operation, FileOperation::Write);
    EXPECT_EQ(writer.Failure()->reason, SystemReason(ENOSPC));
}

TEST(LineWriterTest, FolderOrFifoIsAFailedOpen) {
    TempFolder folder;
    // A FIFO with no reader would make a plain open for writing wait; both it and the folder
    // itself must fail at open instead.
    std::string fifo = folder / "fifo.wpl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {folder.Path(), fifo}) {
        LineWriter writer;
        writer.OpenForWriting(path);  // must not block on the FIFO
        writer.CloseFile();
        ASSERT_TRUE(writer.Failure()) << path;
        EXPECT_EQ(writer.Failure()->operation, FileOperation::Open);
    }
}

TEST(LineWriterTest, FailedCloseIsRemembered) {
    TempFolder folder;
    FaultyFileCalls calls;
    // The first close fails, after the data was already handed over.
    calls.FailNth(Call::Close, 1);
    LineWriter writer(calls);
    writer.OpenForWriting(folder / "out");
    writer.WriteLine("x");
    writer.CloseFile();
    ASSERT_TRUE(writer.Failure());
    EXPECT_EQ(writer.Failure()->operation, FileOperation::Close);
}

}  // namespace
}  // namespace tamvero
