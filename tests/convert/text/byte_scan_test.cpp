// The vector layer against a byte-at-a-time model, at every length and start a vector pass
// treats differently: under, at and across sixteen bytes, with the hit before, in and after the
// last few bytes. Built twice: as the program has it and with the portable mask.
#include "convert/text/byte_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace tamvero {
namespace {

// Tests of the kinds the program makes: equal to one of a few bytes, and signed ranges.
auto IsStop = [](auto bytes) { return (bytes == '\n') | (bytes == '\r') | (bytes == 0x1A); };
auto IsHigh = [](auto bytes) { return bytes >= 0x80; };
auto IsControlOrHigh = [](auto bytes) { return byte_scan::AsSigned(bytes) < 0x20; };

template <typename Found>
std::size_t Model(const std::string& text, std::size_t from, Found found) {
    while (from < text.size() && !found(static_cast<unsigned char>(text[from]))) ++from;
    return from;
}

TEST(ByteScanTest, FindFirstByteAgreesWithTheByteByByteModel) {
    // Mostly plain letters, so that hits fall anywhere, often none.
    const std::string alphabet = std::string(24, 'a') + "\n\r\x1a&<>\"\t\x1f\x7f\x80\xef\xff ;=?";
    std::mt19937 random(26);
    for (std::size_t size = 0; size <= 70; ++size) {
        for (int round = 0; round < 300; ++round) {
            std::string text;
            for (std::size_t i = 0; i < size; ++i) text += alphabet[random() % alphabet.size()];
            SCOPED_TRACE(::testing::PrintToString(text));
            const std::size_t from = size == 0 ? 0 : random() % (size + 1);
            EXPECT_EQ(FindFirstByte(text.data(), from, size, IsStop), Model(text, from, IsStop));
            EXPECT_EQ(FindFirstByte(text.data(), from, size, IsHigh), Model(text, from, IsHigh));
            EXPECT_EQ(FindFirstByte(text.data(), from, size, IsControlOrHigh),
                      Model(text, from, IsControlOrHigh));
        }
    }
}

#ifdef TAMVERO_BYTE_VECTORS
TEST(ByteScanTest, MaskTakesEachBytesTopBit) {
    std::mt19937 random(16);
    for (int round = 0; round < 10000; ++round) {
        char bytes[16];
        std::uint32_t expected = 0;
        for (int i = 0; i < 16; ++i) {
            bytes[i] = static_cast<char>(random() % 256);
            if (static_cast<unsigned char>(bytes[i]) >= 0x80) expected |= 1u << i;
        }
        EXPECT_EQ(byte_scan::Mask(byte_scan::Load(bytes)), expected);
    }
}
#endif

}  // namespace
}  // namespace tamvero
