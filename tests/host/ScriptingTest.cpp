#include "host/Scripting.h"

#include "host/HostedFilter.h"
#include "runtime/system/Module.h"
#include "support/LensFixtures.h"
#include "support/Packed.h"
#include "tavenir/PropertyList.h"

namespace {

using namespace Project;
using namespace Tavenir;
using namespace Testing;
using namespace std::string_literals;
using StandIn::Descriptor;

Descriptor Record(const PCorrectionSettings& settings)
{
    Hosted filter;
    WriteScriptingParameters(*filter, settings);
    return filter.Close().descriptor.value();
}

PCorrectionSettings Play(Descriptor descriptor, PCorrectionSettings settings = {})
{
    Hosted filter({.descriptor = std::move(descriptor)});
    EXPECT_TRUE(ReadScriptingParameters(*filter, settings));
    EXPECT_FALSE(filter.Close().descriptor);
    return settings;
}

std::string LoadPluginResource(const wchar_t* type)
{
    const HMODULE module = Orvalo::GetModuleInstance();
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(kPluginResourceId), type);
    return {static_cast<const char*>(::LockResource(::LoadResource(module, resource))),
            ::SizeofResource(module, resource)};
}

TEST(Scripting, EachKeyGoesToItsOwnField)
{
    const char* const floatKeys[] = {"LnFo", "LnIa", "LnI0", "LnI1", "LnI2", "LnI3", "LnRa",
                                     "LnVp", "LnHp", "LnSi", "LnSb", "LnRc", "LnGm", "LnBy"};
    Descriptor descriptor;
    for (const char* key : floatKeys)
        descriptor.Put(Code(key), descriptor.entries.size() + 0.5);
    for (const char* key : {"LnFt", "LnSt", "LnNa", "LnIh", "LnIv"})
        descriptor.Put(Code(key), static_cast<int32_t>(descriptor.entries.size()));

    const PCorrectionSettings s = Play(descriptor);
    EXPECT_THAT((std::vector{s.focusDistance, s.distortAmount, s.distortCoefficient[0], s.distortCoefficient[1],
                             s.distortCoefficient[2], s.distortCoefficient[3], s.rotationAngle, s.verticalPerspective,
                             s.horizontalPerspective, s.imageScale, s.vignetteAmount, s.aberrationRedCyan,
                             s.aberrationGreenMagenta, s.aberrationBlueYellow}),
                testing::ElementsAre(0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5));
    EXPECT_THAT(
        (std::vector{static_cast<int32_t>(s.fillType), s.vignetteMidpoint, s.gridSize, s.gridMoveX, s.gridMoveY}),
        testing::ElementsAre(14, 15, 16, 17, 18));
}

TEST(Scripting, WhatIsUnknownOrUnreadableChangesNothing)
{
    PCorrectionSettings before;
    before.rotationAngle = 3;
    before.imageScale = 120;
    before.distortAmount = 5;
    before.focusDistance = 2;
    before.profile = RecordAt({24, 4, 3}, 0.1f);
    before.gridFlags = Orvalo::Flags<GridFlag>::FromBits(0b101);
    before.gridColor = Orvalo::CColor(0xAA112233);
    const Descriptor color{.entries = {{Code("Rd  "), 300.7}, {Code("Cyn "), 9.0}, {Code("Bl  "), 1e300}}};

    const PCorrectionSettings after = Play({.entries = {{Code("Odd?"), 1.0},
                                                        {Code("LnRa"), "steep"s},
                                                        {Code("LnSi"), 1e300},
                                                        {Code("LnIa"), double(NAN)},
                                                        {Code("LnFo"), -3.5e38},
                                                        {Code("LnPr"), "no profile"s},
                                                        {Code("LnNm"), false},
                                                        {Code("LnIs"), color}}},
                                           before);
    EXPECT_EQ(after.rotationAngle, 3);
    EXPECT_EQ(after.imageScale, 120);
    EXPECT_EQ(after.distortAmount, 5);
    EXPECT_EQ(after.focusDistance, 2);
    EXPECT_TRUE(after.profile.IsSameProfile(before.profile));
    EXPECT_EQ(after.gridFlags.Bits(), 0b100u);
    EXPECT_EQ(after.gridColor.argb, 0xAA2C2200);
}

TEST(Scripting, ARunWithoutAProfileIsPlayedBackWithoutOne)
{
    const Descriptor recorded = Record({});
    ASSERT_NE(recorded.Find(Code("LnPr")), nullptr);
    PCorrectionSettings before;
    before.profile = RecordAt({24, 4, 3}, 0.1f);
    const PCorrectionSettings played = Play(recorded, before);
    EXPECT_TRUE(played.profile.IsSameProfile({}));
    EXPECT_EQ(Record(played), recorded);
}

TEST(Scripting, APathIsRecordedWithOneNulAndPlayedWithout)
{
    PCorrectionSettings settings;
    EXPECT_EQ(Record(settings).Find(Code("LnPp")), nullptr);

    settings = Play({.entries = {{Code("LnPp"), "C:\\a.qvp\0\0"s}}});
    EXPECT_EQ(settings.profilePath, "C:\\a.qvp");
    EXPECT_EQ(std::get<std::string>(*Record(settings).Find(Code("LnPp"))), "C:\\a.qvp\0"s);
}

TEST(Scripting, AHostThatCannotTakeANewDescriptorKeepsItsOwn)
{
    const Descriptor own{.entries = {{Code("LnRa"), 2.0}}};
    Hosted filter({.descriptor = own});
    WriteDescriptorProcs tooShort = *filter->GetDescriptorParameters()->writeProcs;
    tooShort.count = 13;
    filter->GetDescriptorParameters()->writeProcs = &tooShort;

    WriteScriptingParameters(*filter, {});
    EXPECT_EQ(filter.Close().descriptor, own);
}

TEST(Scripting, TheTerminologyNamesEveryKeyThatIsRecorded)
{
    const Descriptor recorded = Record({.profilePath = "a.qvp", .profile = RecordAt({24, 4, 3}, 0.1f)});
    ASSERT_EQ(recorded.entries.size(), 28u);
    const std::string terminology = LoadPluginResource(kTerminologyType);
    for (const StandIn::DescriptorEntry& entry : recorded.entries)
        EXPECT_THAT(terminology, testing::HasSubstr(Packed(entry.key)));

    const std::string link =
        Packed(Code("TVNM"), Code("hstm"), 0, 15, 0, Code("Fltr"), Code("QvAp"), kPluginResourceId);
    EXPECT_THAT(LoadPluginResource(kPropertyListType), testing::EndsWith(link + "\0\0"s));
}

} // namespace
