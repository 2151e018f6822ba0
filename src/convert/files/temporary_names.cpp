#include "convert/files/temporary_names.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>

#include <random>
#include <vector>

#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

constexpr std::string_view kSuffix = ".tamvero-tmp";
constexpr std::size_t kRandomLength = 6;
// "." before the name, "." and the random part after it, then the suffix.
constexpr std::size_t kLongestNamePart = NAME_MAX - 2 - kRandomLength - kSuffix.size();

std::string_view NamePart(std::string_view target) {
    return FileNamePart(target).substr(0, kLongestNamePart);
}

char RandomCharacter() {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    return kAlphabet[std::uniform_int_distribution<std::size_t>(0,
                                                                kAlphabet.size() - 1)(generator)];
}

// ".NAME." + six of the alphabet + the suffix; the name before this scheme, ".NAME" + the
// suffix, is taken too, so what an older version left is cleaned up as well.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() < name.size() + 1 + kSuffix.size() || entry.front() != '.' ||
        entry.substr(1, name.size()) != name || !entry.ends_with(kSuffix))
        return false;
    std::string_view middle = entry.substr(1 + name.size());
    middle.remove_suffix(kSuffix.size());
    return middle.empty() || (middle.size() == 1 + kRandomLength && middle.front() == '.');
}

}  // namespace

std::string TemporaryName(std::string_view folder, std::string_view target) {
    std::string name(folder);
    name += '.';
    name += NamePart(target);
    name += '.';
    for (std::size_t i = 0; i < kRandomLength; ++i) name += RandomCharacter();
    name += kSuffix;
    return name;
}

void RemoveStaleTemporaries(FileCalls& calls, std::string_view folder, std::string_view target,
                            std::string_view own) {
    const std::string folderPath = folder.empty() ? "." : std::string(folder);
    std::vector<std::string> entries;
    if (calls.ReadFolder(folderPath.c_str(), entries) != 0) return;
    const std::string_view name = NamePart(target);
    for (const std::string& entry : entries) {
        if (!IsTemporaryOf(entry, name)) continue;
        const std::string path = std::string(folder) + entry;
        if (path == own) continue;
        int fd = calls.Open(path.c_str(), O_RDONLY | O_NOFOLLOW, 0);
        if (fd < 0) continue;
        // A writer holds its new file locked from the moment it has it.
        if (calls.Lock(fd, LOCK_EX | LOCK_NB) == 0) calls.Unlink(path.c_str());
        calls.Close(fd);
    }
}

}  // namespace tamvero
