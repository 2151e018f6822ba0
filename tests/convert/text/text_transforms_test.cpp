/*
 * Exercises the text conversions of the converter: escaping document text for XML while reporting
 * unfit characters, the ScanText summary flags, UTF-8 to Latin-1 with substitution, UTF-8 decoding
 * to UTF-16 units, UTF-8 validation with Windows-1252 conversion, and CountText's nine-character
 * limit. Each area is a parameterized suite of row structs. Each row struct's PrintTo and
 * test::CaseName make a failing row show its name rather than its raw bytes.
 */
#include "convert/text/text_transforms.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"
#include "convert/text/text_encoding.h"
#include "convert/text/text_scan.h"

namespace tamvero {
namespace {

// One input and the exact output expected for a string-to-string transform; name labels the case
// in test output.
struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }

// The document's escapes in one pass, and the scan that tells whether any is needed.
struct DocumentEscapeCase {
    const char* name;
    std::string in;
    std::string out;  // with the ampersands escaped too
    // What ScanText must report for the input; the expected Plain flag is worked out in the test
    // from these flags and the escaped output.
    bool ascii;
    bool utf8;
};

void PrintTo(const DocumentEscapeCase& row, std::ostream* out) { *out << row.name; }

struct DocumentEscapeTest : ::testing::TestWithParam<DocumentEscapeCase> {};

TEST_P(DocumentEscapeTest, EscapesMarkupAndMakesTextFitForXml) {
    const DocumentEscapeCase& row = GetParam();
    std::string escaped;
    // The escaper hands its result out in pieces, so they are joined here; the returned flag says
    // some character was unfit for XML.
    const bool unfit =
        AppendDocumentText(row.in, true, [&](std::string_view piece) { escaped += piece; });
    EXPECT_EQ(escaped, row.out);
    // Told when a character became U+FFFD; the text a reader gives back holds it already.
    EXPECT_EQ(unfit, escaped.find("\xEF\xBF\xBD") != std::string::npos);
    std::string fromRead;
    EXPECT_FALSE(AppendDocumentText(XmlFitText(row.in), true,
                                    [&](std::string_view piece) { fromRead += piece; }));
    EXPECT_EQ(fromRead, row.out);
    // Longer texts reach the sixteen-byte vectors of the scans, at every offset.
    for (std::size_t pad = 0; pad < 17; ++pad) {
        const std::string padded = std::string(pad, 'x') + row.in + std::string(17, 'y');
        const TextScan scan = ScanText(padded);
        EXPECT_EQ(scan.Ascii, row.ascii) << pad;
        EXPECT_EQ(scan.Utf8, row.utf8) << pad;
        // Plain needs ASCII, no escape applied and no line end. "Markup" is ASCII but changes when
        // escaped, and "LineEndsStand" is unchanged but holds CR and LF, so neither is plain.
        EXPECT_EQ(scan.Plain, row.ascii && row.in == row.out &&
                                  row.in.find_first_of("\r\n") == std::string::npos)
            << pad;
        std::string again;
        AppendDocumentText(padded, true, [&](std::string_view piece) { again += piece; });
        EXPECT_EQ(again, std::string(pad, 'x') + row.out + std::string(17, 'y')) << pad;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, DocumentEscapeTest,
    ::testing::Values(
        DocumentEscapeCase{"Plain", "a/b c.mp3", "a/b c.mp3", true, true},
        DocumentEscapeCase{"Markup", "<a \"b\"> & c", "&lt;a &quot;b&quot;&gt; &amp; c", true,
                           true},
        DocumentEscapeCase{"EntityIsEscapedAgain", "&amp;'", "&amp;amp;'", true, true},
        DocumentEscapeCase{"TabAndControls", std::string("\t\x01\x1f\x7f\0", 5),
                           "&#9;\xEF\xBF\xBD\xEF\xBF\xBD\x7f\xEF\xBF\xBD", true, true},
        DocumentEscapeCase{"LineEndsStand", "a\rb\nc", "a\rb\nc", true, true},
        DocumentEscapeCase{"NonCharacters", "\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD",
                           "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", false, true},
        DocumentEscapeCase{"LettersPass", "Bl\xC3\xA5 \xE2\x82\xAC", "Bl\xC3\xA5 \xE2\x82\xAC",
                           false, true},
        DocumentEscapeCase{"MarkupAfterLetters", "\xC3\xA5<", "\xC3\xA5&lt;", false, true},
        DocumentEscapeCase{"NotUtf8", "\xE9", "\xE9", false, false}),
    test::CaseName());

// Each character up to U+00FF becomes one byte, and each character beyond that becomes a single
// '?', whatever its UTF-8 length.
struct Utf8ToLatin1Test : ::testing::TestWithParam<TextCase> {};

TEST_P(Utf8ToLatin1Test, GivesOneByteForEachCharacter) {
    EXPECT_EQ(Utf8ToLatin1(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, Utf8ToLatin1Test,
    ::testing::Values(TextCase{"Empty", "", ""}, TextCase{"Ascii", "C:\\x/#&y\t", "C:\\x/#&y\t"},
                      TextCase{"EAcute", "\xC3\xA9", "\xE9"},
                      TextCase{"LatinRange", "\xC2\x80\xC2\xA0\xC3\xBF", "\x80\xA0\xFF"},
                      TextCase{"BeyondLatin1",
                               "a\xE2\x82\xAC"
                               "b",
                               "a?b"},
                      TextCase{"FourByteIsOneSubstitute",
                               "a\xF0\x9F\x8E\xB5"
                               "b",
                               "a?b"},
                      TextCase{"ByteOrderMark", "\xEF\xBB\xBFx", "?x"},
                      TextCase{"LoneContinuation",
                               "a\x80"
                               "b",
                               "a?b"},
                      TextCase{"TruncatedThreeByte",
                               "a\xE2\x82"
                               "b",
                               "a?b"},
                      TextCase{"TruncatedAtEnd", "a\xE2\x82", "a?"},
                      TextCase{"Overlong", "\xC0\xAF", "??"},
                      TextCase{"OverlongThreeByte", "\xE0\x80\xAF", "???"},
                      TextCase{"Surrogate", "\xED\xA0\x80", "???"},
                      TextCase{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
                      TextCase{"InvalidLeads", "\xF5\xFF\xFE", "???"},
                      TextCase{"Windows1252IsNotUtf8", "Bj\xF8rn", "Bj?rn"},
                      TextCase{"Nul", std::string("a\0b", 3), std::string("a\0b", 3)}),
    test::CaseName());

// A character above U+FFFF needs two UTF-16 units, so it comes out as a surrogate pair.
TEST(TextEncodingTest, DecodesFourByteSequenceAsSurrogatePair) {
    std::string text = "\xF0\x9F\x8E\xB5";
    // Called with a null buffer, DecodeUtf8 only counts the units, which lets a caller size the
    // buffer before the second call fills it.
    ASSERT_EQ(DecodeUtf8(text, nullptr), 2u);
    char16_t units[2];
    DecodeUtf8(text, units);
    EXPECT_EQ(units[0], 0xD83C);
    EXPECT_EQ(units[1], 0xDFB5);
}

struct DocumentTextCase {
    const char* name;
    std::string in;
    bool valid;
    std::string asUtf8;  // what Windows1252ToUtf8 gives
};

void PrintTo(const DocumentTextCase& row, std::ostream* out) { *out << row.name; }

// IsValidUtf8 and Windows1252ToUtf8 are checked on the same input. The conversion reads every byte
// as Windows-1252 even when the input is valid UTF-8, so "ValidUtf8" comes out converted twice.
struct Windows1252Test : ::testing::TestWithParam<DocumentTextCase> {};

TEST_P(Windows1252Test, ValidatesAndConverts) {
    EXPECT_EQ(IsValidUtf8(GetParam().in), GetParam().valid);
    EXPECT_EQ(Windows1252ToUtf8(GetParam().in), GetParam().asUtf8);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, Windows1252Test,
    ::testing::Values(DocumentTextCase{"Ascii", "abc", true, "abc"},
                      DocumentTextCase{"OSlash", "Bj\xF8rn", false, "Bj\xC3\xB8rn"},
                      DocumentTextCase{"EuroAndQuotes", "\x80\x93\x94", false,
                                       "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
                      DocumentTextCase{"UndefinedBytesAreControls", "\x81\x8D\x8F\x90\x9D", false,
                                       "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
                      DocumentTextCase{"ValidUtf8", "\xC3\xB8\xF0\x9F\x8E\xB5", true,
                                       "\xC3\x83\xC2\xB8\xC3\xB0\xC5\xB8\xC5\xBD\xC2\xB5"},
                      DocumentTextCase{"Overlong", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
                      DocumentTextCase{"Surrogate", "\xED\xA0\x80", false,
                                       "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}),
    test::CaseName());

struct CountCase {
    std::int32_t count;
    std::string text;
};

void PrintTo(const CountCase& row, std::ostream* out) { *out << row.count; }

struct CountTextTest : ::testing::TestWithParam<CountCase> {};

// CountText keeps at most nine characters, cutting the end: 1234567890 gives "123456789", and in
// -123456789 the sign takes one of the nine, leaving "-12345678".
TEST_P(CountTextTest, ShowsAtMostNineCharacters) {
    EXPECT_EQ(CountText(GetParam().count), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Transforms, CountTextTest,
                         ::testing::Values(CountCase{1, "1"}, CountCase{0, "0"},
                                           CountCase{123456789, "123456789"},
                                           CountCase{1234567890, "123456789"},
                                           CountCase{-12345678, "-12345678"},
                                           CountCase{-123456789, "-12345678"}),
                         [](const auto& row) {
                             // Test names may hold only letters, digits and underscores, so a
                             // leading '-' is spelled out: -12345678 is named
                             // "CountMinus12345678".
                             std::string name = std::to_string(row.param.count);
                             if (name[0] == '-') name.replace(0, 1, "Minus");
                             return "Count" + name;
                         });

}  // namespace
}  // namespace tamvero
