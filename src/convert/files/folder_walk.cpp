#include "convert/files/folder_walk.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace tamvero {

namespace {

using Identity = std::pair<dev_t, ino_t>;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY;

// One folder the walk is in: the root first, then each below the one before.
struct Level {
    Identity Id;
    std::size_t PathLength;            // of the walk's path, where it is this folder's
    std::vector<std::string> Folders;  // below it, still to walk, the last to walk first
};

class Walker {
  public:
    Walker(FileCalls& calls, std::set<Identity>& seen, FolderVisitor& visitor,
           const std::string& root)
        : calls_(calls), seen_(seen), visitor_(visitor), root_(root), path_(root) {
        while (!path_.empty() && path_.back() == '/') path_.pop_back();
    }

    // Walks the tree from its open root `fd`, and closes it.
    int Run(int fd) {
        std::vector<FolderEntry> entries;
        Identity id;
        if (const int status = List(fd, id, entries); status != 0) {
            calls_.Close(fd);
            return status < 0 ? 0 : status;
        }
        Enter(fd, id, entries);
        while (fd >= 0) {
            Level& level = levels_.back();
            if (level.Folders.empty()) {
                levels_.pop_back();
                if (levels_.empty()) break;
                visitor_.FolderLeft();
                path_.resize(levels_.back().PathLength);
                fd = Up(fd);
                continue;
            }
            const std::string name = std::move(level.Folders.back());
            level.Folders.pop_back();
            const std::size_t length = path_.size();
            path_.append("/").append(name);
            const int child = Open(fd, name);
            if (child >= 0) {
                const int status = List(child, id, entries);
                if (status == 0) {
                    visitor_.FolderEntered(name);
                    calls_.Close(fd);
                    fd = child;
                    Enter(fd, id, entries);
                    continue;
                }
                if (status > 0) Skip(FileOperation::Read, status);
                calls_.Close(child);
            }
            path_.resize(length);
        }
        if (fd >= 0) calls_.Close(fd);
        return 0;
    }

  private:
    // The folder `name` of the open folder `parent`, whose path the walk's is; -1 where it
    // cannot be opened, told unless it is a link.
    int Open(int parent, const std::string& name) {
        // No open() takes a longer path: its files could be named by none.
        if (path_.size() >= PATH_MAX) {
            Skip(FileOperation::Open, ENAMETOOLONG);
            return -1;
        }
        const int fd = calls_.OpenAt(parent, name.c_str(), kFolderFlags | O_NOFOLLOW);
        // A folder that became a link since it was listed is passed over like any link.
        if (fd < 0 && errno != ELOOP && errno != ENOTDIR) Skip(FileOperation::Open, errno);
        return fd;
    }

    // The names of the open folder `fd`, whose path the walk's is, and its identity: 0, -1
    // where the folder was walked already, or why it could not be read.
    int List(int fd, Identity& id, std::vector<FolderEntry>& entries) {
        struct stat info {};
        if (calls_.Stat(fd, &info) != 0) return errno;
        id = {info.st_dev, info.st_ino};
        if (seen_.contains(id)) return -1;
        entries.clear();
        if (calls_.ListFolder(fd, entries) != 0) return errno;
        seen_.insert(id);
        return 0;
    }

    // The listed folder `fd`, entered: its files told, its folders kept to walk.
    void Enter(int fd, const Identity& id, std::vector<FolderEntry>& entries) {
        std::sort(entries.begin(), entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.Name < b.Name; });
        Level level{.Id = id, .PathLength = path_.size(), .Folders = {}};
        for (FolderEntry& entry : entries) {
            if (entry.Type == DT_UNKNOWN) {
                struct stat child {};
                // One gone since it was listed is passed over.
                if (calls_.StatAt(fd, entry.Name.c_str(), &child) != 0) continue;
                entry.Type = S_ISREG(child.st_mode)   ? DT_REG
                             : S_ISDIR(child.st_mode) ? DT_DIR
                                                      : DT_LNK;
            }
            if (entry.Type == DT_REG) {
                if (path_.size() + 1 + entry.Name.size() < PATH_MAX)
                    visitor_.FileFound(entry.Name);
                else
                    visitor_.Skipped({.Path = path_ + "/" + entry.Name, .Error = ENAMETOOLONG});
            } else if (entry.Type == DT_DIR) {
                level.Folders.push_back(std::move(entry.Name));
            }
        }
        std::reverse(level.Folders.begin(), level.Folders.end());
        levels_.push_back(std::move(level));
    }

    // The folder of the last level, from its folder `fd` below, which is closed: by its ".."
    // where that is still the folder, else afresh from the root. -1 once the walk can go on
    // nowhere.
    int Up(int fd) {
        int parent = calls_.OpenAt(fd, "..", kFolderFlags);
        calls_.Close(fd);
        if (parent >= 0) {
            struct stat info {};
            if (calls_.Stat(parent, &info) == 0 &&
                Identity{info.st_dev, info.st_ino} == levels_.back().Id)
                return parent;
            calls_.Close(parent);
        }
        return Reopen();
    }

    // The last level's folder, opened from the root by the names of the levels, each still
    // the folder walked. The levels that cannot be reached so are left, those with folders
    // still to walk told; -1 where none is left.
    int Reopen() {
        int fd = calls_.Open(root_.c_str(), kFolderFlags, 0);
        int error = fd < 0 ? errno : 0;
        std::size_t reached = 0;
        while (fd >= 0 && reached < levels_.size()) {
            if (reached > 0) {
                const std::size_t from = levels_[reached - 1].PathLength + 1;
                const std::string name = path_.substr(from, levels_[reached].PathLength - from);
                const int below = calls_.OpenAt(fd, name.c_str(), kFolderFlags | O_NOFOLLOW);
                error = errno;
                calls_.Close(fd);
                fd = below;
                if (fd < 0) break;
            }
            struct stat info {};
            if (calls_.Stat(fd, &info) != 0) {
                error = errno;
            } else if (Identity{info.st_dev, info.st_ino} != levels_[reached].Id) {
                // Moved or replaced since it was walked into: the folder walked is not there.
                error = ENOENT;
            } else {
                ++reached;
                continue;
            }
            calls_.Close(fd);
            fd = -1;
        }
        while (levels_.size() > reached) {
            path_.resize(levels_.back().PathLength);
            if (!levels_.back().Folders.empty()) Skip(FileOperation::Read, error);
            levels_.pop_back();
            if (!levels_.empty()) visitor_.FolderLeft();
        }
        if (!levels_.empty()) path_.resize(levels_.back().PathLength);
        return fd;
    }

    // The walk's path told as not read.
    void Skip(FileOperation operation, int error) {
        visitor_.Skipped(
            {.Path = path_.empty() ? "/" : path_, .Operation = operation, .Error = error});
    }

    FileCalls& calls_;
    std::set<Identity>& seen_;
    FolderVisitor& visitor_;
    const std::string& root_;
    std::string path_;  // of the folder being read, without a final separator
    std::vector<Level> levels_;
};

}  // namespace

int FolderWalk::Walk(const std::string& root, FolderVisitor& visitor) {
    const int fd = calls_.Open(root.c_str(), kFolderFlags, 0);
    if (fd < 0) return errno;
    return Walker(calls_, seen_, visitor, root).Run(fd);
}

}  // namespace tamvero
