/*
 * Tests when correction settings count as active and how reading treats a version it does not
 * know. The activity test changes one field at a time in otherwise inactive settings. The reading
 * test works on a container in memory.
 */
#include "correction/CorrectionSettings.h"

#include "runtime/io/MemoryContainer.h"

#include <gtest/gtest.h>

using namespace Orvalo;

namespace Project {
namespace {

using Settings = PCorrectionSettings;

TEST(CorrectionSettings, AreActiveWhenAnythingWouldChangeThePixels)
{
    EXPECT_TRUE(Settings().IsActive());

    const auto isActiveWith = [](auto field, auto value) {
        Settings settings;
        // Default settings are active because of this flag. Left on, it would make every case
        // below true.
        settings.autoGeometric = false;
        settings.*field = value;
        return settings.IsActive();
    };
    for (const auto field :
         {&Settings::distortAmount, &Settings::rotationAngle, &Settings::verticalPerspective,
          &Settings::horizontalPerspective, &Settings::aberrationRedCyan, &Settings::aberrationGreenMagenta,
          &Settings::aberrationBlueYellow, &Settings::imageScale, &Settings::vignetteAmount})
        EXPECT_TRUE(isActiveWith(field, 1.0f));
    EXPECT_TRUE(isActiveWith(&Settings::distortCoefficient, std::array{0.f, 0.f, 0.f, 0.5f}));
    EXPECT_TRUE(isActiveWith(&Settings::vignetteMidpoint, 51));
    EXPECT_TRUE(isActiveWith(&Settings::autoChromatic, true));
    EXPECT_TRUE(isActiveWith(&Settings::autoVignette, true));
    // Neither of these fields makes the settings active on its own.
    EXPECT_FALSE(isActiveWith(&Settings::autoScale, false));
    EXPECT_FALSE(isActiveWith(&Settings::fillType, FillType::kBlack));
}

TEST(CorrectionSettings, ReadNoFurtherThanAnUnknownVersion)
{
    CMemoryContainer container;
    container.WriteUInt32(21).WriteUInt32(0);
    container.SetReadPosition(0);

    Settings settings;
    // A value set beforehand shows that Read leaves the settings alone. Position 4 means that only
    // the first number, 21, was consumed.
    settings.imageScale = 120;
    EXPECT_EQ(settings.Read(container).GetPosition(), 4u);
    EXPECT_EQ(settings.imageScale, 120);
}

} // namespace
} // namespace Project
