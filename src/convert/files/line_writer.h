#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/files/block_size.h"
#include "convert/files/file_calls.h"
#include "convert/files/file_failure.h"

namespace tamvero {

// Writes lines, each ended by CR LF, in fixed-size blocks, to a new file that replaces the
// target only when Commit puts it there: until then the target stays exactly as it was.
// Quiet: a failure drops what follows and is only remembered. Every descriptor it opens is
// closed by Commit, CloseFile or Discard, whatever failed.
class LineWriter {
  public:
    explicit LineWriter(FileCalls& calls = SystemFileCalls(),
                        std::size_t blockSize = kDefaultBlockSize, bool sync = true);
    ~LineWriter();  // discards what was not committed
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Locks the target (the file a symbolic link leads to) and creates the new file beside it.
    // A character device is written directly. A target whose folder takes no new file gets
    // its new file in the temporary folder, copied into the target at the commit. Without
    // `mayReplace` (no consent to replace a file, since none was there when it was settled), a
    // file found at the target fails as one that appeared meanwhile, and the commit puts the
    // new file in place only where still none is. The stale new files of the target, beside
    // it and in the temporary folder, are removed.
    void OpenForWriting(const std::string& path, bool mayReplace = true);
    // Adds the text's bytes and then CR LF.
    void WriteLine(std::string_view text) {
        Append(text);
        EndLine();
    }
    // Adds bytes to the current line; EndLine ends it with CR LF.
    void Append(std::string_view bytes) {
        // Nearly always: the bytes fit in the block as it is.
        if (bytes.size() < block_.size() - waiting_ && fd_ >= 0 && !broken_) {
            std::memcpy(block_.data() + waiting_, bytes.data(), bytes.size());
            waiting_ += bytes.size();
            return;
        }
        AppendAcrossBlocks(bytes);
    }
    void EndLine() {
        Append("\r\n");
        // A terminal or other device shows each line as it comes.
        if (mode_ == Mode::Device && waiting_ > 0 && !broken_) WriteOut(waiting_);
    }
    // Writes out the bytes still waiting and makes the new file ready to take the target's
    // place: synced and checked, and for a target written in place, the space for the whole new
    // text set aside in it. Nothing of the target changes; false after any failure.
    bool Prepare();
    // Puts the prepared file in the target's place: renamed over it and the folder synced, or
    // for a target written in place copied over its old bytes, every ending signal held back.
    // A failure leaves the target as it was, except one during that copy: the target then holds
    // the new text's first NewBytesKept() bytes, then OldBytesKept() of its own, with its old
    // length back where the copy did not finish.
    void Commit();
    // Both, for a file written alone.
    void CloseFile() {
        if (Prepare()) Commit();
        Release();
    }
    // Ends without committing: the new file is removed and the target left as it was.
    void Discard();
    // Takes back a commit that replaced nothing, when the other output of its run could not be
    // put in place: the file it made is removed, if it is still the one there.
    void Withdraw();

    // The first failure on this file, if any.
    const std::optional<FileFailure>& Failure() const { return failure_; }
    // After CloseFile: the target holds what was written.
    bool Committed() const { return committed_; }
    // A file was at the target when it was opened.
    bool TargetExisted() const { return existed_; }
    // Written in place and not committed: the target holds part of what was written...
    bool TargetChanged() const { return newBytesKept_ > 0 && !committed_; }
    // ...its first this many bytes, and then this many of its old ones, at their old places.
    off_t NewBytesKept() const { return newBytesKept_; }
    off_t OldBytesKept() const { return oldBytesKept_; }
    // The target was written in place: its folder takes no new file.
    bool WrittenInPlace() const { return inPlace_; }

  private:
    enum class Mode { Closed, Replacing, InPlace, Device };

    bool CreateTemporary(std::string_view folder);
    void KeepAttributes(const struct stat& existing);
    void AppendAcrossBlocks(std::string_view bytes);
    // The block's first `count` bytes to `fd`, a short write completed, `done` counting what
    // was written; false on a failure.
    bool WriteBlock(int fd, std::size_t count, off_t& done);
    void WriteOut(std::size_t count);
    bool PrepareCopy();
    void CopyIntoTarget();
    void Fail(FileOperation operation, int error, FailureKind kind = FailureKind::System);
    void Release();

    FileCalls& calls_;
    std::vector<char> block_;
    std::size_t waiting_ = 0;
    off_t written_ = 0;         // bytes of the new file written
    off_t writebackStart_ = 0;  // the first of them the disk was not yet asked to write
    bool sync_;
    Mode mode_ = Mode::Closed;
    int fd_ = -1;      // where the lines go; once a copy is prepared, the new file to read
    int lockFd_ = -1;  // the existing target, locked until it is replaced
    bool broken_ = false;
    bool existed_ = false;
    bool mayReplace_ = true;
    bool prepared_ = false;
    bool committed_ = false;
    off_t oldSize_ = 0;  // of a target written in place, once prepared
    off_t newBytesKept_ = 0, oldBytesKept_ = 0;
    bool inPlace_ = false;
    std::string path_;       // as the caller named it
    std::string target_;     // the file that is replaced
    std::string temporary_;  // the new file, while it exists
    dev_t newDevice_ = 0;    // and its identity, once it is made
    ino_t newInode_ = 0;
    std::optional<FileFailure> failure_;
};

}  // namespace tamvero
