#pragma once

#include <cstddef>
#include <cstring>

namespace tamvero {

// Looks for bytes sixteen at a time, with the compiler's own vector types where it has them:
// gives the offset of the first block of sixteen from `from` that may hold one of the bytes
// `found` picks out (a bit pattern per byte), or the start of the last, shorter stretch. The
// caller looks at the bytes one by one from there.
#if defined(__GNUC__)
using ByteVector = unsigned char __attribute__((vector_size(16)));

template <typename Found>
std::size_t SkipPlainBlocks(const char* bytes, std::size_t from, std::size_t size, Found found) {
    for (; size - from >= sizeof(ByteVector); from += sizeof(ByteVector)) {
        ByteVector block;
        std::memcpy(&block, bytes + from, sizeof block);
        const auto hits = found(block);  // each byte all ones where found
        unsigned long long halves[2];
        std::memcpy(halves, &hits, sizeof halves);
        if (halves[0] | halves[1]) break;
    }
    return from;
}
#else
template <typename Found>
std::size_t SkipPlainBlocks(const char*, std::size_t from, std::size_t, Found) {
    return from;
}
#endif

}  // namespace tamvero
