// One playlist line of 1 MiB up to the longest a playlist may hold, 16 MiB (or the largest size
// given in MiB): the time should grow linearly with the line, and the peak memory stay below
// three times it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/files/line_reader.h"
#include "convert/run/conversion_run.h"
#include "run_failures.h"

namespace {

using namespace tamvero;

void WriteLongLine(const std::string& path, std::size_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::vector<char> chunk(1 << 20, 'x');
    chunk[100] = '&';  // one escape, so the line also takes the rewriting path
    for (std::size_t left = bytes; left > 0;) {
        std::size_t n = std::min(left, chunk.size());
        std::fwrite(chunk.data(), 1, n, file);
        left -= n;
    }
    std::fputs("\r\n", file);
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t largestMb =
        argc > 1 ? std::strtoul(argv[1], nullptr, 10) : kLongestLine >> 20;
    char folder[] = "/tmp/tamvero-long-line-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string input = std::string(folder) + "/long.m3u8";
    const std::string output = std::string(folder) + "/long.wpl";
    std::printf("%10s %10s %10s %14s\n", "line MB", "seconds", "MB/s", "peak RSS MiB");
    for (std::size_t mb = 1; mb <= largestMb; mb *= 4) {
        WriteLongLine(input, mb << 20);
        auto start = std::chrono::steady_clock::now();
        // A child per size, so each peak is that conversion's own.
        pid_t child = ::fork();
        if (child == 0) {
            RunObserver observer;
            const RunResult result = ConversionRun({input, output, "", true}, observer,
                                                   {&SystemFileCalls(), 256 * 1024});
            std::_Exit(bench::RunFailed(result) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        struct rusage usage {};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        std::printf("%10zu %10.2f %10.1f %14.1f\n", mb, seconds, mb * 1.048576 / seconds,
                    usage.ru_maxrss / 1024.0);
    }
    for (const char* name : {"/long.m3u8", "/long.wpl", "/long.m3u"})
        ::unlink((std::string(folder) + name).c_str());
    ::rmdir(folder);
    return 0;
}
