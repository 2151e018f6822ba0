// The job done the hand-tuned way, as the benchmark's yardstick for a fast converter: the input
// mapped whole, lines found with memchr, 1 MiB output buffers, the old files truncated and
// written over. It does less than tamvero-convert (no UTF-16, byte 26, control characters or
// Windows-1252 text, no safe replacement), so it writes the same bytes only for well-formed
// UTF-8 playlists such as the generated one.
// Usage: reference_convert INPUT OUTPUT [PREFIX [--sync]] (the side copy goes beside OUTPUT)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

class Output {
  public:
    Output(const std::string& path, bool sync)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)),
          sync_(sync),
          buffer_(new char[kSize]) {}
    ~Output() {
        Flush();
        if (sync_) ::fsync(fd_);
        ::close(fd_);
        delete[] buffer_;
    }
    bool Open() const { return fd_ >= 0; }
    void Put(std::string_view bytes) {
        if (used_ + bytes.size() > kSize) Flush();
        std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }

  private:
    static constexpr std::size_t kSize = 1 << 20;  // lines are short; a longer one is cut
    void Flush() {
        for (std::size_t done = 0; done < used_;) {
            const ssize_t written = ::write(fd_, buffer_ + done, used_ - done);
            if (written <= 0) break;
            done += static_cast<std::size_t>(written);
        }
        used_ = 0;
    }
    int fd_;
    bool sync_;
    char* buffer_;
    std::size_t used_ = 0;
};

struct SpecialBytes {
    bool special[256] = {};
    SpecialBytes() {
        for (unsigned char byte : {'&', '<', '>', '"'}) special[byte] = true;
    }
};
const SpecialBytes kSpecial;

void PutEscaped(Output& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (!kSpecial.special[byte]) continue;
        out.Put(text.substr(from, at - from));
        out.Put(byte == '&' ? "&amp;" : byte == '<' ? "&lt;" : byte == '>' ? "&gt;" : "&quot;");
        from = at + 1;
    }
    out.Put(text.substr(from));
}

bool IsAscii(std::string_view text) {
    std::uint64_t high = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        high |= word;
    }
    for (; at < text.size(); ++at) high |= static_cast<unsigned char>(text[at]);
    return (high & 0x8080808080808080u) == 0;
}

// UTF-8 as ISO-8859-1: the two-byte sequences up to U+00FF become their byte, any other
// character "?".
void PutLatin1(Output& out, std::string_view text) {
    if (IsAscii(text)) {
        out.Put(text);
        return;
    }
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        out.Put(text.substr(from, at - from));
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead == 0xC2 || lead == 0xC3) && at + 1 < text.size()) {
            const char byte = static_cast<char>(((lead & 0x03) << 6) | (text[at + 1] & 0x3F));
            out.Put(std::string_view(&byte, 1));
        } else {
            out.Put("?");
        }
        at = from = std::min(at + length, text.size());
    }
    out.Put(text.substr(from));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string output = argv[2];
    const std::string_view prefix = argc > 3 ? argv[3] : "";
    const bool sync = argc > 4 && std::strcmp(argv[4], "--sync") == 0;
    const int in = ::open(argv[1], O_RDONLY);
    struct stat info {};
    if (in < 0 || ::fstat(in, &info) != 0) return 1;
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    void* mapped = size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0) : nullptr;
    if (mapped == MAP_FAILED) return 1;
    ::madvise(mapped, size, MADV_SEQUENTIAL);
    const char* bytes = static_cast<const char*>(mapped);

    Output wpl(output, sync), copy(output.substr(0, output.size() - 3) + "m3u", sync);
    if (!wpl.Open() || !copy.Open()) return 1;
    const std::size_t slash = output.rfind('/');
    const std::string title = output.substr(slash + 1, output.size() - slash - 5);
    wpl.Put("<?wpl version=\"1.0\" encoding=\"utf-8\"?>\r\n<smil><head><title>");
    PutEscaped(wpl, title);
    wpl.Put("</title></head><body><seq>\r\n");
    for (std::size_t at = 0; at < size;) {
        const char* end = static_cast<const char*>(std::memchr(bytes + at, '\n', size - at));
        const std::size_t stop = end ? static_cast<std::size_t>(end - bytes) : size;
        std::string_view line(bytes + at, stop - at);
        at = stop + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!prefix.empty() && line.substr(0, prefix.size()) == prefix)
            line.remove_prefix(prefix.size());
        PutLatin1(copy, line);
        copy.Put("\r\n");
        if (line.empty() || line.front() == '#') continue;
        wpl.Put("<media src=\"");
        PutEscaped(wpl, line);
        wpl.Put("\"/>\r\n");
    }
    wpl.Put("</seq></body></smil>\r\n");
    return 0;
}
