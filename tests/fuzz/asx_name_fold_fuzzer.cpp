// AsxNameFold on arbitrary bytes, in arbitrary pieces, as the reader's feeds split a document:
// the same as folding the bytes whole; only ASCII capitals change, to their small letters; and
// folding what was folded changes nothing more.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "convert/formats/asx_name_fold.h"

using namespace tamvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Two bytes steer the fold: its units, and the pieces' sizes.
    const auto units = static_cast<AsxNameFold::Units>(data[0] % 3);
    std::uint32_t steps = data[1];
    const std::string document(reinterpret_cast<const char*>(data + 2), size - 2);

    std::string whole = document;
    AsxNameFold(units).Fold(whole.data(), whole.size());

    // UTF-16 is folded in whole units: every piece but the last holds an even number of bytes.
    const std::size_t unit = units == AsxNameFold::Units::Bytes ? 1 : 2;
    std::string pieces = document;
    AsxNameFold fold(units);
    for (std::size_t at = 0; at < pieces.size();) {
        steps = steps * 1103515245u + 12345u;
        const std::size_t piece = std::min(unit * (1 + (steps >> 16) % 40), pieces.size() - at);
        fold.Fold(pieces.data() + at, piece);
        at += piece;
    }
    if (pieces != whole) std::abort();

    for (std::size_t i = 0; i < document.size(); ++i)
        if (whole[i] != document[i] &&
            (document[i] < 'A' || document[i] > 'Z' || whole[i] != document[i] + ('a' - 'A')))
            std::abort();

    std::string again = whole;
    AsxNameFold(units).Fold(again.data(), again.size());
    if (again != whole) std::abort();
    return 0;
}
