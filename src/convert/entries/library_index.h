#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/files/file_calls.h"
#include "convert/files/file_failure.h"

namespace tamvero {

// What the library tells of an entry whose file is missing.
enum class LibraryMatchKind { NotFound, Found, Ambiguous };
struct LibraryMatch {
    LibraryMatchKind Kind = LibraryMatchKind::NotFound;
    // The file found; of an ambiguous entry, the first of two files that match it equally well,
    // and the second.
    std::string Path;
    std::string Other;
};

// The regular files under a few folders (a music library), read once, by their names: where a
// track is now that its playlist names it where another machine kept it. Folders' and files'
// names are kept once each, in one buffer, with the files sorted by name, and by a digest of
// the name without regard to case.
class LibraryIndex {
  public:
    // Reads the trees under `folders`, absolute paths, as FolderWalk walks them: a folder below
    // them that cannot be read, and a file whose path no open() takes, is passed over and kept
    // with its failure. Gives the index, or the failure of a folder given that cannot be read.
    static LibraryIndex Read(const std::vector<std::string>& folders,
                             std::optional<FileFailure>& failure,
                             FileCalls& calls = SystemFileCalls());

    // The file an entry (a path with "/" or "\" for separators) names by its file name: among
    // the files of that name (exactly, or without regard to case where none is exactly), the
    // one whose folders match the most of the entry's last folders (exactly, where as many
    // match without regard to case). A name matches as its bytes, or, in an entry that is no
    // UTF-8, as its Windows-1252 text where no file's name is its bytes. Two files that match
    // equally well are no match; one file reached by two paths (a hard link) is one file.
    LibraryMatch Find(std::string_view entry) const;

    std::size_t Files() const { return files_.size(); }
    // The folders below those given that could not be read, and the files whose paths are too
    // long to open, each with its whole path and reason, in the order the walk met them.
    const std::vector<FileFailure>& Skipped() const { return skipped_; }
    // The bytes of the names kept.
    std::size_t NameBytes() const { return names_.size(); }

  private:
    friend class IndexBuilder;
    static constexpr std::uint32_t kNoFolder = UINT32_MAX;
    struct Folder {
        std::uint32_t Parent;  // kNoFolder for a folder given, whose name is its path
        std::uint32_t Name;    // where its name begins in names_
        std::uint32_t Length;
    };
    struct File {
        std::uint32_t Folder;
        std::uint32_t Name;
        std::uint32_t Length;
    };
    struct FoldedName {
        // Of the name without regard to case: 32 bits, as names of the same digest are
        // compared anyway.
        std::uint32_t Digest;
        std::uint32_t File;
    };

    std::string_view Name(const File& file) const {
        return {names_.data() + file.Name, file.Length};
    }
    std::string_view Name(const Folder& folder) const {
        return {names_.data() + folder.Name, folder.Length};
    }
    std::string PathOf(const File& file) const;
    // Both are one file (a hard link, or one folder reached twice), by the device and inode
    // their paths name now.
    bool SameFile(const File& a, const File& b) const;

    std::string names_;
    std::vector<Folder> folders_;
    std::vector<File> files_;         // by name
    std::vector<FoldedName> folded_;  // by digest
    std::vector<FileFailure> skipped_;
    FileCalls* calls_ = nullptr;  // those the library was read with
};

}  // namespace tamvero
