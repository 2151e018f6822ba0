#include "convert/files/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace tamvero {

namespace {

using Identity = std::pair<dev_t, ino_t>;

// A folder's own descriptor, open for reading; -1 and errno otherwise.
int OpenFolder(int parent, const char* name) {
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

class Walk {
  public:
    // `root` without its final separators: "" for the system's root.
    Walk(FolderVisitor& visitor, std::string root) : visitor_(visitor), path_(std::move(root)) {}

    // Reads the open folder `fd`, whose path is `path_`, and every folder below it; closes it.
    // Gives 0, or why the folder could not be read.
    int Folder(int fd) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        const Identity identity{info.st_dev, info.st_ino};
        // A folder that is one of those it lies in leads round and round: it is not read again.
        if (std::find(above_.begin(), above_.end(), identity) != above_.end()) {
            ::close(fd);
            return ELOOP;
        }
        DIR* folder = ::fdopendir(fd);
        if (!folder) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        above_.push_back(identity);
        int error = 0;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(folder);
            if (!entry) {
                error = errno;
                break;
            }
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            unsigned char type = entry->d_type;
            if (type == DT_UNKNOWN) {
                struct stat child {};
                if (::fstatat(::dirfd(folder), entry->d_name, &child, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISREG(child.st_mode) ? DT_REG : S_ISDIR(child.st_mode) ? DT_DIR : DT_LNK;
            }
            if (type == DT_REG) {
                visitor_.FileFound(name);
            } else if (type == DT_DIR) {
                Child(::dirfd(folder), name);
            }
        }
        above_.pop_back();
        ::closedir(folder);
        return error;
    }

  private:
    void Child(int parent, std::string_view name) {
        const std::size_t length = path_.size();
        path_.append("/").append(name);
        const int fd = OpenFolder(parent, path_.c_str() + length + 1);
        // A folder that became a link since it was listed is passed over like any link.
        if (fd < 0 && errno != ELOOP && errno != ENOTDIR) {
            visitor_.FolderSkipped(path_, errno);
        } else if (fd >= 0) {
            visitor_.FolderEntered(name);
            const int error = Folder(fd);
            visitor_.FolderLeft();
            if (error != 0 && error != ELOOP) visitor_.FolderSkipped(path_, error);
        }
        path_.resize(length);
    }

    FolderVisitor& visitor_;
    std::string path_;             // of the folder being read
    std::vector<Identity> above_;  // the folders the walk is in, the root first
};

}  // namespace

int WalkFolder(const std::string& root, FolderVisitor& visitor) {
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    std::string path = root;
    while (!path.empty() && path.back() == '/') path.pop_back();
    return Walk(visitor, std::move(path)).Folder(fd);
}

}  // namespace tamvero
