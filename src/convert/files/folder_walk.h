#pragma once

#include <string>
#include <string_view>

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
    // A folder that could not be read (or read to its end): its path, and the system's reason.
    virtual void FolderSkipped(const std::string& path, int error) = 0;
};

// Walks the tree under the folder `root`: its regular files and folders, none reached through
// a symbolic link (a link names no file of the tree, so none leads out of it or into a loop),
// and no folder that holds itself (a bind mount of one above it). Gives 0, or the system's
// reason when the root itself cannot be read.
int WalkFolder(const std::string& root, FolderVisitor& visitor);

}  // namespace tamvero
