#pragma once

#include <optional>

#include "convert/files/line_reader.h"
#include "convert/findings/run_findings.h"
#include "convert/formats/track_sink.h"

namespace tamvero {

// True when the PLS playlist in `input` gives each entry's keys together and the entries in
// rising order of their numbers, as every player writes them: it may then be read as it
// streams. Reads `input` up to the first number out of order, or to its end.
bool PlsInOrder(LineReader& input);

// Reads a PLS playlist ("[playlist]", FileN, TitleN, LengthN, keys in any case) from `input`,
// a line at a time, and hands its tracks to `sink` in the order of N. `inOrder`, from
// PlsInOrder, lets it stream; otherwise it holds the keys' values until the end, in about the
// memory their lines took. Numbers missing between 1 and the highest, numbers given twice (both
// entries kept, in the order they came), and entries left out for a number that is no entry's
// (0, negative, or of more than 18 digits but for leading zeros) go into the findings. The
// fault when the file is not a PLS playlist.
std::optional<DocumentFault> ReadPlsPlaylist(LineReader& input, bool inOrder, TrackSink& sink,
                                             RunFindings& findings);

}  // namespace tamvero
