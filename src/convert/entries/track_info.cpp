/*
 * Reads a track's length and title from playlist text. The three public length parsers share a
 * whole-number check and a decimal-seconds reader, and each gives -1 where the text is no length.
 * ParseExtinf splits an #EXTINF line at its first unquoted comma and passes the first word before
 * it to SecondsAsMs. The TrackInfo it returns views the line, so the line must outlive it.
 */
#include "convert/entries/track_info.h"

#include <charconv>

#include "convert/text/ascii.h"

namespace tamvero {

namespace {

constexpr std::int64_t kLongest = std::int64_t{1} << 50;  // far beyond any track, and no overflow

// A whole number of at most 15 digits, the text fully used; nullopt otherwise.
std::optional<std::int64_t> Whole(std::string_view text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a leading minus, so "-1" parses and is turned away here. "+1" fails on its
    // sign, and "12a" fails on its unused byte.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "12" or "12.345": milliseconds, the fraction cut after three digits.
std::optional<std::int64_t> DecimalSeconds(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::optional<std::int64_t> seconds = Whole(text.substr(0, point));
    if (!seconds || *seconds > kLongest / 1000) return std::nullopt;
    std::int64_t ms = *seconds * 1000;
    if (point != std::string_view::npos) {
        const std::string_view fraction = text.substr(point + 1);
        if (fraction.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        // The digits are scaled by 100, 10 and 1, and any digit past the third is dropped, not
        // rounded: "12.3456" gives 12000 + 300 + 40 + 5 = 12345. "12." gives 12000, and ".5" fails
        // on its empty whole part.
        std::int64_t scale = 100;
        for (std::size_t i = 0; i < fraction.size() && i < 3; ++i, scale /= 10)
            ms += (fraction[i] - '0') * scale;
    }
    return ms;
}

}  // namespace

bool IsHlsTag(std::string_view line) {
    constexpr std::string_view kTags[] = {"#EXT-X-TARGETDURATION", "#EXT-X-MEDIA-SEQUENCE",
                                          "#EXT-X-STREAM-INF", "#EXT-X-I-FRAME-STREAM-INF"};
    const std::string_view name = line.substr(0, line.find(':'));
    for (const std::string_view tag : kTags)
        if (name == tag) return true;
    return false;
}

std::optional<TrackInfo> ParseExtinf(std::string_view line) {
    constexpr std::string_view kExtinf = "#extinf:";
    if (!StartsWithNoCase(line, kExtinf)) return std::nullopt;
    const std::string_view rest = line.substr(kExtinf.size());
    bool quoted = false;
    std::size_t comma = 0;
    // Each quote flips the state, so a comma inside "a,b" is passed over. Where no comma stands
    // outside quotes, comma stops at rest.size() and the title stays empty.
    while (comma < rest.size() && (quoted || rest[comma] != ',')) {
        if (rest[comma] == '"') quoted = !quoted;
        ++comma;
    }
    TrackInfo info;
    const std::string_view head = rest.substr(0, comma);
    // The length is the first blank-separated word after any leading blanks: for -1 tvg-name="a,b"
    // that word is "-1", which SecondsAsMs gives as -1.
    info.DurationMs =
        SecondsAsMs(head.substr(0, head.find_first_of(" \t", head.find_first_not_of(" \t"))));
    if (comma < rest.size()) info.Title = BlanksTrimmed(rest.substr(comma + 1));
    return info;
}

std::int64_t SecondsAsMs(std::string_view text) {
    return DecimalSeconds(BlanksTrimmed(text)).value_or(-1);
}

std::int64_t MillisecondsAsMs(std::string_view text) {
    const std::optional<std::int64_t> ms = Whole(BlanksTrimmed(text));
    return ms && *ms <= kLongest ? *ms : -1;
}

std::int64_t ClockAsMs(std::string_view text) {
    text = BlanksTrimmed(text);
    std::int64_t ms = 0;
    // Hours and minutes, each before a ":", then seconds with their fraction.
    for (int fields = 0;; ++fields) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) break;
        const std::optional<std::int64_t> part = Whole(text.substr(0, colon));
        if (!part || fields == 2 || *part > 1'000'000) return -1;
        // Adding each part and then multiplying by 60 turns hours and minutes into seconds. For
        // "00:03:25.50" this gives 0, then (0 + 3) * 60 = 180, and the result is 180 * 1000 +
        // 25500 = 205500.
        ms = (ms + *part) * 60;
        text.remove_prefix(colon + 1);
    }
    const std::optional<std::int64_t> seconds = DecimalSeconds(text);
    if (!seconds) return -1;
    return ms * 1000 + *seconds;
}

std::int64_t WholeSeconds(std::int64_t ms) { return (ms + 500) / 1000; }

}  // namespace tamvero
