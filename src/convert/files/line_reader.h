#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/files/block_size.h"
#include "convert/files/file_calls.h"
#include "convert/files/file_failure.h"
#include "convert/text/text_encoding.h"
#include "convert/text/text_scan.h"

namespace tamvero {

inline constexpr std::size_t kShortLineLimit = 255;
// Byte 26, which ends the text.
inline constexpr char kEndOfText = '\x1a';
// A longer line is no playlist's: reading ends there, as a failure.
inline constexpr std::size_t kLongestLine = std::size_t{16} << 20;

// Reads lines from an existing regular file through fixed-size blocks. A line ends at LF or
// CR LF; any other CR is dropped; byte 26 ends the text. A file whose first line end is a CR,
// or a run of them, not followed by LF (a classic Mac file) ends its lines with CR as well: there
// CR, LF and CR LF each end a line. Quiet: failures read as the end of the data and are only
// remembered.
class LineReader {
  public:
    explicit LineReader(FileCalls& calls = SystemFileCalls(),
                        std::size_t blockSize = kDefaultBlockSize);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens an existing regular file, shared with readers only; anything else stays not open.
    void OpenForReading(const std::string& path);
    // Takes a byte-order mark at the very start of the file as one: a UTF-8 mark is no part of
    // the text, and a UTF-16 mark makes the reader decode the file into UTF-8 below the line
    // rules. Call after opening, before the first read.
    void HonourByteOrderMark();
    // True when no further line is to be read; consumes nothing.
    bool AtEnd() {
        // Nearly always: a line of the block is next.
        if (NextByteInBlock()) return block_[position_] == kEndOfText;
        return AtEndFurther();
    }
    // The next line, cut to its first 255 bytes; the rest of it is skipped.
    std::string ReadShortLine();
    // The next line whole, as a view that lasts until the next read: into the block when the
    // line lies within it, as nearly every line does, else into `storage`. A line longer than
    // kLongestLine ends the reading as a failure. An ASCII line in
    // the block gets its scan in `scan`, found in the same pass as its end; for any other,
    // `scan` is empty.
    std::string_view ReadFullLineView(std::string& storage, std::optional<TextScan>& scan);
    // The file's next bytes as they are, without the line rules and without a byte-order mark
    // taken, straight into `into`: at most `size`, and 0 at the end of the data or at a
    // failure. Not to be mixed with reading lines.
    std::size_t ReadBytesInto(char* into, std::size_t size);
    // Once the reading is at its end: a file that was changed, truncated or replaced since it
    // was opened (its size, times, or the file its name leads to) is this reader's failure.
    void CheckUnchanged();
    // Closes the file if it is open.
    void CloseFile();

    // The number of lines read so far: the line number, from 1, of the last line read.
    std::uint64_t LinesRead() const { return linesRead_; }
    // Where the text ended at an end-of-text mark with bytes of the file still after it.
    struct EarlyEnd {
        std::uint64_t Line;        // the line the mark stands on
        std::uint64_t BytesAfter;  // the file's bytes after the mark
    };
    // Asked once the reading is at its end, before CloseFile.
    std::optional<EarlyEnd> EndedEarly();
    // The lines read that held a CR that did not end them (it was dropped), and the first.
    std::uint64_t StrayCarriageReturnLines() const { return strayLines_; }
    std::uint64_t FirstStrayCarriageReturnLine() const { return firstStrayLine_; }
    // The file began with a byte-order mark, which was honoured.
    bool HadByteOrderMark() const { return hadMark_; }

    // The first failure on this file, if any.
    const std::optional<FileFailure>& Failure() const { return failure_; }

  private:
    // How the file ends its lines, known from its first line end.
    enum class LineEnds : unsigned char { Unknown, LineFeed, CarriageReturn };

    // The next byte of the text is the block's next, read by the settled rules.
    bool NextByteInBlock() const { return position_ < valid_ && settled_; }
    // Whether the next line may be read straight from the block: open, no mark to take first, no
    // empty line due, and the line ends known.
    void Settle();
    bool AtEndFurther();
    bool NextBlock();
    bool NextDecodedBlock();
    // Up to `size` of the file's own bytes, as read(2) gives them; a failure is remembered.
    ssize_t ReadRaw(char* into, std::size_t size);
    void Collect(std::string& text, std::size_t limit);
    void TakeByteOrderMark();
    void SkipLineEnd();
    void ReadLine(std::string& text, std::size_t limit);
    void Fail(FileOperation operation, int error, FailureKind kind = FailureKind::System);
    void DecideAtCarriageReturn();
    void NoteStrayCarriageReturn();

    FileCalls& calls_;
    std::size_t blockSize_;
    std::vector<char> block_;  // the text's bytes, decoded when the file is UTF-16
    std::size_t valid_ = 0;
    std::size_t position_ = 0;
    bool exhausted_ = false;
    int fd_ = -1;
    struct stat opened_ {};  // the file as it was opened
    std::string path_;
    std::uint64_t linesRead_ = 0;
    std::uint64_t rawRead_ = 0;       // the file's bytes read so far
    bool lastEndedByLineEnd_ = true;  // the last line read ended with a line end, not the text
    bool settled_ = false;            // see Settle
    LineEnds lineEnds_ = LineEnds::Unknown;
    // Of the CRs that decided the line ends: the line end already taken with them, and the empty
    // lines that the further CRs end, still to be read.
    bool endTaken_ = false;
    std::uint64_t emptyLinesDue_ = 0;
    std::uint64_t strayLines_ = 0, firstStrayLine_ = 0, lastStrayLine_ = 0;
    bool hadMark_ = false;
    bool markPending_ = false;
    // The start of the file when it began like a byte-order mark but was not one.
    std::string markStart_;
    // For a UTF-16 file: the file's own bytes, read a block at a time, and their decoder.
    std::optional<Utf16Decoder> decoder_;
    std::vector<char> raw_;
    std::string rawLeft_;  // bytes that followed the mark in the first block
    bool rawEnded_ = false;
    std::optional<FileFailure> failure_;
};

}  // namespace tamvero
