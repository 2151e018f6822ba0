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

// The bytes a document writes as entities: & < > ". For a vector of bytes or a single one.
template <typename Bytes>
auto MarkupBytes(Bytes bytes) {
    // "<" and ">" differ only in the bit that `| 2` sets.
    return (bytes == '&') | ((bytes | 2) == '>') | (bytes == '"');
}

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

// Where a line stops (at LF, CR or byte 26), and what the bytes before the stop hold, from one
// pass.
struct LineStop {
    std::size_t at;  // the first LF, CR or byte 26, or the size
    bool ascii;      // no byte before it is from 0x80
    // Nor is any a control or one of & < > ": the text as a document writes it unchanged.
    bool plain;
};

inline LineStop FindLineStop(const char* bytes, std::size_t size) {
    constexpr unsigned char kLf = '\n', kCr = '\r', kTextEnd = 0x1A;
    std::size_t from = 0;
    bool ascii = true, plain = true;
#ifdef TAMVERO_BYTE_VECTORS
    using namespace byte_scan;
    if (size >= 16) {
        using SignedVector = signed char __attribute__((vector_size(16)));
        // Of sixteen bytes, those before `ignored` left out: true, with `at` set, at a stop.
        // Plain text holds no byte below 0x20 (the stops among them) or from 0x80 (negative
        // as signed), so one test passes over nearly every sixteen bytes of it.
        std::size_t at = 0;
        auto stopsIn = [&](Vector block, std::uint32_t ignored) {
            const auto low = reinterpret_cast<SignedVector>(block) < 0x20;
            const std::uint32_t unusual = Mask(low | MarkupBytes(block)) & ~ignored;
            if (unusual == 0) return false;
            const std::uint32_t hits =
                Mask((block == kLf) | (block == kCr) | (block == kTextEnd)) & ~ignored;
            const std::uint32_t before = (hits ? (hits & (0u - hits)) - 1 : 0xFFFFu) & ~ignored;
            if (unusual & before) plain = false;
            if (Mask(block) & before) ascii = false;
            if (hits == 0) return false;
            at = static_cast<std::size_t>(__builtin_ctz(hits));
            return true;
        };
        for (; size - from >= 16; from += 16)
            if (stopsIn(Load(bytes + from), 0)) return {from + at, ascii, plain};
        if (from == size) return {size, ascii, plain};
        // The last few bytes: the last sixteen of the text, those seen already left out.
        const std::size_t start = size - 16;
        if (stopsIn(Load(bytes + start), (1u << (from - start)) - 1))
            return {start + at, ascii, plain};
        return {size, ascii, plain};
    }
#endif
    for (; from < size; ++from) {
        const unsigned char byte = static_cast<unsigned char>(bytes[from]);
        if (byte == kLf || byte == kCr || byte == kTextEnd) break;
        if (byte >= 0x80) ascii = false;
        if (byte < 0x20 || byte >= 0x80 || MarkupBytes(byte)) plain = false;
    }
    return {from, ascii, plain};
}

}  // namespace tamvero
