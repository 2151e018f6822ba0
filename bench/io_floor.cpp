// The floor under any converter, as one process: reads the input and writes as many bytes as
// the two outputs hold, in the converter's blocks, over the old files, synced or not.
// Usage: io_floor INPUT BLOCK OUTPUT1 BYTES1 OUTPUT2 BYTES2 [--sync]
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 7) return 2;
    const std::size_t block = std::strtoul(argv[2], nullptr, 10);
    const bool sync = argc > 7 && std::strcmp(argv[7], "--sync") == 0;
    std::vector<char> buffer(block, 'x');
    const int in = ::open(argv[1], O_RDONLY);
    if (in < 0) return 1;
    while (::read(in, buffer.data(), block) > 0) {
    }
    ::close(in);
    for (int output = 0; output < 2; ++output) {
        const int out = ::open(argv[3 + 2 * output], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) return 1;
        for (long long left = std::atoll(argv[4 + 2 * output]); left > 0;) {
            const ssize_t written = ::write(
                out, buffer.data(), std::min<long long>(left, static_cast<long long>(block)));
            if (written <= 0) return 1;
            left -= written;
        }
        if (sync) ::fsync(out);
        ::close(out);
    }
    return 0;
}
