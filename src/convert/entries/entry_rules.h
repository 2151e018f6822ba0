#pragma once

#include <string>
#include <string_view>

#include "convert/entries/library_index.h"
#include "convert/files/file_calls.h"

namespace tamvero {

// How the local entries of the output name their files.
enum class PathStyle {
    AsWritten,
    Relative,  // every absolute one from the output's folder, but one on another Windows drive
    Absolute,  // every relative one resolved against the input's folder
};

// What rewrites each entry of a run for the target, as the caller asked and as the run works it
// out once, before its lines.
struct EntryRules {
    std::string Prefix;  // removed once from the start of each line that begins with it
    // Put where the prefix was removed, and the folder separator that entries are written with:
    // '/' turns every "\" into "/", '\\' every "/" into "\", and 0 leaves them as they are.
    std::string NewPrefix;
    char Separator = 0;
    bool DecodeUris = false;  // file: URIs read as the paths they name, before the prefix test
    // Relative entries rewritten to name the same files from the document's folder as from
    // the input's.
    bool Rebase = false;
    // Where entries that name no file are looked for by their names; none looked for when null.
    const LibraryIndex* Library = nullptr;
    PathStyle Paths = PathStyle::AsWritten;
    // The entries are URIs, as XSPF's are: file: URIs and relative references are always read
    // as the paths they name.
    bool LocationsAreUris = false;

    // Worked out by SettleEntryRules. The prefix as Windows-1252, for lines in that code page,
    // where it holds letters outside ASCII; empty otherwise.
    std::string WindowsPrefix;
    // The input's and the document's folders, absolute, and whether they differ by their
    // names, which --rebase rewrites by...
    std::string InputFolder, DocumentFolder;
    bool FoldersDiffer = false;
    // ...and whether they are other folders: by their identities where both exist, so that a
    // link to the input's folder is that folder.
    bool OtherFolder = false;
};

// Works out the rest of `rules` for an input and a document, their relative names taken from
// `workingFolder` (absolute, ending in "/"; "./" where it could not be named).
void SettleEntryRules(EntryRules& rules, std::string_view inputPath, std::string_view documentPath,
                      std::string_view workingFolder, FileCalls& calls);

}  // namespace tamvero
