#pragma once

#include <cstdint>

namespace tamvero {

// The line a track is on, asked for only where a finding needs it: an XML reader that has not
// kept it finds it by a scan of the document from the last line it found.
class TrackLine {
  public:
    virtual ~TrackLine() = default;
    virtual std::uint64_t Number() const = 0;
};

// A line already known.
class KnownLine : public TrackLine {
  public:
    explicit KnownLine(std::uint64_t number) : number_(number) {}
    std::uint64_t Number() const override { return number_; }

  private:
    std::uint64_t number_;
};

}  // namespace tamvero
