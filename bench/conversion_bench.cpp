// Converts a generated 1,000,000-track M3U8 with its side copy at the window's 128-byte blocks
// and at tamvero-convert's 256 KiB blocks, each beside its floor: the same reads and writes in
// the same blocks with no work between them, synced as the run syncs. Each figure is the best of
// five rounds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/run/conversion_run.h"
#include "playlist_generator.h"
#include "run_failures.h"

namespace {

using namespace tamvero;
using Clock = std::chrono::steady_clock;

off_t FileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_size : 0;
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads the input and writes `outputBytes` to `output`, both in blocks, with nothing between,
// and syncs the output as the run syncs its own.
double Floor(const std::string& input, const std::string& output, off_t outputBytes,
             std::size_t block) {
    std::vector<char> buffer(block, 'x');
    auto start = Clock::now();
    int in = ::open(input.c_str(), O_RDONLY);
    int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    while (::read(in, buffer.data(), block) > 0) {
    }
    for (off_t left = outputBytes; left > 0; left -= static_cast<off_t>(block))
        if (::write(out, buffer.data(), std::min<off_t>(left, block)) < 0) break;
    ::fsync(out);
    ::close(out);
    ::close(in);
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t tracks = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const char* base = std::getenv("TMPDIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/tamvero-bench-XXXXXX";
    if (!::mkdtemp(folder.data())) return 1;
    const std::string input = folder + "/Library.m3u8";
    const std::string output = folder + "/Library.wpl";
    bench::WritePlaylist(input, tracks);
    const double megabytes = static_cast<double>(FileSize(input)) / 1e6;
    std::printf("input: %zu tracks, %.1f MB\n", tracks, megabytes);

    for (std::size_t block : {std::size_t{128}, std::size_t{256 * 1024}}) {
        RunObserver observer;
        double best = 1e9, floor = 1e9;
        for (int round = 0; round < 5; ++round) {
            auto start = Clock::now();
            const RunResult result = ConversionRun({input, output, bench::kMusicPrefix, true},
                                                   observer, {&SystemFileCalls(), block});
            if (bench::RunFailed(result)) return 1;
            best = std::min(best, Seconds(start));
            off_t written = FileSize(output) + FileSize(folder + "/Library.m3u");
            floor = std::min(floor, Floor(input, folder + "/floor", written, block));
        }
        std::printf("block %6zu: conversion %7.1f MB/s, floor %7.1f MB/s, ratio %.2f\n", block,
                    megabytes / best, megabytes / floor, best / floor);
    }
    std::printf("peak memory: %.1f MiB\n", bench::PeakMemoryMiB());
    for (const char* name : {"/Library.m3u8", "/Library.wpl", "/Library.m3u", "/floor"})
        ::unlink((folder + name).c_str());
    ::rmdir(folder.c_str());
    return 0;
}
