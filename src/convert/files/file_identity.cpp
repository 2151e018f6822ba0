/*
 * Follows a path's symbolic links one at a time through FileCalls, then identifies the file it
 * reaches by device and inode. A file still to be made is identified by its folder's device and
 * inode plus its name, and a path with no folder either by its text alone, so two names of one
 * file compare equal.
 */
#include "convert/files/file_identity.h"

#include <limits.h>

#include <cerrno>
#include <string_view>

#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

constexpr int kMostLinks = 40;  // as the kernel allows when it follows links itself

}  // namespace

bool FollowLinks(FileCalls& calls, std::string path, std::string& target, int& error) {
    // With hop running 0 to 40, forty links are followed; a forty-first gives ELOOP.
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        char link[PATH_MAX];
        ssize_t length = calls.ReadLink(path.c_str(), link, sizeof link);
        if (length < 0) {
            // EINVAL means not a link and ENOENT or ENOTDIR that nothing is there, so the path
            // stands as the target.
            if (errno != EINVAL && errno != ENOENT && errno != ENOTDIR) {
                error = errno;
                return false;
            }
            target = std::move(path);
            return true;
        }
        // A filled buffer may hold a cut-off name, and an empty one would leave front() undefined.
        if (length == 0 || static_cast<std::size_t>(length) == sizeof link) {
            error = ENAMETOOLONG;
            return false;
        }
        std::string_view linked(link, static_cast<std::size_t>(length));
        path = linked.front() == kPathSeparator
                   ? std::string(linked)
                   : std::string(FolderPart(path)) + std::string(linked);
    }
    error = ELOOP;
    return false;
}

FileIdentity IdentifyFile(FileCalls& calls, const std::string& path) {
    std::string target;
    int error = 0;
    // Unfollowable links leave the path as given.
    if (!FollowLinks(calls, path, target, error)) target = path;
    struct stat info {};
    if (calls.StatPath(target.c_str(), &info) == 0)
        return {.Device = info.st_dev, .Inode = info.st_ino};
    std::string folder(FolderPart(target));
    std::string name(FileNamePart(target));
    if (calls.StatPath(folder.empty() ? "." : folder.c_str(), &info) == 0)
        return {.Device = info.st_dev, .Inode = info.st_ino, .Name = name};
    // Neither the file nor its folder is there: only the same text names the same file.
    return {.Name = target};
}

}  // namespace tamvero
