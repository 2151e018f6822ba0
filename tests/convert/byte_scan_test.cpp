// The vector searches against a byte-at-a-time model, at every length and start a vector pass
// treats differently: under, at and across sixteen bytes, with the hit before, in and after
// the last few bytes.
#include "byte_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text_transforms.h"

namespace tamvero {
namespace {

auto IsStop = [](auto bytes) { return (bytes == '\n') | (bytes == '\r') | (bytes == 0x1A); };

LineStop Model(const std::string& text) {
    LineStop expected{text.size(), true, true};
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (IsStop(byte)) {
            expected.at = at;
            break;
        }
        if (byte >= 0x80) expected.ascii = false;
        if (byte >= 0x80 || DocumentSpecialBytes(byte)) expected.plain = false;
    }
    return expected;
}

TEST(ByteScanTest, VectorPassesAgreeWithTheByteByByteModel) {
    // Mostly plain letters, so that hits fall anywhere, often none.
    const std::string alphabet = std::string(24, 'a') + "\n\r\x1a&<>\"\t\x1f\x7f\x80\xef\xff ;=?";
    std::mt19937 random(26);
    for (std::size_t size = 0; size <= 70; ++size) {
        for (int round = 0; round < 300; ++round) {
            std::string text;
            for (std::size_t i = 0; i < size; ++i) text += alphabet[random() % alphabet.size()];
            SCOPED_TRACE(::testing::PrintToString(text));
            const LineStop expected = Model(text);
            const LineStop found = FindLineStop(text.data(), text.size());
            EXPECT_EQ(found.at, expected.at);
            EXPECT_EQ(found.ascii, expected.ascii);
            EXPECT_EQ(found.plain, expected.plain);
            const std::size_t from = size == 0 ? 0 : random() % (size + 1);
            std::size_t first = from;
            while (first < size && !IsStop(static_cast<unsigned char>(text[first]))) ++first;
            EXPECT_EQ(FindFirstByte(text.data(), from, size, IsStop), first) << "from " << from;
        }
    }
}

}  // namespace
}  // namespace tamvero
