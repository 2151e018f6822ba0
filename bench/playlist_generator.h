#pragma once

#include <cstddef>
#include <string>

namespace tamvero::bench {

inline constexpr char kMusicPrefix[] = "/home/listener/Music/";

// Writes an M3U8 playlist of `tracks` tracks: an #EXTINF line and an absolute path of about
// 90 bytes each, CR LF line ends, about one path in six with non-ASCII letters, some with "&".
void WritePlaylist(const std::string& path, std::size_t tracks);

// Peak resident memory of this process so far, in MiB.
double PeakMemoryMiB();

}  // namespace tamvero::bench
