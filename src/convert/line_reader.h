#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "file_calls.h"
#include "file_failure.h"

namespace tamvero {

inline constexpr std::size_t kDefaultBlockSize = 128;
inline constexpr std::size_t kShortLineLimit = 255;

// Reads lines from an existing regular file through fixed-size blocks. A line ends at LF or
// CR LF; any other CR is dropped; byte 26 ends the text. Quiet: failures read as the end of the
// data and are only remembered.
class LineReader {
  public:
    explicit LineReader(FileCalls& calls = SystemFileCalls(),
                        std::size_t blockSize = kDefaultBlockSize);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens an existing regular file, shared with readers only; anything else stays not open.
    void OpenForReading(const std::string& path);
    // Makes a UTF-8 byte-order mark at the very start of the file no part of its text, so a
    // file of just the mark holds no line. Call after opening, before the first read.
    void DropByteOrderMark();
    // True when no further line is to be read; consumes nothing.
    bool AtEnd();
    // The next line, cut to its first 255 bytes; the rest of it is skipped.
    std::string ReadShortLine();
    // The next line whole.
    std::string ReadFullLine();
    // Same as ReadFullLine, into `line`, reusing its storage.
    void ReadFullLineInto(std::string& line);
    // Closes the file if it is open.
    void CloseFile();

    // The first failure on this file, if any.
    const std::optional<FileFailure>& Failure() const { return failure_; }

  private:
    bool NextBlock();
    void Collect(std::string& text, std::size_t limit);
    void SkipByteOrderMark();
    void SkipLineEnd();
    void ReadLine(std::string& text, std::size_t limit);
    void Fail(FileOperation operation, std::string reason);

    FileCalls& calls_;
    std::vector<char> block_;
    std::size_t valid_ = 0;
    std::size_t position_ = 0;
    bool exhausted_ = false;
    int fd_ = -1;
    std::string path_;
    bool dropByteOrderMark_ = false;
    // The start of the file when it began like a byte-order mark but was not one.
    std::string markStart_;
    std::optional<FileFailure> failure_;
};

}  // namespace tamvero
