// Reads a library of 100,000 files (10,000 albums of 10 tracks) into a LibraryIndex, and
// relinks a playlist of 10,000 of its tracks named where another machine kept them (one in ten
// in another case). Prints the time of reading the library (best of five, its folders in the
// system's cache), the memory it takes beside the bytes of its names, and the time of the
// relinking run beside the reading's: the goals are 1 s, twice the names' bytes and a few MiB,
// and twice the reading's time.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/entries/library_index.h"
#include "convert/run/conversion_run.h"
#include "playlist_generator.h"
#include "run_failures.h"

namespace {

using namespace tamvero;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Album(std::size_t album) {
    return "Artist " + std::to_string(album / 10) + "/Album " + std::to_string(album % 10);
}
std::string Track(std::size_t track) { return std::to_string(track) + " Title of the Track.mp3"; }

void Remove(const std::string& folder) {
    const std::string command = "rm -rf '" + folder + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t albums = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
    const char* base = std::getenv("TMPDIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/tamvero-bench-XXXXXX";
    if (!::mkdtemp(folder.data())) return 1;
    const std::string library = folder + "/Music";
    ::mkdir(library.c_str(), 0755);
    for (std::size_t album = 0; album < albums; ++album) {
        const std::string path = library + "/" + Album(album);
        if (album % 10 == 0) ::mkdir(path.substr(0, path.rfind('/')).c_str(), 0755);
        ::mkdir(path.c_str(), 0755);
        for (std::size_t track = 0; track < 10; ++track)
            ::close(::open((path + "/" + Track(album * 10 + track)).c_str(),
                           O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }

    // The memory of one reading, before rounds that would leave the heap's pieces behind.
    const double before = bench::PeakMemoryMiB();
    std::size_t files = 0, nameBytes = 0;
    {
        std::optional<FileFailure> failure;
        const LibraryIndex index = LibraryIndex::Read({library}, failure);
        if (failure) return 1;
        files = index.Files();
        nameBytes = index.NameBytes();
    }
    const double memory = bench::PeakMemoryMiB() - before;
    double reading = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        std::optional<FileFailure> failure;
        const LibraryIndex index = LibraryIndex::Read({library}, failure);
        reading = std::min(reading, Seconds(start));
    }
    std::printf("library: %zu files, names %.1f MiB\n", files,
                static_cast<double>(nameBytes) / (1 << 20));
    std::printf("reading: %.3f s (goal 1 s)\n", reading);
    std::printf("memory: %.1f MiB more at the peak (goal %.1f MiB and a few)\n", memory,
                2.0 * static_cast<double>(nameBytes) / (1 << 20));

    // One track of each album, as another machine named it.
    const std::string input = folder + "/Elsewhere.m3u8";
    std::FILE* playlist = std::fopen(input.c_str(), "w");
    for (std::size_t album = 0; album < albums; ++album) {
        std::string entry = "C:\\Users\\Me\\Music\\" + Album(album) + "\\" + Track(album * 10 + 3);
        std::replace(entry.begin(), entry.end(), '/', '\\');
        if (album % 10 == 0) std::transform(entry.begin(), entry.end(), entry.begin(), ::toupper);
        std::fprintf(playlist, "%s\r\n", entry.c_str());
    }
    std::fclose(playlist);
    double relinking = 1e9;
    std::uint64_t found = 0;
    for (int round = 0; round < 5; ++round) {
        RunObserver observer;
        const auto start = Clock::now();
        std::optional<FileFailure> failure;
        const LibraryIndex index = LibraryIndex::Read({library}, failure);
        const RunResult result = ConversionRun(
            {.InputPath = input, .OutputPath = folder + "/Elsewhere.wpl", .Library = &index},
            observer, {.Sync = false});
        relinking = std::min(relinking, Seconds(start));
        if (bench::RunFailed(result)) return 1;
        found = result.Findings[FindingKind::Relinked].Count;
    }
    std::printf(
        "relinking %zu missing tracks: %llu found, %.3f s with the reading, %.2f times "
        "the reading alone (goal 2)\n",
        albums, static_cast<unsigned long long>(found), relinking, relinking / reading);
    Remove(folder);
    return found == albums ? 0 : 1;
}
