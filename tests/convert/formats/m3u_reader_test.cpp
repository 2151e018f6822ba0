#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "format_conversion.h"

namespace tamvero {
namespace {

using test::Convert;
using test::Converted;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// HLS lists a stream's segments or variants: refused into every format, wherever its tag stands,
// with nothing written.
TEST(HlsPlaylists, AreRefusedIntoEveryFormatAndWriteNothing) {
    const struct {
        const char* file;
        std::string document;
        std::uint64_t line;
    } rows[] = {
        {"hls-media.m3u8", ReadFile(std::string(TAMVERO_FIXTURES) + "/hls-media.m3u8"), 3},
        {"hls-master.m3u8", ReadFile(std::string(TAMVERO_FIXTURES) + "/hls-master.m3u8"), 2},
        {"late.m3u", "a.mp3\n#EXT-X-ENDLIST\n\t#EXT-X-MEDIA-SEQUENCE:7\n", 3},
    };
    for (const auto& row : rows) {
        ASSERT_FALSE(row.document.empty()) << row.file;
        for (const FormatFacts& facts : AllFormats()) {
            if (!facts.MakeWriter) continue;
            SCOPED_TRACE(std::string(row.file).append(" into ").append(facts.Title));
            TempFolder folder;
            const std::string out = std::string("out.").append(facts.Extension);
            WriteFile(folder / out, "kept");
            const Converted converted = Convert(folder, row.file, row.document, out);
            ASSERT_EQ(converted.result.Failures.size(), 1u);
            const FileFailure& failure = converted.result.Failures[0];
            EXPECT_EQ(failure.Kind, FailureKind::NotAPlaylist);
            EXPECT_EQ(failure.Line, row.line);
            EXPECT_EQ(failure.Fault, DocumentFaultCode::HlsStream);
            EXPECT_EQ(converted.output, "kept");
            std::vector<std::string> expected{out, row.file};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(test::FolderEntries(folder.Path()), expected);
        }
    }
}

// Tags of HLS's own that do not tell its playlists, and tags in another case, leave a list of
// tracks as it is.
TEST(HlsPlaylists, OtherTagsAreComments) {
    TempFolder folder;
    const Converted converted = Convert(
        folder, "in.m3u8",
        "#EXTM3U\n#EXT-X-VERSION:3\n#ext-x-targetduration:10\n#EXT-X-TARGETDURATIONS\na.mp3\n",
        "out.m3u8");
    EXPECT_TRUE(converted.result.Failures.empty());
    EXPECT_EQ(converted.output, "#EXTM3U\r\na.mp3\r\n");
}

}  // namespace
}  // namespace tamvero
