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
    explicit TrackCheck(std::string_view documentPath);

    void Check(std::string_view entry);
    // On standard error, when tracks are missing: how many, and the first of them.
    void Report(const std::string& documentPath) const;
    std::uint64_t Missing() const { return missing_; }

  private:
    std::string folder_;
    std::vector<std::string> shown_;
    std::uint64_t missing_ = 0;
};

}  // namespace tamvero
