#pragma once

#include <string>

namespace tamvero {

// Exit statuses of tamvero-convert.
inline constexpr int kConverted = 0;
inline constexpr int kFileFailed = 1;
inline constexpr int kUsageError = 2;  // also a run refused: that run wrote nothing
inline constexpr int kTracksMissing = 3;

// "tamvero-convert: MESSAGE" on standard error.
void Complain(const std::string& message);

// "tamvero-convert: warning: NAME: MESSAGE" on standard error.
void Warn(const std::string& name, const std::string& message);

// Standard output, which may go away (a closed pipe): the first failure is reported and kept.
class StandardOutput {
  public:
    // The line and a line end.
    void Say(const std::string& line) { Write(line + "\n"); }
    void Write(const std::string& text);
    bool Failed() const { return error_ != 0; }

  private:
    int error_ = 0;
};

}  // namespace tamvero
