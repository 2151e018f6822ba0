#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tamvero {

// The offset of the first byte at or after `from` for which `found` holds, or `size`: sixteen
// bytes at a time with the compiler's own vector types where it has them, one at a time
// otherwise. `found` takes a vector of bytes, or a single byte, with the same comparisons.
template <typename Found>
std::size_t FindFirstByte(const char* bytes, std::size_t from, std::size_t size, Found found) {
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    using Vector = unsigned char __attribute__((vector_size(16)));
    // Of sixteen bytes that start at `start`: the first found at or after `skip`, or 16.
    auto first = [&](std::size_t start, std::size_t skip) -> std::size_t {
        Vector block;
        std::memcpy(&block, bytes + start, sizeof block);
        const auto hits = found(block);  // each byte all ones where found
        std::uint64_t half[2];
        std::memcpy(half, &hits, sizeof half);
        if (skip >= 8) {
            half[0] = 0;
            half[1] &= ~std::uint64_t{0} << (8 * (skip - 8));
        } else {
            half[0] &= ~std::uint64_t{0} << (8 * skip);
        }
        if (half[0]) return static_cast<std::size_t>(__builtin_ctzll(half[0])) / 8;
        if (half[1]) return 8 + static_cast<std::size_t>(__builtin_ctzll(half[1])) / 8;
        return 16;
    };
    if (size >= 16) {
        for (; size - from >= 16; from += 16)
            if (std::size_t at = first(from, 0); at < 16) return from + at;
        if (from == size) return size;
        // The last few bytes: the last sixteen of the text, those before `from` left out.
        const std::size_t start = size - 16;
        const std::size_t at = first(start, from - start);
        return at < 16 ? start + at : size;
    }
#endif
    for (; from < size; ++from)
        if (found(static_cast<unsigned char>(bytes[from]))) return from;
    return size;
}

}  // namespace tamvero
