// Loaded into the window with LD_PRELOAD: the first fsync(2) of a file of more than 1 MiB, the
// new document's before it is put in place, tells that it began (it makes the file that
// TAMVERO_TEST_SYNC_MARK names) and then takes three seconds, a window for a test's signal.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

std::atomic<bool> slowed{false};

}  // namespace

extern "C" int fsync(int fd) {
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > (1 << 20) &&
        !slowed.exchange(true)) {
        if (const char* mark = std::getenv("TAMVERO_TEST_SYNC_MARK")) {
            const int made = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (made >= 0) ::close(made);
        }
        // The signal that the test sends cuts the sleep short: the rest is slept too.
        timespec rest{.tv_sec = 3, .tv_nsec = 0};
        while (::nanosleep(&rest, &rest) != 0 && errno == EINTR) {
        }
    }
    return real(fd);
}
