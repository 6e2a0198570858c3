/*
 * Pins down the byte layout of settings files, what loading does with current, legacy and damaged
 * content, and how the preset list finds such files. Most tests build their input by saving
 * settings to bytes, altering those bytes and loading them again. Settings are compared by saving
 * them once more and comparing bytes, which covers every stored value at once. A load either takes
 * over the whole file or throws and leaves the settings as they were.
 */
#include "correction/storage/SettingsFile.h"

#include "correction/storage/PresetList.h"
#include "runtime/errors/Exception.h"
#include "support/Damage.h"
#include "support/FrameworkScope.h"
#include "support/LensFixtures.h"
#include "support/MemoryRun.h"
#include "support/Packed.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using namespace Testing;

namespace Project {
namespace {

// The numbers are nearly all different, so two values swapped in the file would show up in the
// byte comparisons.
PCorrectionSettings EverythingChanged()
{
    return {.tool = CObjID::ConstructViewId("Aplanis/tool/movegrid"),
            .autoGeometric = false,
            .autoChromatic = true,
            .autoVignette = false,
            .autoScale = false,
            .matchSensorSize = true,
            .preferRawProfiles = true,
            .profilePath = "C:\\Caf\xC3\xA9.qvp",
            .profile = RecordAt({24, 4, 3}, -0.1f),
            .distortAmount = 5,
            .distortCoefficient = {1, 2, 3, 4},
            .rotationAngle = 17,
            .verticalPerspective = 16,
            .horizontalPerspective = 15,
            .aberrationRedCyan = 8,
            .aberrationGreenMagenta = 9,
            .aberrationBlueYellow = 10,
            .imageScale = 118,
            .fillType = FillType::kWhite,
            .vignetteAmount = 6,
            .vignetteMidpoint = 7,
            .gridSize = 11,
            .gridMoveX = -12,
            .gridMoveY = 13,
            .gridFlags = GridFlag::kShow,
            .gridColor = CColor(0x123456)};
}

class SettingsFile : public testing::Test {
protected:
    // Takes a copy because saving renames the settings after the file, here to "Saved". The
    // caller's settings keep their name.
    std::string Saved(PCorrectionSettings settings)
    {
        SaveSettingsFile(folder.File("Saved.qvs"), settings);
        EXPECT_EQ(settings.name, "Saved");
        return folder.Read("Saved.qvs");
    }

    // Loads over the given settings, so a test can see which of the earlier values survive and
    // which are replaced.
    PCorrectionSettings Loaded(const std::string& bytes, PCorrectionSettings settings = {})
    {
        LoadSettingsFile(folder.Write("Wide.qvs", bytes), settings);
        return settings;
    }

    FrameworkScope framework;
    TemporaryFolder folder;
};

TEST_F(SettingsFile, HasItsScaleAt90AndItsProfileAt94)
{
    const std::string bytes = Saved(EverythingChanged());
    // The order is not that of the struct: the amount, 5, follows its four coefficients, and the
    // rotation, 17, comes last. Eighteen values of four bytes make 72, six flags of one byte make
    // 78, and three more reals make 90.
    EXPECT_EQ(bytes.substr(0, 90), Packed(22, 4, 1.f, 2.f, 3.f, 4.f, 5.f, 4, 6.f, 7, 8.f, 9.f, 10.f, 11, -12, 13, 1,
                                          0x123456, false, true, false, true, true, false, 15.f, 16.f, 17.f));
    EXPECT_EQ(bytes.substr(90, 4), Packed(118.f));

    std::string profile;
    ASSERT_TRUE(EverythingChanged().profile.WriteXmp(profile));
    const auto length = static_cast<uint32_t>(profile.size());
    // Each text is preceded by its length in bytes and its length in characters. The path has 12
    // bytes but 11 characters, because its accented letter takes two bytes in UTF-8; for the
    // profile both numbers are the same.
    EXPECT_EQ(bytes.substr(94), Packed(length, length) + profile + Packed(12, 11) + "C:\\Caf\xC3\xA9.qvp");
}

TEST_F(SettingsFile, LoadsWhatWasSavedAndKeepsWhatIsNotStored)
{
    const std::string bytes = Saved(EverythingChanged());
    PCorrectionSettings before;
    // The focus distance is not part of the file, so the 2 must still be there after loading.
    before.focusDistance = 2;
    const PCorrectionSettings loaded = Loaded(bytes, before);

    // The first 94 bytes cover everything up to the scale; the path and the profile follow them
    // and are checked one by one.
    EXPECT_EQ(Saved(loaded).substr(0, 94), bytes.substr(0, 94));
    EXPECT_EQ(loaded.profilePath, EverythingChanged().profilePath);
    EXPECT_EQ(K1Of(loaded.profile.geometricModel), -0.1f);
    EXPECT_EQ(loaded.name, "Wide");
    EXPECT_EQ(loaded.focusDistance, 2);
}

TEST_F(SettingsFile, LoadsSettingsSavedWithoutAProfileWithoutOne)
{
    // The settings loaded over do have a profile, so this fails if an absent one merely leaves the
    // old in place.
    EXPECT_TRUE(Loaded(Saved({}), EverythingChanged()).profile.IsSameProfile({}));
}

TEST_F(SettingsFile, LoadsTheLegacyBodyOverDefaults)
{
    // The legacy body starts with 14 instead of 22 and is 21 values of four bytes, 84 in all,
    // without flags, profile or path.
    const std::string bytes =
        Packed(14, 4, 1.f, 2.f, 3.f, 4.f, 5.f, 17.f, 16.f, 15.f, 118.f, 4, 6.f, 7, 25, -10, 11, -12, 13, 1, 0x123456);
    ASSERT_EQ(bytes.size(), 84u);

    const PCorrectionSettings loaded = Loaded(bytes, EverythingChanged());
    // The legacy whole numbers 25 and -10 become the red/cyan and blue/yellow reals, with 0 for
    // green/magenta between them. The six flags differ from those of EverythingChanged, which
    // shows that they are not carried over from the settings loaded into.
    EXPECT_EQ(Saved(loaded).substr(0, 94),
              Packed(22, 4, 1.f, 2.f, 3.f, 4.f, 5.f, 4, 6.f, 7, 25.f, 0.f, -10.f, 11, -12, 13, 1, 0x123456, true, false,
                     false, true, false, true, 15.f, 16.f, 17.f, 118.f));
    EXPECT_FALSE(loaded.profile.IsValid());
    EXPECT_EQ(loaded.profilePath, "");
}

TEST_F(SettingsFile, ToleratesAnUnknownToolAndAnUnreadableProfile)
{
    // Puts an unknown number, 7, in the place of the tool at byte 4, and a profile of the single
    // character "<", which is complete by its length but cannot be parsed. Neither stops the load.
    const std::string bytes = Saved({}).substr(0, 94).replace(4, 4, Packed(7)) + Packed(1, 1, '<', 0);
    const PCorrectionSettings loaded = Loaded(bytes, EverythingChanged());
    EXPECT_FALSE(loaded.tool);
    EXPECT_FALSE(loaded.profile.IsValid());
    // Having no tool is stored as 1, so the unknown 7 is not written back.
    EXPECT_EQ(Saved(loaded).substr(4, 4), Packed(1));
}

TEST_F(SettingsFile, ChangesNothingUnlessTheBodyIsWholeAndKnownAndItsRealsAreNumbers)
{
    const std::string whole = Saved({});
    // Cases 0 to 3 end too early, the last of them in the legacy form. Case 4 starts with an
    // unknown number, and case 5 has -1 for both profile lengths. The others are complete but hold
    // NaN or an infinity, in the current form and in the legacy one; saving accepts such values,
    // and loading refuses them.
    const std::string cases[] = {
        std::string(),
        whole.substr(0, 50),
        whole.substr(0, whole.size() - 1),
        Packed(14, 0),
        Packed(21) + whole.substr(4),
        whole.substr(0, 94) + Packed(-1, -1),
        Saved({.distortAmount = NAN}),
        Saved({.distortCoefficient = {0, INFINITY, 0, 1}}),
        Saved({.rotationAngle = -INFINITY}),
        Saved({.imageScale = NAN}),
        Packed(14, 4, 1.f, 2.f, 3.f, 4.f, 5.f, 17.f, INFINITY, 15.f, 118.f, 4, 6.f, 7, 25, -10, 11, -12, 13, 1, 0),
    };
    const std::string before = Saved(EverythingChanged());
    for (const std::string& bytes : cases) {
        // Starts from settings that differ from the defaults, so both a partial load and a reset
        // to defaults would be noticed.
        PCorrectionSettings settings = EverythingChanged();
        EXPECT_THROW(LoadSettingsFile(folder.Write("Bad.qvs", bytes), settings), CError) << "case " << &bytes - cases;
        // The name is compared separately because Saved gives its copy another one. A refused file
        // must not lend its name "Bad".
        EXPECT_EQ(settings.name, PCorrectionSettings::kCustomName);
        EXPECT_EQ(Saved(settings), before) << "case " << &bytes - cases;
    }
}

// A file picked from the settings popup is known to its user by its name alone.
TEST_F(SettingsFile, NamesTheFileThatItRefusesAndSaysWhatIsWrongWithIt)
{
    const std::string whole = Saved({});
    const std::pair<std::string, const char*> cases[] = {
        {"", "The settings file ^0 is cut short, and was not loaded."},
        {whole.substr(0, 50), "The settings file ^0 is cut short, and was not loaded."},
        {Packed(21) + whole.substr(4), "The file ^0 does not hold settings in a known format."},
        {Saved({.imageScale = NAN}), "The settings file ^0 holds a setting that is not a number."},
    };
    for (const auto& [bytes, complaint] : cases) {
        const CFile file = folder.Write("Bad.qvs", bytes);
        PCorrectionSettings settings;
        std::string expected = complaint;
        // The message contains the full path where the pattern has its two-character mark.
        expected.replace(expected.find("^0"), 2, file.GetPath().GetUtf8Bytes());
        EXPECT_THAT([&] { LoadSettingsFile(file, settings); }, testing::ThrowsMessage<CError>(expected));
    }
}

TEST(SettingsFileName, IsKnownByItsExtensionInAnyCase)
{
    // A dot and at least one character before it are needed, so ".qvs" and "aqvs" are refused, as
    // is a trailing space.
    const struct {
        const char* name;
        bool isSettings;
    } cases[] = {
        {"a.qvs", true}, {"Wide.QVS", true}, {"b.QvS", true},   {".qvs", false},
        {"aqvs", false}, {"abqvs", false},   {"a.qvs ", false}, {"a.qvsx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasSettingsExtension(c.name), c.isSettings) << c.name;
}

TEST_F(SettingsFile, RefusesADamagedFileInOrderOrReadsWhatItHolds)
{
    const std::string good = Saved(EverythingChanged());
    const std::string before = Saved({});
    // Damage may go unnoticed, for instance in a number that stays valid, so a load that succeeds
    // is accepted. An exception other than CError escapes and fails the test.
    ForEachDamagedCopy(good, [&](const std::string& bytes) {
        PCorrectionSettings settings;
        try {
            LoadSettingsFile(folder.Write("Bad.qvs", bytes), settings);
            EXPECT_EQ(settings.name, "Bad");
        } catch (const CError&) {
            EXPECT_EQ(Saved(settings), before);
        }
    });
}

TEST(PresetList, FindsSettingsFilesAtAnyDepth)
{
    const FrameworkScope framework;
    const MemoryRun run;
    PPresetList list;
    // The settings folder does not exist yet, which gives an empty list and no error.
    list.Rebuild(run);
    EXPECT_EQ(list.GetCount(), 0u);

    const CString settings = "Corvane/Aplanis/1.0/Settings/";
    // Four of the seven are presets. The others have a further extension, no name before the dot,
    // or a folder whose name starts with a dot. The folder "k.qvs" is searched like any other and
    // is not itself an entry.
    for (const char* path : {"a.qvs", "B.1.QVS", "c.qvs.bak", ".qvs", "Old/Older/d.qvs", ".git/e.qvs", "k.qvs/f.qvs"})
        run.userData.Write(settings + path, path);
    list.Rebuild(run);
    // The second call must replace the entries; if it added to them, each name would appear twice.
    list.Rebuild(run);

    std::vector<CString> names;
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetEntry(i).name);
    ASSERT_THAT(names, testing::UnorderedElementsAre("a", "B.1", "d", "f"));
    EXPECT_EQ(list.GetEntry(list.FindByName("d")).file, run.userData.File(settings + "Old/Older/d.qvs"));
    // Names are compared with case, so "A" is not "a", and a name that is not found gives the
    // count.
    EXPECT_EQ(list.FindByName("A"), list.GetCount());
}

} // namespace
} // namespace Project
