/*
 * Converts two M3U8 entries into PLS and checks the numbered File, Title and Length keys and the
 * closing NumberOfEntries and Version lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::TempFolder;

TEST(PlsWriting, NumbersEveryEntryAndCountsThemAtTheEnd) {
    TempFolder folder;
    const Converted converted =
        Convert(folder, "in.m3u8", "#EXTINF:185.6,A - B\r\na.mp3\r\nline\r\n", "out.pls");
    // The length 185.6 is written rounded as 186. The second entry, with no #EXTINF, gets only a
    // File key.
    EXPECT_EQ(converted.output,
              "[playlist]\r\nFile1=a.mp3\r\nTitle1=A - B\r\nLength1=186\r\nFile2=line\r\n"
              "NumberOfEntries=2\r\nVersion=2\r\n");
}

}  // namespace
}  // namespace tamvero
