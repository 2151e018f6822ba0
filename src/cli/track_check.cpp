#include "cli/track_check.h"

#include <sys/stat.h>

#include <cerrno>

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
    if (!DecodeFileUri(entry, path)) {
        if (url) {
            ++streams_;
            return;
        }
        path.assign(entry);
        if (backslashes_)
            for (char& c : path)
                if (c == '\\') c = kPathSeparator;
    }
    if (path.front() != kPathSeparator) path.insert(0, folder_);
    struct stat info {};
    // A name that holds a NUL byte names no file.
    bool missing = path.find('\0') != std::string::npos ||
                   (::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR));
    if (!missing) return;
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
