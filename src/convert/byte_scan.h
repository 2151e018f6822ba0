#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tamvero {

// Searches over bytes sixteen at a time with the compiler's own vector types where it has them,
// one at a time otherwise. A test (`found`, `special`) takes a vector of bytes, or a single
// byte, with the same comparisons.
namespace byte_scan {

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define TAMVERO_BYTE_VECTORS 1
using Vector = unsigned char __attribute__((vector_size(16)));

inline Vector Load(const char* bytes) {
    Vector block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// One bit per byte, from the byte's top bit: a comparison's hits, or the bytes from 0x80.
template <typename Bytes>
std::uint32_t Mask(Bytes bytes) {
#if defined(__SSE2__)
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

// Where a line stops, and what the bytes before the stop hold, from one pass.
struct LineStop {
    std::size_t at;  // the first byte for which `stop` holds, or the size
    bool ascii;      // no byte before it is from 0x80
    bool plain;      // no byte before it is from 0x80 or one for which `special` holds
};

template <typename Stop, typename Special>
LineStop FindLineStop(const char* bytes, std::size_t size, Stop stop, Special special) {
    std::size_t from = 0;
#ifdef TAMVERO_BYTE_VECTORS
    using namespace byte_scan;
    if (size >= 16) {
        Vector high{}, odd{};  // the bytes seen so far, and those special among them, or'ed
        auto found = [&](Vector block, std::uint32_t hits, std::uint32_t ignored) -> LineStop {
            // Only the bytes before the stop count.
            const std::uint32_t before = ((hits & (0u - hits)) - 1) & ~ignored;
            const std::uint32_t highBits = (Mask(block) & before) | Mask(high);
            const std::uint32_t oddBits = (Mask(special(block)) & before) | Mask(odd);
            return {from + static_cast<std::size_t>(__builtin_ctz(hits)), highBits == 0,
                    (highBits | oddBits) == 0};
        };
        for (; size - from >= 16; from += 16) {
            const Vector block = Load(bytes + from);
            if (const std::uint32_t hits = Mask(stop(block))) return found(block, hits, 0);
            high |= block;
            odd |= special(block);
        }
        if (from < size) {
            // The last sixteen bytes of the text, those seen already left out.
            const std::size_t start = size - 16, seen = from - start;
            const Vector block = Load(bytes + start);
            const std::uint32_t ignored = (1u << seen) - 1;
            if (const std::uint32_t hits = Mask(stop(block)) & ~ignored) {
                from = start;
                return found(block, hits, ignored);
            }
            const std::uint32_t rest = ~ignored & 0xFFFF;
            return {size, ((Mask(block) & rest) | Mask(high)) == 0,
                    (((Mask(block) | Mask(special(block))) & rest) | Mask(high) | Mask(odd)) == 0};
        }
        return {size, Mask(high) == 0, (Mask(high) | Mask(odd)) == 0};
    }
#endif
    bool ascii = true, plain = true;
    for (; from < size; ++from) {
        const unsigned char byte = static_cast<unsigned char>(bytes[from]);
        if (stop(byte)) break;
        ascii = ascii && byte < 0x80;
        plain = plain && byte < 0x80 && !special(byte);
    }
    return {from, ascii, plain};
}

}  // namespace tamvero
