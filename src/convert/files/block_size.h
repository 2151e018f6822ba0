#pragma once

#include <cstddef>

namespace tamvero {

// The block in which line files are read and written, unless a caller asks for another.
inline constexpr std::size_t kDefaultBlockSize = 128;
// The block of the front ends, which are not bound by the one above: 64 KiB, 256 KiB and 1 MiB
// measured alike, 256 KiB a little ahead.
inline constexpr std::size_t kLargeBlockSize = 256 * 1024;

}  // namespace tamvero
