/*
 * Checks the parsing of #EXTINF lines into a length in milliseconds and a title. It also checks
 * the helpers that read a length given as seconds, as milliseconds or as clock time, and that
 * round milliseconds back to whole seconds. Throughout, -1 means an unknown or unreadable length.
 */
#include "convert/entries/track_info.h"

#include <gtest/gtest.h>

namespace tamvero {
namespace {

TEST(TrackInfoTest, ExtinfGivesLengthAndTitle) {
    // Each case is a line, the length it must give and the title. A comma inside a quoted
    // attribute is not the separator, so case three's title is "Channel". 12.5 seconds gives
    // 12500. Spaces are trimmed from both parts. An unreadable length still keeps its title.
    const std::tuple<const char*, std::int64_t, const char*> cases[] = {
        {"#EXTINF:215,Artist - Title", 215000, "Artist - Title"},
        {"#extinf:-1,Radio, live", -1, "Radio, live"},
        {"#EXTINF:12.5 tvg-name=\"a,b\" group-title=\"x\",Channel", 12500, "Channel"},
        {"#EXTINF: 61 ,  spaced  ", 61000, "spaced"},
        {"#EXTINF:abc,Title", -1, "Title"},
        {"#EXTINF:30", 30000, ""},
    };
    for (const auto& [line, ms, title] : cases) {
        const std::optional<TrackInfo> info = ParseExtinf(line);
        ASSERT_TRUE(info) << line;
        EXPECT_EQ(info->DurationMs, ms) << line;
        EXPECT_EQ(info->Title, title) << line;
    }
    EXPECT_FALSE(ParseExtinf("#EXTM3U"));
}

TEST(TrackInfoTest, LengthsInEachFormatsWay) {
    EXPECT_EQ(SecondsAsMs("185"), 185000);
    EXPECT_EQ(SecondsAsMs("-1"), -1);
    // A count too large for the result gives -1 rather than overflowing.
    EXPECT_EQ(SecondsAsMs("99999999999999999999"), -1);
    EXPECT_EQ(MillisecondsAsMs("268000"), 268000);
    EXPECT_EQ(MillisecondsAsMs("2.5"), -1);
    EXPECT_EQ(ClockAsMs("01:00:00"), 3600000);
    EXPECT_EQ(ClockAsMs("3:25.5"), 205500);
    EXPECT_EQ(ClockAsMs("1:2:3:4"), -1);
    // Half a second rounds up: 185499 gives 185, and 185500 gives 186.
    EXPECT_EQ(WholeSeconds(185499), 185);
    EXPECT_EQ(WholeSeconds(185500), 186);
}

}  // namespace
}  // namespace tamvero
