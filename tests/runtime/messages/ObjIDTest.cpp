#include "runtime/messages/FrameworkIds.h"

#include <gtest/gtest.h>

using namespace Orvalo;

TEST(ObjID, CountsEachKindOnItsOwn)
{
    EXPECT_EQ(CObjID::ConstructMenuId("orvalo/menu/apple").Value(), 16000u);
    EXPECT_EQ(CObjID::ConstructCommandId("orvalo/item/appleItems").Value(), 32768u);
    EXPECT_EQ(CObjID::ConstructViewId("Orvalo/ZoomProgressCombo/Zoom").Value(), 65536u);

    const CObjID first = CObjID::ConstructViewId("test/first");
    CObjID::ConstructCommandId("test/command");
    EXPECT_FALSE(CObjID::ConstructViewId(""));
    EXPECT_EQ(CObjID::ConstructViewId("test/first"), first);
    EXPECT_EQ(CObjID::ConstructViewId("test/First"), first + 1);
}

TEST(ObjID, ANameKeepsItsFirstIdWhicheverKindAsks)
{
    const CObjID command = CObjID::ConstructCommandId("test/shared");
    EXPECT_EQ(CObjID::ConstructViewId("test/shared"), command);
    EXPECT_EQ(CObjID::ConstructMenuId("test/shared"), command);
}

TEST(ObjID, ARangeReservesItsIds)
{
    const CObjID third = CObjID::ConstructViewIdRange("test/range", 100, 2);
    const CObjID first = CObjID::ConstructViewId("test/range");
    EXPECT_EQ(third, first + 2);
    EXPECT_EQ(CObjID::ConstructViewId("test/after"), first + 100);
}

TEST(ObjID, TheFrameworksConstantsAreWhatTheirNamesInternTo)
{
    EXPECT_EQ(CObjID::ConstructMenuId("orvalo/menu/help"), Ids::kHelpMenu);
    EXPECT_EQ(CObjID::ConstructCommandId("orvalo/command/preferences"), Ids::kPreferencesCommand);
    EXPECT_EQ(CObjID::ConstructViewId("orvalo/sliderPopup/slider"), Ids::kSliderPopupSlider);
    EXPECT_EQ(CObjID::ConstructViewIdRange("orvalo/tab/pane", 100, 99), Ids::kLastTabPane);
    EXPECT_EQ(CObjID::ConstructViewId("orvalo/tab/stack"), Ids::kFirstTabStack);
}
