/*
 * Writes the benchmarks' M3U8 input and reports peak memory. WritePlaylist picks artist and album
 * from fixed tables by track index, so a given track count always gives the same bytes.
 * PeakMemoryMiB divides the rusage maximum, which Linux gives in KiB, by 1024.
 */
#include "playlist_generator.h"

#include <sys/resource.h>

#include <cstdio>
#include <stdexcept>

namespace tamvero::bench {

void WritePlaylist(const std::string& path, std::size_t tracks) {
    static const char* const kArtists[] = {
        "The Quiet Harbour Orchestra", "Bj\xC3\xB8rn & the Night Ferries",  "Lindqvist Brothers",
        "Marching Copper Band",        "Sigur R\xC3\xB3s Tribute Ensemble", "Paper Lanterns",
    };
    static const char* const kAlbums[] = {"Northern Lights (1998)", "Salt & Stone (2004)",
                                          "Collected Singles 1971-1979", "Live at the Old Mill"};
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot create " + path);
    std::fputs("#EXTM3U\r\n", file);
    for (std::size_t i = 0; i < tracks; ++i) {
        const char* artist = kArtists[i % 6];
        // The album moves on every six tracks. For example, track 13 gets artist 13 % 6 = 1 and
        // album (13 / 6) % 4 = 2.
        const char* album = kAlbums[(i / 6) % 4];
        // The duration runs from 120 to 419 seconds and the file number from 01 to 20. Each path
        // ends in i itself, so no two tracks name the same file.
        std::fprintf(file,
                     "#EXTINF:%zu,%s - Track %zu\r\n%s%s/%s/%02zu - Song number %07zu.mp3\r\n",
                     120 + i % 300, artist, i, kMusicPrefix, artist, album, i % 20 + 1, i);
    }
    // Only the closing is checked: it flushes what is still buffered, and a failure there throws.
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}

double PeakMemoryMiB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace tamvero::bench
