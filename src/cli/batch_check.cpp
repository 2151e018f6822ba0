#include "batch_check.h"

#include "file_identity.h"
#include "playlist_names.h"

namespace tamvero {

namespace {

struct NamedFile {
    std::string path;
    FileIdentity identity;
};

}  // namespace

std::optional<BatchConflict> FindBatchConflict(const std::vector<RunParameters>& runs) {
    std::vector<NamedFile> reads, writes;
    for (const RunParameters& run : runs) {
        reads.push_back({run.InputPath, IdentifyFile(run.InputPath)});
        writes.push_back({run.OutputPath, IdentifyFile(run.OutputPath)});
        if (run.WantSideCopy) {
            std::string sideCopy = SideCopyPath(run.OutputPath);
            writes.push_back({sideCopy, IdentifyFile(sideCopy)});
        }
    }
    // An input written over is the worse loss: it is named first.
    for (const NamedFile& write : writes)
        for (const NamedFile& read : reads)
            if (write.identity == read.identity) return BatchConflict{write.path, read.path, true};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        for (std::size_t j = i + 1; j < writes.size(); ++j)
            if (writes[i].identity == writes[j].identity)
                return BatchConflict{writes[i].path, writes[j].path, false};
    }
    return std::nullopt;
}

}  // namespace tamvero
