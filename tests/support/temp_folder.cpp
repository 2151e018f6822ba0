/*
 * Creates and removes uniquely named scratch folders for tests, switches the process's current
 * folder for a scope, and offers whole-file read, write, existence and listing helpers.
 * TempFolder's constructor makes the folder with mkdtemp. Its destructor first gives the owner
 * full rights on every real subfolder so remove_all can descend into it, then deletes the tree.
 * WorkingFolder records the current path before changing it and returns there when destroyed.
 */
#include "temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tamvero::test {

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the trailing six X's in place, so an unset or empty TMPDIR gives a pattern
    // such as "/tmp/tamvero-test-XXXXXX".
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tamvero-test-XXXXXX";
    // When this throws, no object exists, so the destructor never tries to remove anything.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Every filesystem call below reports into this error code instead of throwing, because an
    // exception leaving a destructor ends the program.
    std::error_code ignored;
    // Restore permissions a test took away, so the folder can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // is_directory follows symlinks, so the symlink test keeps rights on targets outside the
        // folder unchanged.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    // The iterator yields only entries below path_, so the root needs its own call.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator copies raw bytes, whitespace included; a stream that failed to open
    // gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // trunc removes any longer old content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed and the write does nothing, so this one test covers
    // both cases.
    if (!out) throw std::runtime_error("cannot write " + path);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow the link, so a dangling symlink still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

WorkingFolder::WorkingFolder(const std::string& folder) {
    previous_ = std::filesystem::current_path().string();
    // If this throws, the destructor never runs and the current folder is unchanged.
    std::filesystem::current_path(folder);
}

// Going back may fail only if the first folder is gone; nothing is left to do then.
WorkingFolder::~WorkingFolder() { ::chdir(previous_.c_str()); }

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order and skips "." and "..", so sorting makes lists
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tamvero::test
