#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "convert/files/file_calls.h"
#include "convert/files/file_failure.h"

namespace tamvero {

// Hears a walk of a folder's tree, in the order the walk goes.
class FolderVisitor {
  public:
    virtual ~FolderVisitor() = default;
    // A folder below the root, by its name, before what it holds...
    virtual void FolderEntered(std::string_view name) = 0;
    // ...and once all of it is told.
    virtual void FolderLeft() = 0;
    // A regular file in the folder last entered (or the root), by its name.
    virtual void FileFound(std::string_view name) = 0;
    // A folder that could not be opened or read, or a file or folder whose path is too long for
    // any open() to take (ENAMETOOLONG): its whole path, what failed and the system's reason.
    virtual void Skipped(const FileFailure& failure) = 0;
};

// Walks trees of folders: their regular files and folders, none reached through a symbolic link
// (a link names no file of the tree, so none leads out of it or into a loop), and each folder
// once, in this walk or an earlier one (a bind mount of one seen already, or a root given
// again, is passed over). Each folder's names go in byte order, its files before its folders.
// No recursion and no descriptor per level: a tree of any depth takes two descriptors, and a
// third while a folder is listed.
class FolderWalk {
  public:
    explicit FolderWalk(FileCalls& calls) : calls_(calls) {}

    // Walks the tree under the folder `root`. Gives 0, or the system's reason when the root
    // itself cannot be read.
    int Walk(const std::string& root, FolderVisitor& visitor);

  private:
    FileCalls& calls_;
    std::set<std::pair<dev_t, ino_t>> seen_;
};

}  // namespace tamvero
