/*
 * Reads the natural size out of an SVG's root tag and compares it with a table of expected sizes.
 * Each row becomes its own test through the parameterised suite, so one failing input does not
 * hide the others.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/SvgSize.h"

namespace {

struct SizeCase {
    const char* name;
    const char* svg;
    // Empty when no size can be told from the text.
    std::optional<eng::Vec2> size;
};

class SvgSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElementsSize) {
    const SizeCase& c = GetParam();
    auto size = eng::SvgNaturalSize(c.svg);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    // Both sides agree on having a value by now, so an empty size ends the case and c.size can be
    // dereferenced below.
    if (!size) return;
    EXPECT_FLOAT_EQ(size->x, c.size->x);
    EXPECT_FLOAT_EQ(size->y, c.size->y);
}

// Width and height win over the viewBox: the first row gives 128 by 96, not 64 by 64. From a
// viewBox only the last two numbers count, so "0 480 720 960" gives 720 by 960. Row names become
// test names, hence no spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeTest,
    testing::Values(
        SizeCase{
            "WidthAndHeight",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="128" height="96">)",
            eng::Vec2{128, 96}},
        SizeCase{"Pixels", R"(<?xml version="1.0"?><svg width='40px' height='20.5px'></svg>)",
                 eng::Vec2{40, 20.5f}},
        SizeCase{"ViewBoxAlone", R"(<svg viewBox="0 480 720 960"><rect/></svg>)",
                 eng::Vec2{720, 960}},
        SizeCase{"ViewBoxWithCommas", R"(<svg viewBox="0,0,30,10"/>)", eng::Vec2{30, 10}},
        // A stroke-width or data-width is not the root's width.
        SizeCase{"OtherAttributesIgnored", R"(<svg stroke-width="3" viewBox="0 0 8 9">)",
                 eng::Vec2{8, 9}},
        // Units the rasteriser converts, or nothing usable: ask the rasteriser.
        SizeCase{"OtherUnits", R"(<svg width="10mm" height="5mm">)", std::nullopt},
        SizeCase{"OnlyOneLength", R"(<svg width="10">)", std::nullopt},
        SizeCase{"ZeroSize", R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        SizeCase{"NotSvg", "this is not an svg", std::nullopt},
        SizeCase{"UnclosedTag", R"(<svg width="10" height="10")", std::nullopt}),
    [](const testing::TestParamInfo<SizeCase>& p) { return std::string(p.param.name); });

}  // namespace
