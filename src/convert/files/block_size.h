#pragma once

#include <cstddef>

namespace tamvero {

// The block in which line files are read and written, unless a caller asks for another.
inline constexpr std::size_t kDefaultBlockSize = 128;

}  // namespace tamvero
