/*
 * Tests how image metadata is obtained from the host's packet, and how lens defaults are saved,
 * found and deleted under it. A MemoryRun stands in for the host and holds the packet, the
 * settings and the user data. Each case creates a new run and sets its packet before the first
 * query, because the packet is fetched on demand.
 */
#include "correction/MetaData.h"

#include "support/Damage.h"
#include "support/FrameworkScope.h"
#include "support/LensFixtures.h"
#include "support/MemoryRun.h"
#include "support/TestLenses.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace Project {
namespace {

const std::string kCamera = "tiff:Make='Corvane' tiff:Model='C1' tiff:ImageWidth='64' ";

TEST(MetaData, AsksTheHostOncePerRun)
{
    for (const std::string& packet : {XmpPacket(kCamera), std::string()}) {
        MemoryRun run;
        run.packet = packet;
        PMetaData& metaData = PMetaData::GetInstance();
        EXPECT_EQ(run.packetRequests, 0);
        EXPECT_EQ(metaData.HasMake(), !packet.empty());
        // The width is 3000 although the packet says 64. An empty packet gives 0, and it too is
        // requested just once.
        EXPECT_EQ(metaData.GetCamera().GetImageWidth(), packet.empty() ? 0u : 3000u);
        EXPECT_EQ(run.packetRequests, 1);
    }
}

TEST(MetaData, HasLensDefaultsOnlyWhenItKnowsTheLensAndTheFocalLength)
{
    const FrameworkScope framework;
    const std::pair<const char*, bool> cases[] = {
        {"aux:Lens='Zoom' exif:FocalLength='50/1'", true},
        {"aux:Lens='Zoom' exif:FocalLength='0/1'", false},
        {"exif:FocalLength='50/1'", false},
    };
    for (const auto& [lens, usable] : cases) {
        MemoryRun run;
        run.packet = XmpPacket(kCamera + lens);
        PMetaData& metaData = PMetaData::GetInstance();

        run.settings.vignetteAmount = 30;
        EXPECT_EQ(metaData.SaveToDataBase(), usable) << lens;
        // SetDefaults brings back the saved 30 if there is an entry, and 0 otherwise.
        run.settings.SetDefaults();
        EXPECT_EQ(metaData.HasDataBaseEntry(), usable);
        EXPECT_EQ(run.settings.vignetteAmount, usable ? 30 : 0);
        EXPECT_EQ(metaData.DeleteFromDataBase(), usable);
        EXPECT_FALSE(metaData.HasDataBaseEntry());
        // Deleting the entry still leaves something in the user data. An unusable lens never gets
        // anything written.
        EXPECT_EQ(run.userData.List().empty(), !usable);
    }
}

TEST(MetaData, ADamagedPacketIsAnImageWithoutMetadataOrWithWhatItSays)
{
    const FrameworkScope framework;
    const std::string good = MetadataText(24, {.otherAttributes = "c:FocusDistance='3'"});
    // These words aim at number parsing and at markup: values that are not finite, zero
    // denominators, and 4294967296, which is one more than 32 unsigned bits hold.
    const std::vector<std::string_view> words = {"nan",           "inf",        "1e999",     "-1", "0/0", "1/0",
                                                 "-2147483648/1", "4294967296", "<rdf:Seq>", "'",  "&#0;"};
    ForEachDamagedCopy(good, words, [&](const std::string& bytes) {
        MemoryRun run;
        run.packet = bytes;
        PMetaData& metaData = PMetaData::GetInstance();
        if (!metaData.IsUsable())
            return;
        run.settings.vignetteAmount = 30;
        EXPECT_TRUE(metaData.SaveToDataBase());
        EXPECT_TRUE(metaData.HasDataBaseEntry());
    });
}

} // namespace
} // namespace Project
