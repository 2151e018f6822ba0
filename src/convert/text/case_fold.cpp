#include "convert/text/case_fold.h"

#include <cstdint>

#include "convert/text/text_encoding.h"

namespace tamvero {

namespace {

// A range of capitals and how each folds: by an offset, or, for ranges where capital and small
// letter alternate, to the next code point ("alternate": the capitals are those of the range's
// parity).
struct FoldRange {
    char32_t First, Last;
    std::int32_t Offset;  // 0: alternating pairs
};

// The simple case folding (CaseFolding.txt, status C and S) of the scripts names are written in
// most, in code-point order.
constexpr FoldRange kRanges[]{
    {0x00B5, 0x00B5, 0x03BC - 0x00B5},  // micro sign as mu
    {0x00C0, 0x00D6, 0x20},
    {0x00D8, 0x00DE, 0x20},
    {0x0100, 0x012F, 0},
    {0x0132, 0x0137, 0},
    {0x0139, 0x0148, 0},
    {0x014A, 0x0177, 0},
    {0x0178, 0x0178, 0x00FF - 0x0178},
    {0x0179, 0x017E, 0},
    {0x017F, 0x017F, 's' - 0x017F},
    {0x0181, 0x0181, 0x0253 - 0x0181},
    {0x0182, 0x0185, 0},
    {0x0186, 0x0186, 0x0254 - 0x0186},
    {0x0187, 0x0188, 0},
    {0x0189, 0x018A, 0x0256 - 0x0189},
    {0x018B, 0x018C, 0},
    {0x018E, 0x018E, 0x01DD - 0x018E},
    {0x018F, 0x018F, 0x0259 - 0x018F},
    {0x0190, 0x0190, 0x025B - 0x0190},
    {0x0191, 0x0192, 0},
    {0x0193, 0x0193, 0x0260 - 0x0193},
    {0x0194, 0x0194, 0x0263 - 0x0194},
    {0x0196, 0x0196, 0x0269 - 0x0196},
    {0x0197, 0x0197, 0x0268 - 0x0197},
    {0x0198, 0x0199, 0},
    {0x019C, 0x019C, 0x026F - 0x019C},
    {0x019D, 0x019D, 0x0272 - 0x019D},
    {0x019F, 0x019F, 0x0275 - 0x019F},
    {0x01A0, 0x01A5, 0},
    {0x01A7, 0x01A8, 0},
    {0x01A9, 0x01A9, 0x0283 - 0x01A9},
    {0x01AC, 0x01AD, 0},
    {0x01AE, 0x01AE, 0x0288 - 0x01AE},
    {0x01AF, 0x01B0, 0},
    {0x01B1, 0x01B2, 0x028A - 0x01B1},
    {0x01B3, 0x01B6, 0},
    {0x01B7, 0x01B7, 0x0292 - 0x01B7},
    {0x01B8, 0x01B9, 0},
    {0x01BC, 0x01BD, 0},
    {0x01C4, 0x01C4, 2},
    {0x01C5, 0x01C5, 1},
    {0x01C7, 0x01C7, 2},
    {0x01C8, 0x01C8, 1},
    {0x01CA, 0x01CA, 2},
    {0x01CB, 0x01DC, 0},
    {0x01DE, 0x01EF, 0},
    {0x01F1, 0x01F1, 2},
    {0x01F2, 0x01F5, 0},
    {0x01F8, 0x021F, 0},
    {0x0222, 0x0233, 0},
    {0x0386, 0x0386, 0x03AC - 0x0386},
    {0x0388, 0x038A, 0x03AD - 0x0388},
    {0x038C, 0x038C, 0x03CC - 0x038C},
    {0x038E, 0x038F, 0x03CD - 0x038E},
    {0x0391, 0x03A1, 0x20},
    {0x03A3, 0x03AB, 0x20},
    {0x03C2, 0x03C2, 1},  // final sigma as sigma
    {0x03D8, 0x03EF, 0},
    {0x0400, 0x040F, 0x50},
    {0x0410, 0x042F, 0x20},
    {0x0460, 0x0481, 0},
    {0x048A, 0x04BF, 0},
    {0x04C0, 0x04C0, 0x04CF - 0x04C0},
    {0x04C1, 0x04CE, 0},
    {0x04D0, 0x052F, 0},
    {0x0531, 0x0556, 0x30},
    {0x1E00, 0x1E95, 0},
    {0x1E9E, 0x1E9E, 0x00DF - 0x1E9E},  // capital sharp s as sharp s
    {0x1EA0, 0x1EFF, 0},
    {0x1F08, 0x1F0F, -8},
    {0x1F18, 0x1F1D, -8},
    {0x1F28, 0x1F2F, -8},
    {0x1F38, 0x1F3F, -8},
    {0x1F48, 0x1F4D, -8},
    {0x1F68, 0x1F6F, -8},
    {0x2C00, 0x2C2F, 0x30},
    {0xFF21, 0xFF3A, 0x20},
};

char32_t Folded(char32_t c) {
    // Few ranges: a scan is as quick as a search, and the capitals of ASCII never come here.
    for (const FoldRange& range : kRanges) {
        if (c < range.First) return c;
        if (c > range.Last) continue;
        if (range.Offset != 0)
            return static_cast<char32_t>(static_cast<std::int32_t>(c) + range.Offset);
        // Pairs begin at the range's first code point.
        return ((c - range.First) % 2 == 0) ? c + 1 : c;
    }
    return c;
}

// The code point of the well-formed sequence of `length` bytes at `bytes`.
char32_t Decoded(const unsigned char* bytes, std::size_t length) {
    char32_t c = bytes[0] & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (bytes[i] & 0x3F);
    return c;
}

}  // namespace

void AppendCaseFolded(std::string_view text, std::string& into) {
    into.reserve(into.size() + text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            into += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead);
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(lead);
        if (length == 0 || at + length > text.size() || !IsValidUtf8(text.substr(at, length))) {
            into += text[at++];
            continue;
        }
        const char32_t c =
            Decoded(reinterpret_cast<const unsigned char*>(text.data() + at), length);
        const char32_t folded = Folded(c);
        if (folded == c) {
            into.append(text.substr(at, length));
        } else {
            char bytes[4];
            into.append(bytes, EncodeUtf8(folded, bytes));
        }
        at += length;
    }
}

}  // namespace tamvero
