#include "dialog/preview/ColorPane.h"

#include <gtest/gtest.h>

namespace Project {
namespace {

using Orvalo::CColor;

TEST(GridColor, InAGreyImageIsTheGreyOfTheSameLightness)
{
    const struct {
        CColor color;
        uint8_t gray;
    } cases[] = {
        {CColor::FromRgb(10, 20, 31), 21}, // 61 / 3 rounds up
        {CColor::FromRgb(200, 200, 200), 200},
        {CColor::FromRgb(255, 255, 255), 255},
        {CColor::FromRgb(0, 0, 1), 1},
        {CColor(0x00102030), 0x20}, // the alpha of a stored colour does not count
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrayOf(c.color), CColor::FromRgb(c.gray, c.gray, c.gray)) << std::hex << c.color.argb;
}

} // namespace
} // namespace Project
