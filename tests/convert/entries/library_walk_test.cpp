#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "convert/entries/library_index.h"
#include "convert/files/file_calls.h"
#include "temp_folder.h"

namespace tamvero {
namespace {

using test::TempFolder;

// A chain of folders "d" under a folder, as deep as asked, with files at some of its depths:
// made and removed by descriptors and renames, as no path of its depths may be short enough
// to open.
class FolderChain {
  public:
    FolderChain(std::string root, int depth, const std::map<int, std::string>& files)
        : root_(std::move(root)) {
        int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int level = 1; level <= depth && fd >= 0; ++level) {
            ::mkdirat(fd, "d", 0755);
            const int below = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = below;
            if (const auto file = files.find(level); file != files.end()) {
                names_.push_back(file->second);
                ::close(::openat(fd, file->second.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
            }
        }
        if (fd >= 0) ::close(fd);
    }
    // From the top: the second level takes the first's place, until none is left.
    ~FolderChain() {
        const std::string top = root_ + "/d", next = top + "/d", aside = root_ + "/aside";
        for (;;) {
            for (const std::string& name : names_) ::unlink((top + "/" + name).c_str());
            const bool deeper = ::rename(next.c_str(), aside.c_str()) == 0;
            ::rmdir(top.c_str());
            if (!deeper || ::rename(aside.c_str(), top.c_str()) != 0) break;
        }
    }
    FolderChain(const FolderChain&) = delete;
    FolderChain& operator=(const FolderChain&) = delete;

    // The path of the folder `depth` levels down.
    std::string At(int depth) const {
        std::string path = root_;
        for (int level = 0; level < depth; ++level) path += "/d";
        return path;
    }

  private:
    std::string root_;
    std::vector<std::string> names_;
};

// The system's calls, with the descriptors that the walk holds at once counted.
class CountingCalls : public FileCalls {
  public:
    int Open(const char* path, int flags, mode_t mode) override {
        return Opened(FileCalls::Open(path, flags, mode));
    }
    int OpenAt(int folder, const char* path, int flags) override {
        return Opened(FileCalls::OpenAt(folder, path, flags));
    }
    int Close(int fd) override {
        --open_;
        return FileCalls::Close(fd);
    }
    int Most() const { return most_; }
    int Open() const { return open_; }

  private:
    int Opened(int fd) {
        if (fd >= 0) most_ = std::max(most_, ++open_);
        return fd;
    }
    int open_ = 0, most_ = 0;
};

// Runs `call` on a thread with a stack of `bytes`: a walk that recursed per level would
// overflow it.
template <typename Call>
void OnSmallStack(std::size_t bytes, Call call) {
    pthread_attr_t attributes;
    ASSERT_EQ(::pthread_attr_init(&attributes), 0);
    ASSERT_EQ(::pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<Call*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(::pthread_create(&thread, &attributes, run, &call), 0);
    ::pthread_join(thread, nullptr);
    ::pthread_attr_destroy(&attributes);
}

// 2,100 folders deep: a file whose path opens, at the depth 1,900, and below the depth where a
// path passes what open() takes, a folder told as too long, with its whole path.
TEST(LibraryWalkTest, ReadsATreeOfAnyDepthOnASmallStackWithTwoDescriptors) {
    TempFolder folder;
    const FolderChain chain(folder.Path(), 2100, {{1900, "Found.mp3"}, {2100, "Deep.mp3"}});
    int tooLong = 1;
    while (chain.At(tooLong).size() < PATH_MAX) ++tooLong;
    ASSERT_LT(chain.At(1900).size() + 10, std::size_t{PATH_MAX});

    CountingCalls calls;
    std::optional<FileFailure> failure;
    LibraryIndex index;
    OnSmallStack(256 * 1024, [&] { index = LibraryIndex::Read({folder.Path()}, failure, calls); });
    ASSERT_FALSE(failure);
    EXPECT_EQ(calls.Most(), 2);
    EXPECT_EQ(calls.Open(), 0);
    EXPECT_EQ(index.Files(), 1u);
    const LibraryMatch match = index.Find("C:\\Music\\d\\Found.mp3");
    EXPECT_EQ(match.Kind, LibraryMatchKind::Found);
    EXPECT_EQ(match.Path, chain.At(1900) + "/Found.mp3");
    ASSERT_EQ(index.Skipped().size(), 1u);
    EXPECT_EQ(index.Skipped()[0].Path, chain.At(tooLong));
    EXPECT_EQ(index.Skipped()[0].Operation, FileOperation::Open);
    EXPECT_EQ(index.Skipped()[0].Error, ENAMETOOLONG);
}

// A file whose path passes what open() takes is told, not kept: no entry could name it.
TEST(LibraryWalkTest, TellsAFileWhosePathNoOpenTakes) {
    TempFolder folder;
    int depth = 1;
    while (folder.Path().size() + 2 * depth + 1 + 200 < PATH_MAX) ++depth;
    const std::string name = std::string(200, 'n') + ".mp3";
    const FolderChain chain(folder.Path(), depth, {{depth, name}, {depth - 100, "a.mp3"}});
    std::optional<FileFailure> failure;
    const LibraryIndex index = LibraryIndex::Read({folder.Path()}, failure);
    EXPECT_EQ(index.Files(), 1u);
    ASSERT_EQ(index.Skipped().size(), 1u);
    EXPECT_EQ(index.Skipped()[0].Path, chain.At(depth) + "/" + name);
    EXPECT_EQ(index.Skipped()[0].Error, ENAMETOOLONG);
    EXPECT_EQ(index.Find(name).Kind, LibraryMatchKind::NotFound);
}

// The system's calls, but a folder's ".." never opens: the walk goes back up from the root.
class NoWayUp : public FileCalls {
  public:
    int OpenAt(int folder, const char* path, int flags) override {
        if (std::string_view(path) == "..") {
            errno = EACCES;
            return -1;
        }
        return FileCalls::OpenAt(folder, path, flags);
    }
};

TEST(LibraryWalkTest, GoesBackUpFromTheRootWhereAFoldersParentCannotBeOpened) {
    TempFolder folder;
    for (const char* made : {"a", "a/b", "a/b/c", "a/d", "e"})
        ASSERT_EQ(::mkdir((folder / made).c_str(), 0755), 0);
    for (const char* file : {"a/b/c/1.mp3", "a/b/2.mp3", "a/d/3.mp3", "e/4.mp3", "5.mp3"})
        test::WriteFile(folder / file, "");
    NoWayUp calls;
    std::optional<FileFailure> failure;
    const LibraryIndex index = LibraryIndex::Read({folder.Path()}, failure, calls);
    EXPECT_EQ(index.Files(), 5u);
    EXPECT_TRUE(index.Skipped().empty());
    EXPECT_EQ(index.Find("x/d/3.mp3").Path, folder / "a/d/3.mp3");
    EXPECT_EQ(index.Find("4.mp3").Path, folder / "e/4.mp3");
}

}  // namespace
}  // namespace tamvero
