#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamvero {

// The entries whose files are not where the playlist says, resolved as players resolve them:
// relative to the document's folder.
class TrackCheck {
  public:
    // `backslashes`: a "\\" of an entry is read as "/", as the entries were written for a
    // player that wants them.
    TrackCheck(std::string_view documentPath, bool backslashes);

    // The entry as a player reads it back from the document. A file: URI is looked up as the
    // path it names; any other URL is counted, not looked up.
    void Check(std::string_view entry, bool url);
    // On standard error, when tracks are missing: how many, and the first of them.
    void Report(const std::string& documentPath) const;
    std::uint64_t Missing() const { return missing_; }

  private:
    std::string folder_;
    bool backslashes_;
    std::uint64_t streams_ = 0;
    std::vector<std::string> shown_;
    std::uint64_t missing_ = 0;
};

}  // namespace tamvero
