#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "convert/findings/run_findings.h"

namespace tamvero {

// Entries seen before, by a 64-bit digest of their text, in a table that grows with them up to
// a fixed size.
class SeenEntries {
  public:
    // True when the entry was seen before; only the first kDuplicatesLookedFor are kept.
    bool Repeats(std::string_view entry) {
        if (kept_ == kDuplicatesLookedFor) return false;
        // Never more than half full, so that a free slot is always near.
        if (2 * kept_ >= slots_.size()) Grow();
        const std::uint64_t digest = Digest(entry) | 1;  // 0 marks a free slot
        std::uint64_t* slot = Find(digest);
        if (*slot == digest) return true;
        *slot = digest;
        ++kept_;
        return false;
    }

  private:
    static std::uint64_t Digest(std::string_view text) {
        // The library's hash, eight bytes at a time, then mixed, so that the low bits index the
        // table well.
        std::uint64_t hash = std::hash<std::string_view>{}(text);
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdu;
        return hash ^ (hash >> 33);
    }

    // The digest's slot, or the free one where it would go.
    std::uint64_t* Find(std::uint64_t digest) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = digest & mask;
        while (slots_[at] != 0 && slots_[at] != digest) at = (at + 1) & mask;
        return &slots_[at];
    }

    void Grow() {
        std::vector<std::uint64_t> old(std::max<std::size_t>(1024, 2 * slots_.size()));
        old.swap(slots_);
        for (std::uint64_t digest : old)
            if (digest != 0) *Find(digest) = digest;
    }

    std::vector<std::uint64_t> slots_;
    std::uint64_t kept_ = 0;
};

}  // namespace tamvero
