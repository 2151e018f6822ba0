// LineReader against the whole-file line model, with arbitrary blocks, short reads and an
// arbitrary mix of ReadShortLine, ReadFullLineView and AtEnd.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "convert/files/line_reader.h"
#include "convert/text/text_scan.h"
#include "line_model.h"
#include "memory_file_calls.h"

using namespace tamvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    // Four bytes steer the reader: block size, read limit, byte-order mark, the call mix.
    const std::size_t blockSize = 1 + data[0] % 200;
    const std::size_t readLimit = 1 + data[1] % 260;
    const bool dropMark = data[2] & 1;
    std::uint32_t steps = data[3];
    const std::string file(reinterpret_cast<const char*>(data + 4), size - 4);

    fuzzing::MemoryFileCalls calls;
    calls.files["in"] = file;
    calls.readLimit = readLimit;
    LineReader reader(calls, blockSize);
    reader.OpenForReading("in");
    if (dropMark) reader.HonourByteOrderMark();
    fuzzing::LineModel model(file, dropMark);
    std::string storage;

    for (std::size_t i = 0; i < file.size() + 2; ++i) {
        if (reader.AtEnd() != model.AtEnd()) std::abort();
        if (model.AtEnd() && i % 2) break;  // sometimes read on past the end
        steps = steps * 1103515245u + 12345u;
        const unsigned call = (steps >> 16) % 3;
        const bool brief = call == 0;
        std::string line;
        if (call == 2) {
            // As the run reads: a view, and the scan found in passing, which must agree with
            // the text rules' own.
            std::optional<TextScan> scan;
            line = reader.ReadFullLineView(storage, scan);
            if (scan && (!ScanText(line).Ascii || scan->Plain != ScanText(line).Plain))
                std::abort();
        } else {
            // A view into fresh storage, as one read that does not reuse the last.
            std::string fresh;
            std::optional<TextScan> scan;
            line =
                brief ? reader.ReadShortLine() : std::string(reader.ReadFullLineView(fresh, scan));
        }
        if (line != model.Read(brief ? kShortLineLimit : std::string::npos)) std::abort();
    }
    if (reader.Failure()) std::abort();
    return 0;
}
