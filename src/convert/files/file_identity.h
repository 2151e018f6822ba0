#pragma once

#include <sys/types.h>

#include <string>

#include "convert/files/file_calls.h"

namespace tamvero {

// The file that `path` names once its symbolic links are followed, into `target`; it need not
// exist. False, with the errno value in `error`, when the links cannot be followed.
bool FollowLinks(FileCalls& calls, std::string path, std::string& target, int& error);

// Which file a path names: an existing file by its device and inode, one still to be made by
// its folder's device and inode and its name, so that two names of one file compare equal.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::string Name;  // empty for an existing file
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentifyFile(FileCalls& calls, const std::string& path);

}  // namespace tamvero
