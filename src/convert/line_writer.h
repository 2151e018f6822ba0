#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_calls.h"
#include "file_failure.h"
#include "line_reader.h"

namespace tamvero {

// Creates a file and writes lines to it, each ended by CR LF, in fixed-size blocks. Quiet: a
// failure drops what follows and is only remembered, so the file holds a clean prefix.
class LineWriter {
  public:
    explicit LineWriter(FileCalls& calls = SystemFileCalls(),
                        std::size_t blockSize = kDefaultBlockSize);
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Creates the file, or truncates it once it is held exclusively; a file in use stays as is.
    void OpenForWriting(const std::string& path);
    // Adds the text's bytes and then CR LF.
    void WriteLine(std::string_view text);
    // Adds the pieces' bytes one after another, as one line, and then CR LF.
    void WritePieces(std::initializer_list<std::string_view> pieces);
    // Writes out the bytes still waiting, then closes the file.
    void CloseFile();

    // The first failure on this file, if any.
    const std::optional<FileFailure>& Failure() const { return failure_; }

  private:
    void Add(std::string_view bytes);
    void WriteOut(std::size_t count);
    void Fail(FileOperation operation, std::string reason);

    FileCalls& calls_;
    std::vector<char> block_;
    std::size_t waiting_ = 0;
    int fd_ = -1;
    bool broken_ = false;
    bool characterDevice_ = false;
    std::string path_;
    std::optional<FileFailure> failure_;
};

}  // namespace tamvero
