/*
 * Checks that XSPF text on lines of its own is trimmed before use: the padded file URI becomes the
 * path /a b.ogg, the title becomes T, and the duration 61000 becomes 61 seconds.
 */
#include <gtest/gtest.h>

#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::TempFolder;

TEST(XspfReading, TextOnLinesOfItsOwnIsTrimmed) {
    TempFolder folder;
    const Converted converted =
        Convert(folder, "in.xspf",
                "<playlist><trackList><track>\n  <location>\n    file:///a%20b.ogg\n  </location>\n"
                "  <title>\n    T\n  </title>\n  <duration> 61000 </duration>\n</track></trackList>"
                "</playlist>",
                "out.m3u8");
    EXPECT_EQ(converted.output, "#EXTM3U\r\n#EXTINF:61,T\r\n/a b.ogg\r\n");
}

}  // namespace
}  // namespace tamvero
