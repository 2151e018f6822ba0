#include "cli/track_check.h"

#include "cli/failure_text.h"
#include "cli/messages.h"
#include "convert/entries/entry_paths.h"
#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

// How many of the tracks not found are named.
constexpr std::size_t kMissingShown = 10;

}  // namespace

TrackCheck::TrackCheck(std::string_view documentPath, bool backslashes)
    : folder_(FolderPart(documentPath)), backslashes_(backslashes) {}

void TrackCheck::Check(std::string_view entry, bool url) {
    std::string path;
    // A file: URI names a local file, as players read it; other URLs are streams.
    if (!LocalFileOf(entry, url, backslashes_, folder_, path)) {
        ++streams_;
        return;
    }
    if (!NoFileAt(SystemFileCalls(), path)) return;
    if (shown_.size() < kMissingShown) shown_.push_back(std::move(path));
    ++missing_;
}

void TrackCheck::Report(const std::string& documentPath) const {
    if (streams_ > 0)
        Complain(ShownName(documentPath) + ": " + std::to_string(streams_) +
                 (streams_ == 1 ? " stream" : " streams") + " not checked");
    if (missing_ == 0) return;
    Complain(ShownName(documentPath) + ": " + std::to_string(missing_) +
             (missing_ == 1 ? " track was" : " tracks were") + " not found:");
    for (const std::string& path : shown_) Complain("  " + ShownName(path));
    if (missing_ > shown_.size())
        Complain("  and " + std::to_string(missing_ - shown_.size()) + " more");
}

}  // namespace tamvero
