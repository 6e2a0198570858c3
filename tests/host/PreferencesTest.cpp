#include "host/Preferences.h"

#include "runtime/FourCC.h"
#include "runtime/io/MemoryContainer.h"
#include "support/Damage.h"
#include "support/ErrorMatchers.h"
#include "support/LensFixtures.h"
#include "support/Packed.h"

namespace {

using namespace Orvalo;
using namespace Project;
using namespace Testing;

PPreferences Read(std::string_view bytes)
{
    CMemoryContainer blob(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    PPreferences preferences;
    preferences.Read(blob);
    return preferences;
}

std::string BytesOf(const PPreferences& preferences)
{
    const CMemoryContainer blob = preferences.ToBlob();
    return {blob.GetBytes().begin(), blob.GetBytes().end()};
}

std::string Tagged(const char (&owner)[5], const char (&kind)[5], uint32_t version, const std::string& data)
{
    return Packed(FourCC(owner), FourCC(kind), 0, version, static_cast<uint32_t>(data.size())) + data;
}

const std::string kOnlyFlags = Tagged("Apln", "DFlg", 0, Packed(2)) + Packed(0);

TEST(Preferences, AreAHeaderAndThreeChunksThatReadBack)
{
    PPreferences preferences{.dialogFlags = DialogFlag::kCorrectReduced};
    preferences.dialogPlacement.SetStateAndRect(kWinState_Default, {10, 20, 810, 620});
    preferences.rememberedSettings.rotationAngle = 4.5f;

    const std::string bytes = BytesOf(preferences);
    EXPECT_THAT(bytes, testing::StartsWith("lvrOnlpA" + Packed(0, 1, static_cast<uint32_t>(bytes.size() - 20)) +
                                           "nlpAglFD" + Packed(0, 0, 4, 2) + "nlpAcoLD"));
    EXPECT_THAT(bytes, testing::HasSubstr("nlpAteSB" + Packed(0, 22)));

    const PPreferences read = Read(bytes);
    EXPECT_EQ(read.dialogFlags, preferences.dialogFlags);
    EXPECT_EQ(read.dialogPlacement, preferences.dialogPlacement);
    EXPECT_EQ(read.rememberedSettings.rotationAngle, 4.5f);
    EXPECT_THAT([&] { Read(bytes.substr(0, bytes.size() - 1)); }, RaisesEndOfData());
}

TEST(Preferences, ReadWhatTheyKnowAndPassOverTheRest)
{
    std::string swapped = Tagged("Orvl", "Apln", 1, kOnlyFlags);
    for (auto word = swapped.begin(); word != swapped.end(); word += 4)
        std::reverse(word, word + 4);
    const std::string unknown =
        Tagged("Apln", "BSet", 21, "older") + Tagged("Apln", "Next", 0, "newer") + Tagged("Else", "DLoc", 0, "foreign");

    const struct {
        std::string blob;
        uint32_t flags;
    } cases[] = {
        {Tagged("Orvl", "Apln", 1, unknown + kOnlyFlags), 2}, {swapped, 2},
        {Tagged("Else", "Apln", 1, kOnlyFlags), 3},           {Tagged("Orvl", "Else", 1, kOnlyFlags), 3},
        {Tagged("Orvl", "Apln", 2, kOnlyFlags), 3},           {Tagged("Orvl", "Apln", 1, ""), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.blob).dialogFlags.Bits(), c.flags) << "case " << &c - cases;
}

TEST(Preferences, PassOverRememberedSettingsWhoseRealsAreNoNumbers)
{
    const std::pair<const char*, void (*)(PCorrectionSettings&)> damages[] = {
        {"rotation", [](PCorrectionSettings& s) { s.rotationAngle = NAN; }},
        {"scale", [](PCorrectionSettings& s) { s.imageScale = INFINITY; }},
        {"amount", [](PCorrectionSettings& s) { s.distortAmount = -INFINITY; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        PPreferences preferences{.dialogFlags = DialogFlag::kCorrectReduced};
        preferences.dialogPlacement.SetStateAndRect(kWinState_Default, {10, 20, 810, 620});
        preferences.rememberedSettings.autoScale = false;
        damage(preferences.rememberedSettings);

        const PPreferences read = Read(BytesOf(preferences));
        EXPECT_EQ(read.dialogFlags, preferences.dialogFlags);
        EXPECT_EQ(read.dialogPlacement, preferences.dialogPlacement);
        EXPECT_EQ(BytesOf(read),
                  BytesOf({.dialogFlags = preferences.dialogFlags, .dialogPlacement = preferences.dialogPlacement}));
    }
}

TEST(Preferences, ADamagedBlobRaisesItsOwnErrorOrReadsWhatItHolds)
{
    PPreferences preferences{.dialogFlags = DialogFlag::kCorrectReduced};
    preferences.dialogPlacement.SetStateAndRect(kWinState_Default, {10, 20, 810, 620});
    preferences.rememberedSettings.rotationAngle = 4.5f;
    preferences.rememberedSettings.profile = RecordAt({24, 4, 3}, 0.1f);
    ForEachDamagedCopy(BytesOf(preferences), [](const std::string& bytes) {
        try {
            BytesOf(Read(bytes));
        } catch (const CException&) {
        }
    });
}

} // namespace
