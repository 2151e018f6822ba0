#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::TempFolder;

TEST(M3uWriting, WhatALineCannotHoldIsReported) {
    TempFolder folder;
    const Converted converted =
        Convert(folder, "in.xspf",
                "<playlist><trackList><track><location>a%0Ab.mp3</location><title>x&#10;y</title>"
                "</track><track><location>%231.mp3</location></track><track>"
                "<location>%20%232.mp3</location></track><track>"
                "<location>%E2%82%AC.mp3</location></track></trackList></playlist>",
                "out.m3u");
    EXPECT_EQ(converted.output,
              "#EXTM3U\r\n#EXTINF:-1,x y\r\na b.mp3\r\n./#1.mp3\r\n./ #2.mp3\r\n?.mp3\r\n");
    EXPECT_EQ(converted.result.Findings[FindingKind::LineBreaks].Count, 1u);
    EXPECT_EQ(converted.result.Findings[FindingKind::LossyEntries].Count, 1u);
    // The entries as a player reads them back: what --check looks up.
    EXPECT_EQ(converted.observer.entries,
              (std::vector<std::string>{"a b.mp3", "./#1.mp3", "./ #2.mp3", "?.mp3"}));
}

// Byte 26, at which an M3U or PLS output's readers end the text, ends the entry that holds it,
// from an escape too: the entries after it are read back, and the finding counts the entries cut.
TEST(M3uWriting, AnEntryEndsAtByte26) {
    TempFolder folder;
    const char* const xspf =
        "<playlist><trackList>\n<track><location>a%1Ab.mp3</location></track>\n<track>"
        "<location>c.mp3</location></track>\n<track><location>file:///d%1A</location></track>"
        "</trackList></playlist>";
    RunParameters decode{.DecodeUris = true};
    const struct {
        const char* input;
        std::string document;
        RunParameters parameters;
        const char* output;
        const char* written;
    } rows[] = {
        {"in.xspf", xspf, {}, "out.m3u8", "#EXTM3U\r\na\r\nc.mp3\r\n/d\r\n"},
        {"in.xspf",
         xspf,
         {},
         "out.pls",
         "[playlist]\r\nFile1=a\r\nFile2=c.mp3\r\nFile3=/d\r\nNumberOfEntries=3\r\nVersion=2\r\n"},
        {"in.m3u", "file:///a%1Ab.mp3\nc.mp3\nfile:///d%1A\n", decode, "out.m3u8",
         "#EXTM3U\r\n/a\r\nc.mp3\r\n/d\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.output);
        const Converted converted =
            Convert(folder, row.input, row.document, row.output, row.parameters);
        ASSERT_TRUE(converted.result.Succeeded());
        EXPECT_EQ(converted.output, row.written);
        const Finding& found = converted.result.Findings[FindingKind::EndOfTextEntries];
        EXPECT_EQ(found.Count, 2u);
        EXPECT_EQ(found.FirstLine, 1u + (row.input == std::string("in.xspf")));
    }
}

}  // namespace
}  // namespace tamvero
