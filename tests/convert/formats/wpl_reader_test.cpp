/*
 * Checks that a WPL holding a <smartPlaylist> still converts the plain <media> beside it to M3U8,
 * and that the smart list is reported as exactly one finding rather than a failure.
 */
#include <gtest/gtest.h>

#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::TempFolder;

TEST(WplReading, SmartPlaylistIsAFinding) {
    TempFolder folder;
    const Converted converted = Convert(
        folder, "auto.wpl",
        "<smil><body><seq><smartPlaylist><querySet/></smartPlaylist><media src=\"a\"/></seq>"
        "</body></smil>",
        "out.m3u8");
    EXPECT_EQ(converted.output, "#EXTM3U\r\na\r\n");
    EXPECT_EQ(converted.result.Findings[FindingKind::SmartPlaylists].Count, 1u);
}

}  // namespace
}  // namespace tamvero
