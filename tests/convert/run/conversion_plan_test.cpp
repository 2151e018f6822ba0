// The plan of a conversion by the window's name rules and by the converter's, which differ on
// purpose.
#include "convert/run/conversion_plan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"

namespace tamvero {
namespace {

struct PlanCase {
    const char* name;
    NameRules rules;
    std::string input;
    PlaylistFormat from;
    std::string output;
    PlaylistFormat to;
    NamesVerdict verdict;
    std::string sideCopy;  // empty: none wanted
    bool noSideCopy = false;
};

void PrintTo(const PlanCase& row, std::ostream* out) { *out << row.name; }

struct ConversionPlanTest : ::testing::TestWithParam<PlanCase> {};

TEST_P(ConversionPlanTest, AllowsTheNamesAndWantsTheSideCopyByItsRules) {
    const PlanCase& row = GetParam();
    const ConversionPlan plan = PlanConversion(row.rules, {.Input = row.input,
                                                           .From = row.from,
                                                           .Output = row.output,
                                                           .To = row.to,
                                                           .NoSideCopy = row.noSideCopy});
    EXPECT_EQ(plan.Verdict, row.verdict);
    EXPECT_EQ(plan.WantSideCopy, !row.sideCopy.empty());
    EXPECT_EQ(plan.SideCopyPath, row.sideCopy);
}

constexpr NameRules kWindow = NameRules::Window;
constexpr NameRules kConverter = NameRules::Converter;
constexpr PlaylistFormat kM3u = PlaylistFormat::M3u;
constexpr PlaylistFormat kM3u8 = PlaylistFormat::M3u8;
constexpr PlaylistFormat kWpl = PlaylistFormat::Wpl;
constexpr NamesVerdict kConvert = NamesVerdict::Convert;
constexpr NamesVerdict kNotWpl = NamesVerdict::OutputNotEndingInFirstWpl;

INSTANTIATE_TEST_SUITE_P(
    BothRules, ConversionPlanTest,
    ::testing::Values(
        PlanCase{"WindowM3u8GetsACopy", kWindow, "/a/b.m3u8", kM3u8, "/o/b.wpl", kWpl, kConvert,
                 "/o/b.m3u"},
        PlanCase{"ConverterM3u8GetsACopy", kConverter, "/a/b.m3u8", kM3u8, "/o/b.wpl", kWpl,
                 kConvert, "/o/b.m3u"},
        PlanCase{"WindowM3uGetsNone", kWindow, "/a/b.m3u", kM3u, "/o/b.wpl", kWpl, kConvert, ""},
        // The window takes ".m3u8" as written only; the converter an input read as M3U8 too.
        PlanCase{"WindowCapitalM3u8GetsNone", kWindow, "/a/x.m3u.M3U8", kM3u8, "/o/x.wpl", kWpl,
                 kConvert, ""},
        PlanCase{"ConverterCapitalM3u8GetsACopy", kConverter, "/a/Mix.M3U8", kM3u8, "/o/Mix.wpl",
                 kWpl, kConvert, "/o/Mix.m3u"},
        PlanCase{"WindowInputWithoutM3u", kWindow, "/a/Mix.M3U", kM3u, "/o/Mix.wpl", kWpl,
                 NamesVerdict::InputNamesNoPlaylist, ""},
        // The window's test of the input's name is a WPL document's: another format takes it.
        PlanCase{"WindowInputWithoutM3uIntoXspf", kWindow, "/a/Mix.M3U", kM3u, "/o/Mix.xspf",
                 PlaylistFormat::Xspf, kConvert, ""},
        PlanCase{"ConverterInputWithoutM3u", kConverter, "/a/Mix.M3U", kM3u, "/o/Mix.wpl", kWpl,
                 kConvert, ""},
        // A WPL document of an M3U playlist ends in its first ".wpl" as written in the window,
        // in any case in the converter, and in any case in the window for another format.
        PlanCase{"WindowCapitalWplOfM3u", kWindow, "/a/b.m3u8", kM3u8, "/o/B.WPL", kWpl, kNotWpl,
                 ""},
        PlanCase{"ConverterCapitalWplOfM3u", kConverter, "/a/b.m3u8", kM3u8, "/o/B.WPL", kWpl,
                 kConvert, "/o/B.m3u"},
        PlanCase{"WindowCapitalWplOfXspf", kWindow, "/a/b.xspf", PlaylistFormat::Xspf, "/o/B.WPL",
                 kWpl, kConvert, ""},
        PlanCase{"WindowTwoWpl", kWindow, "/a/b.m3u", kM3u, "/o/b.wpl.wpl", kWpl, kNotWpl, ""},
        PlanCase{"ConverterTwoWplInAnyCase", kConverter, "/a/b.m3u", kM3u, "/o/b.WPL.wpl", kWpl,
                 kNotWpl, ""},
        // Only a WPL document has a name rule and a side copy.
        PlanCase{"AnyNameForXspf", kConverter, "/a/b.m3u8", kM3u8, "/o/b.wpl.x",
                 PlaylistFormat::Xspf, kConvert, ""},
        PlanCase{"ConverterNoCopy", kConverter, "/a/b.m3u8", kM3u8, "/o/b.wpl", kWpl, kConvert, "",
                 true}),
    test::CaseName());

}  // namespace
}  // namespace tamvero
