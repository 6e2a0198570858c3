#include "correction/profiles/ProfileChooser.h"

#include "standin/Host.h"
#include "support/ErrorMatchers.h"
#include "support/MemoryRun.h"
#include "support/TestLenses.h"

#include <gmock/gmock.h>

namespace {

using namespace Project;
using Orvalo::CString;
using Testing::Camera;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

std::string ZoomProfile(const Camera& camera)
{
    // The image's 40 mm lies between the two records, so a blended profile can be told from a
    // measured one by its focal length alone.
    return Testing::ProfileText({{.geometry = {-0.2}, .millimetres = 20}, {.geometry = {0.1}, .millimetres = 60}},
                                camera);
}

// Offers a profile of the image's lens under each of its names.
struct Service : POnlineProfiles {
    SearchStatus Search(const Tavenir::BasicSuite& basic, Tavenir::ProfileSearchRecord& record) override
    {
        // Blocks come from the host's allocator and are not freed here: they pass to the caller of
        // Search, and Disconnect reports any that were not returned.
        const auto allocate = [&](size_t size) {
            void* block = nullptr;
            basic.allocateBlock(size, &block);
            return block;
        };
        // The extra pointer keeps the request above zero bytes when there are no names.
        record.results = static_cast<Tavenir::ProfileSearchEntry**>(allocate((names.size() + 1) * sizeof(void*)));
        for (const std::string& name : names) {
            record.results[record.count++] = new (allocate(sizeof(Tavenir::ProfileSearchEntry)))
                Tavenir::ProfileSearchEntry{.name = CopyToHostBlock(basic, name), .rating = 2};
        }
        // The results are filled in whatever the status is, so a test can combine offered names
        // with a failed search.
        return status;
    }

    bool Download(const std::string&, TLensCameraProfiles& profiles) override
    {
        // The status also governs downloads, so a test can list an entry first and make its
        // download fail afterwards.
        return status == SearchStatus::kDone && profiles.ReadXmp(ZoomProfile({}));
    }

    Names names;
    SearchStatus status = SearchStatus::kDone;
};

// The image was taken with a full-frame Corvane T1 and its 20-60mm, at 40 mm.
class ProfileChooser : public testing::Test {
protected:
    ProfileChooser()
    {
        // The files differ from the image's own camera and lens in one respect each, apart from
        // the foreign one, which differs in make and model. The name a-sister sorts before own, so
        // a list in plain file order would fail the ranking tests.
        const std::pair<const char*, Camera> files[] = {
            {"a-sister.qvp", {.model = "T0"}},
            {"own.qvp", {}},
            {"raw.qvp", {.otherAttributes = R"(c:DeveloProfile="True")"}},
            {"small.qvp", {.model = "S", .cropFactor = 2}},
            {"tele.qvp", {.lens = "200mm"}},
            {"foreign.qvp", {.make = "Altra", .model = "A"}},
        };
        for (const auto& [name, camera] : files)
            mFolder.Write(name, ZoomProfile(camera));
        mRun.packet = Testing::MetadataText(40);
        Connect();
    }

    ~ProfileChooser() override { Disconnect(); }

    void Connect(std::optional<StandIn::Fault> fault = {})
    {
        // A test may connect again to get a fresh host, with or without a fault. The previous host
        // has to be closed and checked before emplace destroys it.
        Disconnect();
        mHost.emplace(StandIn::Picture(1, 1, {}),
                      StandIn::RunOptions{.profileFolders = {mFolder.PathOf("").ToStdWString()}, .fault = fault});
        const void* suite = nullptr;
        Basic()->acquireSuite(Tavenir::LensProfileSuite::kName, Tavenir::LensProfileSuite::kVersion, &suite);
        mSuite = static_cast<const Tavenir::LensProfileSuite*>(suite);
        // The chooser is handed mRun and mService, which are declared before it and so outlive it.
        mChooser.emplace(mRun, PHostProfiles(Basic(), mSuite), &mService);
    }

    void Disconnect()
    {
        // The first Connect, from the constructor, arrives here before there is a host.
        if (!mHost)
            return;
        // The suite that Connect acquired is released first, or it would itself count as a leak.
        // The chooser still exists when the host closes, so it must not hold on to host blocks
        // between calls.
        Basic()->releaseSuite(Tavenir::LensProfileSuite::kName, Tavenir::LensProfileSuite::kVersion);
        const StandIn::Outcome outcome = mHost->Close();
        EXPECT_THAT(outcome.leaks, IsEmpty());
        EXPECT_THAT(outcome.misuses, IsEmpty());
    }

    const Tavenir::BasicSuite* Basic() { return mHost->Record().basicSuite; }
    std::string PathOf(const char* name) const { return std::string(mFolder.PathOf(name).GetUtf8Bytes()); }
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so a bare online name such as
    // shared-zoom comes back whole.
    static std::string FileName(const std::string& path) { return path.substr(path.rfind('\\') + 1); }
    std::string Applied() const { return FileName(mRun.settings.profilePath); }

    Names Rows() const
    {
        Names rows;
        for (const TLensRepresent& entry : mChooser->GetEntries())
            rows.push_back(FileName(entry.GetName()));
        return rows;
    }

    // Of the make, the model and the lens.
    std::vector<uint32_t> Items() const
    {
        // Item 1 is the prompt. The first make is item 3, while the first model and lens are item
        // 4.
        return {mChooser->GetMakes().GetItem(), mChooser->GetModels().GetItem(), mChooser->GetLenses().GetItem()};
    }

    Testing::TemporaryFolder mFolder;
    Testing::MemoryRun mRun;
    Service mService;
    std::optional<StandIn::Host> mHost;
    const Tavenir::LensProfileSuite* mSuite = nullptr;
    std::optional<PProfileChooser> mChooser;
};

TEST_F(ProfileChooser, ListsTheImagesLensWithItsOwnCameraFirstAndBlendsThatForTheShot)
{
    mChooser->StartOver();
    EXPECT_THAT(Rows(), ElementsAre("own.qvp", "a-sister.qvp"));
    EXPECT_THAT(mChooser->GetMakes().GetNames(), ElementsAre("Altra", "Corvane"));
    EXPECT_THAT(mChooser->GetModels().GetNames(), testing::SizeIs(2));
    EXPECT_THAT(mChooser->GetLenses().GetNames(), ElementsAre("20-60mm", "200mm"));
    // Only the make moves off its prompt. The model and lens popups stay there although the list
    // is already limited to the image's lens.
    EXPECT_THAT(Items(), ElementsAre(4, 1, 1));
    EXPECT_EQ(Applied(), "own.qvp");
    EXPECT_EQ(mRun.settings.profile.GetFocalLength(), 40);
    // The two measured records and the blend for 40 mm, which is added to them.
    EXPECT_EQ(mChooser->ListSamples().size(), 3u);
}

TEST_F(ProfileChooser, AnImageWithoutALensFillsOnlyThePopups)
{
    mRun.packet = Testing::MetadataText(40, {.lens = ""});
    mChooser->StartOver();
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(mChooser->GetLenses().GetNames(), testing::SizeIs(2));
}

TEST_F(ProfileChooser, ThePopupsNarrowTheList)
{
    mChooser->StartOver();
    // Item 5 is the second lens, 200mm. Choosing a lens moves the model popup from its prompt to
    // item 2, so the lens alone narrows the list.
    mChooser->ChooseLens(5);
    EXPECT_THAT(Rows(), ElementsAre("tele.qvp"));
    EXPECT_THAT(Items(), ElementsAre(4, 2, 5));

    mChooser->ChooseLens(PNameChoice::kAllItem);
    EXPECT_THAT(Rows(), ElementsAre("own.qvp", "a-sister.qvp", "tele.qvp"));
    mChooser->ChooseModel(4);
    EXPECT_EQ(Applied(), "a-sister.qvp");

    // A new make discards the narrower choices: model and lens both return to item 2.
    mChooser->ChooseMake(3);
    EXPECT_THAT(Rows(), ElementsAre("foreign.qvp"));
    EXPECT_THAT(Items(), ElementsAre(3, 2, 2));

    // The prompt stands for no choice at all, so the list, the applied profile and its samples are
    // emptied together.
    mChooser->ChooseMake(PNameChoice::kPromptItem);
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(Items(), ElementsAre(1, 1, 1));
    EXPECT_FALSE(mRun.settings.profile.IsValid());
    EXPECT_THAT(mChooser->ListSamples(), IsEmpty());
}

TEST_F(ProfileChooser, TheSearchOptionsChangeTheListAndTheSensorSizeKeepsTheSelection)
{
    mChooser->StartOver();
    // Own and raw describe the same camera and lens, and the option alone decides which of them is
    // applied.
    mChooser->TogglePreferRawProfiles();
    EXPECT_EQ(Applied(), "raw.qvp");

    mChooser->ChooseLens(4);
    ASSERT_TRUE(mChooser->SelectRow(1));
    // Dropping the sensor size condition lets small.qvp, with its crop factor of 2, into the list.
    // The selection follows the chosen file through the new search instead of returning to the
    // best match.
    mChooser->ToggleMatchSensorSize();
    EXPECT_THAT(Rows(), testing::Contains("small.qvp"));
    EXPECT_EQ(Applied(), "a-sister.qvp");
    EXPECT_EQ(mChooser->GetSelectedEntry()->GetName(), PathOf("a-sister.qvp"));
    EXPECT_THAT(Items(), ElementsAre(4, 2, 4));
}

TEST_F(ProfileChooser, ARowBeyondTheListClearsTheProfileAndTheSensorSizeStillToggles)
{
    mChooser->StartOver();
    // A failed selection also clears the profile that was applied before, so the settings never
    // name a file that is not selected.
    EXPECT_FALSE(mChooser->SelectRow(9));
    EXPECT_EQ(Applied(), "");
    // With no entry selected there is nothing to carry over to the new search, which must still
    // run.
    mChooser->ToggleMatchSensorSize();
    EXPECT_EQ(mChooser->GetSelection(), 0u);
    EXPECT_TRUE(mChooser->GetMakes().IsAtPrompt());
}

TEST_F(ProfileChooser, AMeasuredRecordStaysChosenWhenItsFileIsAppliedAgain)
{
    mChooser->StartOver();
    // The samples are ordered by focal length, so the last is the 60 mm record. Applying the same
    // path again must not replace it with the blend for 40 mm.
    mRun.settings.profile = mChooser->ListSamples().back();
    ASSERT_TRUE(mChooser->ApplyProfile(mRun.settings.profilePath, ProfileOrigin::kLocal));
    EXPECT_EQ(Applied(), "own.qvp");
    EXPECT_EQ(mRun.settings.profile.GetFocalLength(), 60);
}

TEST_F(ProfileChooser, StartsFromTheProfileThatTheSettingsName)
{
    // This folder is not among the host's profile folders, so its file can be read but is not
    // listed.
    const Testing::TemporaryFolder elsewhere;
    const CString stranger = elsewhere.Write("stranger.qvp", ZoomProfile({.lens = "Unheard of"})).GetPath();
    // A named file that the current options would hide changes the options: small.qvp turns off
    // the sensor size match, and raw.qvp turns on the preference for raw profiles. A missing file
    // falls back to the best match, while a readable file of an unknown lens is applied with an
    // empty list.
    const struct {
        std::string path;
        InitialChoice outcome;
        Names rows;
        std::string applied;
        bool matchSensorSize = true, preferRaw = false;
    } cases[] = {
        {"", InitialChoice::kBestMatch, {"own.qvp", "a-sister.qvp"}, "own.qvp"},
        {PathOf("tele.qvp"), InitialChoice::kListed, {"tele.qvp"}, "tele.qvp"},
        {PathOf("small.qvp"), InitialChoice::kListed, {"small.qvp"}, "small.qvp", false},
        {PathOf("raw.qvp"), InitialChoice::kListed, {"raw.qvp"}, "raw.qvp", true, true},
        {PathOf("gone.qvp"), InitialChoice::kFileMissing, {"own.qvp", "a-sister.qvp"}, "own.qvp"},
        {std::string(stranger.GetUtf8Bytes()), InitialChoice::kUnknownLens, {}, "stranger.qvp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case needs a new chooser, since popups, options and selection would otherwise carry
        // over from the case before.
        Connect();
        mRun.settings = {.profilePath = c.path};
        EXPECT_EQ(mChooser->ChooseInitialProfile(mRun.settings.profilePath), c.outcome);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Applied(), c.applied);
        EXPECT_EQ(mRun.settings.matchSensorSize, c.matchSensorSize);
        EXPECT_EQ(mRun.settings.preferRawProfiles, c.preferRaw);
    }
}

// As the dialog opens, and as it starts over: a file that the host lists and the filter cannot read is passed over, and
// stays in the list where it ranks.
TEST_F(ProfileChooser, PassesOverAFileThatCannotBeReadForTheNextBest)
{
    const auto damage = [&](const char* name, const Camera& camera) {
        constexpr std::string_view kValue = "RadialDistortParam1=\"";
        std::string text = ZoomProfile(camera);
        // The first distortion value turns from -0.2 into abc-0.2, which is no number. The camera
        // fields stay as they were, so the host still lists and ranks the file as before.
        mFolder.Write(name, text.insert(text.find(kValue) + kValue.size(), "abc"));
    };
    damage("own.qvp", {});
    // Row 0 fails to load, so the next row is applied and becomes the selection, without own.qvp
    // leaving the list.
    EXPECT_EQ(mChooser->ChooseInitialProfile(""), InitialChoice::kBestMatch);
    EXPECT_THAT(Rows(), ElementsAre("own.qvp", "a-sister.qvp"));
    EXPECT_EQ(Applied(), "a-sister.qvp");
    EXPECT_EQ(mChooser->GetSelection(), 1u);
    EXPECT_THAT(mChooser->GetPassedOver(), ElementsAre(PathOf("own.qvp")));

    // Now both rows fail: nothing is applied, the selection rests on row 0, and the files passed
    // over are reported in list order.
    damage("a-sister.qvp", {.model = "T0"});
    mChooser->StartOver();
    EXPECT_EQ(Applied(), "");
    EXPECT_FALSE(mRun.settings.profile.IsValid());
    EXPECT_EQ(mChooser->GetSelection(), 0u);
    EXPECT_THAT(mChooser->GetPassedOver(), ElementsAre(PathOf("own.qvp"), PathOf("a-sister.qvp")));
}

TEST_F(ProfileChooser, AnOnlineProfileIsListedOnceAndCanBeKept)
{
    mRun.userData.Write("Corvane/keep", "");
    mChooser->StartOver();
    // The host still lists the file, whose entry then has no name.
    mFolder.File("a-sister.qvp").Delete();
    // Of these four names only shared-zoom gains a row. The name own matches the local own.qvp,
    // and the last two add nothing.
    mService.names = {"own", "shared-zoom", "shared-zoom-2", ""};
    EXPECT_EQ(mChooser->SearchProfiles(SearchScope::kLocalAndOnline), SearchStatus::kDone);
    EXPECT_THAT(Rows(), ElementsAre("own.qvp", "", "shared-zoom"));
    // The selected row is a local file, so there is nothing to save.
    EXPECT_FALSE(mChooser->SaveOnlineProfileLocally());

    ASSERT_TRUE(mChooser->SelectRow(2));
    EXPECT_EQ(mChooser->CountOnlineEntries(), 1u);
    ASSERT_TRUE(mChooser->SaveOnlineProfileLocally());
    EXPECT_EQ(mChooser->CountOnlineEntries(), 0u);
    // Once saved, the entry counts as local, and the settings name the new file with its
    // extension.
    EXPECT_EQ(Applied(), "shared-zoom.qvp");
}

TEST_F(ProfileChooser, AnOnlineProfileThatCannotBeSavedOrLoadedStaysOnline)
{
    // The name holds a path separator, so it cannot serve as a file name. The save raises an error
    // and leaves both the entry and the applied profile alone.
    mService.names = {"..\\x"};
    mChooser->SearchProfiles(SearchScope::kLocalAndOnline);
    ASSERT_TRUE(mChooser->SelectRow(2));
    EXPECT_THAT([&] { (void)mChooser->SaveOnlineProfileLocally(); }, Testing::RaisesSystemError(ERROR_INVALID_NAME));
    EXPECT_EQ(mChooser->CountOnlineEntries(), 1u);
    EXPECT_TRUE(mRun.settings.profile.IsValid());

    mService.status = SearchStatus::kTimedOut;
    // Selecting a local row first means that returning to row 2 needs a new download, which now
    // fails and clears the profile.
    mChooser->SelectRow(0);
    EXPECT_FALSE(mChooser->SelectRow(2));
    EXPECT_FALSE(mRun.settings.profile.IsValid());

    mService.names.clear();
    // A failed online search still reports its status but does not cost the user the local rows.
    EXPECT_EQ(mChooser->SearchProfiles(SearchScope::kLocalAndOnline), SearchStatus::kTimedOut);
    EXPECT_THAT(Rows(), ElementsAre("own.qvp", "a-sister.qvp"));
}

TEST_F(ProfileChooser, SearchesOnlineWithTheBasicSuiteAlone)
{
    using enum SearchScope;
    mService.names = {"shared-zoom"};
    // The basic suite supplies memory for both scopes, so nothing works without it. The lens
    // profile suite serves only the local search, and its absence does not spoil an online one.
    const struct {
        bool hasBasicSuite, hasLensProfileSuite;
        SearchScope scope;
        SearchStatus status;
        Names rows;
    } cases[] = {
        {true, false, kLocalAndOnline, SearchStatus::kDone, {"shared-zoom"}},
        {true, false, kLocal, SearchStatus::kSuiteMissing, {}},
        {false, true, kLocalAndOnline, SearchStatus::kSuiteMissing, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The applied path lives in mRun, not in the chooser, so a path left by the case before
        // would hide an empty result.
        mRun.settings = {};
        PProfileChooser chooser(mRun, {c.hasBasicSuite ? Basic() : nullptr, c.hasLensProfileSuite ? mSuite : nullptr},
                                &mService);
        EXPECT_EQ(chooser.SearchProfiles(c.scope), c.status);
        Names rows;
        for (const TLensRepresent& entry : chooser.GetEntries())
            rows.push_back(entry.GetName());
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Applied(), c.rows.empty() ? "" : c.rows.front());
    }
}

TEST_F(ProfileChooser, SaysWhenTheHostHasNoSuiteOrNoRoom)
{
    EXPECT_EQ(PProfileChooser(mRun, {Basic(), nullptr}).SearchProfiles(SearchScope::kLocal),
              SearchStatus::kSuiteMissing);

    // The make and the image's model for each of the two searches, and the lens for the second.
    for (int block = 1; block <= 5; ++block) {
        // The fault refuses the allocation with this number. The next Connect, or the destructor,
        // then checks that the blocks obtained before it were given back.
        Connect({{StandIn::Call::kAllocateBlock, block}});
        EXPECT_EQ(mChooser->SearchProfiles(SearchScope::kLocal), SearchStatus::kOutOfMemory) << block;
    }
}

} // namespace
