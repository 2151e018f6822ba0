// Writes the benchmarks' generated playlist: make_playlist PATH TRACKS.
#include <cstdio>
#include <cstdlib>

#include "playlist_generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_playlist PATH TRACKS\n");
        return 2;
    }
    tamvero::bench::WritePlaylist(argv[1], std::strtoul(argv[2], nullptr, 10));
    return 0;
}
