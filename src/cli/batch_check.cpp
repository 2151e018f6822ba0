/*
 * Checks a batch of conversion runs before any of them is done. Every input and every file a run
 * would write is identified through the file calls, so two paths to one file compare equal. The
 * first clash is returned, and ConflictText puts it into words. A write over an input is looked
 * for before two writes of one file.
 */
#include "cli/batch_check.h"

#include "cli/failure_text.h"
#include "convert/entries/playlist_names.h"
#include "convert/files/file_identity.h"

namespace tamvero {

namespace {

// A batch file kept with the identity its path had when the batch was checked.
struct NamedFile {
    BatchFile file;
    FileIdentity identity;
};

// "the WPL playlist of 'a.m3u8'", "the ISO-8859-1 copy of 'a.m3u8'", "'a.m3u8'".
std::string Described(const BatchFile& file) {
    switch (file.role) {
        case BatchFile::Role::Document:
            return "the " + std::string(FormatTitle(file.format)) + " playlist of " +
                   Quoted(file.input);
        case BatchFile::Role::SideCopy:
            return "the ISO-8859-1 copy of " + Quoted(file.input);
        case BatchFile::Role::Input:
            break;
    }
    // An input is named by its path alone.
    return Quoted(file.input);
}

}  // namespace

std::optional<BatchConflict> FindBatchConflict(const std::vector<RunParameters>& runs,
                                               FileCalls& calls) {
    std::vector<NamedFile> reads, writes;
    auto add = [&](std::vector<NamedFile>& files, BatchFile file) {
        FileIdentity identity = IdentifyFile(calls, file.path);
        files.push_back({std::move(file), std::move(identity)});
    };
    for (const RunParameters& run : runs) {
        add(reads, {run.InputPath, run.InputPath, BatchFile::Role::Input});
        add(writes, {run.OutputPath, run.InputPath, BatchFile::Role::Document, run.OutputFormat});
        if (run.WantSideCopy)
            add(writes, {SideCopyPath(run.OutputPath), run.InputPath, BatchFile::Role::SideCopy});
    }
    // An input written over is the worse loss: it is named first.
    for (const NamedFile& write : writes)
        for (const NamedFile& read : reads)
            if (write.identity == read.identity)
                return BatchConflict{.written = write.file, .other = read.file};
    // Each pair of writes is compared once, with j after i, so a write is never matched with
    // itself. Two runs with one output, or a document and another run's side copy, are found here.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        for (std::size_t j = i + 1; j < writes.size(); ++j)
            if (writes[i].identity == writes[j].identity)
                return BatchConflict{.written = writes[i].file, .other = writes[j].file};
    }
    return std::nullopt;
}

std::string ConflictText(const BatchConflict& conflict) {
    const BatchFile& written = conflict.written;
    const BatchFile& other = conflict.other;
    // The other path is shown only where its spelling differs from the written one while both name
    // one file.
    const std::string alias =
        written.path == other.path ? std::string() : " (as " + Quoted(other.path) + ")";
    if (other.role == BatchFile::Role::Input)
        return Quoted(written.path) + ", " + Described(written) +
               ", would be written over an input of this batch" + alias + ": nothing was written";
    return Quoted(written.path) + " would be written twice, as " + Described(written) + " and as " +
           Described(other) + alias + ": nothing was written";
}

}  // namespace tamvero
