#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tamvero {

// The small vector layer under the byte searches: sixteen bytes at a time with the compiler's
// own vector types where it has them, one at a time otherwise. A test of bytes (a predicate
// such as the line ends' or the document's) takes a vector of bytes, or a single byte, with the
// same comparisons; the rules themselves live with their owners.
//
// SSE2 takes a mask in one instruction; the portable way does it on any processor, and a test
// build runs it on this one too (TAMVERO_PORTABLE_BYTE_SCAN). The two have names of their own,
// so that both can be linked into one program.
#if defined(__SSE2__) && !defined(TAMVERO_PORTABLE_BYTE_SCAN)
#define TAMVERO_SSE2_MASK 1
inline namespace byte_scan_sse2 {
#else
inline namespace byte_scan_portable {
#endif

namespace byte_scan {

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define TAMVERO_BYTE_VECTORS 1
using Vector = unsigned char __attribute__((vector_size(16)));
using SignedVector = signed char __attribute__((vector_size(16)));

inline Vector Load(const char* bytes) {
    Vector block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

inline SignedVector AsSigned(Vector bytes) { return reinterpret_cast<SignedVector>(bytes); }

// One bit per byte, from the byte's top bit: a comparison's hits, or the bytes from 0x80.
template <typename Bytes>
std::uint32_t Mask(Bytes bytes) {
#ifdef TAMVERO_SSE2_MASK
    using Chars = char __attribute__((vector_size(16)));
    return static_cast<std::uint32_t>(__builtin_ia32_pmovmskb128(reinterpret_cast<Chars>(bytes)));
#else
    std::uint64_t half[2];
    std::memcpy(half, &bytes, sizeof half);
    // Gathers the eight top bits of each half into its top byte.
    constexpr std::uint64_t kTop = 0x8080808080808080u, kGather = 0x0002040810204081u;
    return static_cast<std::uint32_t>(((half[0] & kTop) * kGather) >> 56) |
           static_cast<std::uint32_t>(((half[1] & kTop) * kGather) >> 56) << 8;
#endif
}
#endif

inline signed char AsSigned(unsigned char byte) { return static_cast<signed char>(byte); }

}  // namespace byte_scan

// The offset of the first byte at or after `from` for which `found` holds, or `size`.
template <typename Found>
std::size_t FindFirstByte(const char* bytes, std::size_t from, std::size_t size, Found found) {
#ifdef TAMVERO_BYTE_VECTORS
    using namespace byte_scan;
    if (size >= 16) {
        for (; size - from >= 16; from += 16)
            if (std::uint32_t hits = Mask(found(Load(bytes + from))))
                return from + static_cast<std::size_t>(__builtin_ctz(hits));
        if (from == size) return size;
        // The last few bytes: the last sixteen of the text, those before `from` left out.
        const std::size_t start = size - 16;
        const std::uint32_t hits = Mask(found(Load(bytes + start))) >> (from - start);
        return hits ? from + static_cast<std::size_t>(__builtin_ctz(hits)) : size;
    }
#endif
    for (; from < size; ++from)
        if (found(static_cast<unsigned char>(bytes[from]))) return from;
    return size;
}

}  // inline namespace byte_scan_sse2 or byte_scan_portable
}  // namespace tamvero
