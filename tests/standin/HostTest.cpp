// The tests of the plug-in believe what the host reports, so here it serves filters that are known to misbehave.
#include "standin/Host.h"
#include "support/TemporaryFolder.h"
#include "support/TestLenses.h"
#include "support/TestPictures.h"
#include "support/WindowsMade.h"
#include "support/driver/Driver.h"
#include "tavenir/LensProfileSuite.h"

#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"

#include <gmock/gmock.h>

namespace {

using namespace StandIn;
using namespace Tavenir;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Asks by the name and version that the suite type itself carries. The pointer starts out null and
// the error is dropped, so a suite that the host withholds comes back as null. Nothing here gives
// the suite back, so the host counts it among its leaks at Close.
template <typename Suite>
const Suite* Acquire(Host& host)
{
    const void* suite = nullptr;
    host.Record().basicSuite->acquireSuite(Suite::kName, Suite::kVersion, &suite);
    return static_cast<const Suite*>(suite);
}

TEST(StandInHost, ListsWhatIsLeakedAndMisused)
{
    Host host({}, {.withheldSuites = {HelpSuite::kName}});
    const FilterRecord& record = host.Record();
    // Three handles are made and one is given back, which leaves the "2 x handle" of the leaks.
    // Disposing of the same one a second time is the misuse, and does not lower that count.
    const Handle disposed = record.handleProcs->create(1);
    record.handleProcs->dispose(disposed);
    record.handleProcs->dispose(disposed);
    record.handleProcs->create(1);
    record.handleProcs->create(1);
    void* block;
    record.basicSuite->allocateBlock(1, &block);
    BufferId buffer;
    record.bufferProcs->allocate(1, &buffer);
    record.descriptorParameters->writeProcs->open();
    EXPECT_TRUE(Acquire<PaletteSuite>(host));
    EXPECT_FALSE(Acquire<HelpSuite>(host));

    // Leaks are matched in any order, misuses in the order they happened. The suite that was
    // refused must not be among the leaks, since the filter never held it.
    const Outcome outcome = host.Close();
    EXPECT_THAT(outcome.leaks, UnorderedElementsAre("2 x handle", "1 x block", "1 x buffer", "1 x write token",
                                                    "1 x Tavenir Palette Suite"));
    EXPECT_THAT(outcome.misuses, ElementsAre("unknown handle"));
}

TEST(StandInHost, FailsOnlyTheChosenCall)
{
    // The second call of allocateBlock is to fail with -36, and no other. The handle made first
    // must not count towards the two, or the first allocation would fail already.
    Host host({}, {.fault = Fault{Call::kAllocateBlock, 2, -36}});
    void* block;
    const auto allocate = [&] { return host.Record().basicSuite->allocateBlock(1, &block); };
    EXPECT_TRUE(host.Record().handleProcs->create(1));
    EXPECT_EQ(allocate(), kNoError);
    EXPECT_EQ(allocate(), -36);
    EXPECT_EQ(allocate(), kNoError);
    EXPECT_TRUE(host.Close().faultStruck);
}

TEST(StandInHost, TakesATileAtTheNextAdvanceAndStillReadsTheOriginal)
{
    const Picture original = Waves(4, 4);
    // The tile below is set out in the selection's own coordinates. Its row 1 and column 0, moved
    // by the selection's top of 1 and left of 2, are row 2 and column 2 of the picture, where the
    // 7 is expected at the end.
    Host host(original, {.floatingSelection = Rect32{1, 2, 4, 4}});
    FilterRecord& record = host.Record();
    record.outRect = {.top = 1, .left = 0, .bottom = 2, .right = 1};
    // First and last plane are the same, so the tile holds green alone, and its one pixel is a
    // single byte.
    record.outFirstPlane = record.outLastPlane = 1;
    ASSERT_EQ(record.advanceState(), kNoError);
    *static_cast<uint8_t*>(record.outData) = 7;
    // The first advance only hands out the memory to write to. The empty rectangle asks for no
    // further tile, and this second advance takes up what was written to the last.
    record.outRect = {};
    ASSERT_EQ(record.advanceState(), kNoError);

    uint8_t green = 0;
    const Rect32 pixel = {2, 2, 3, 3};
    const PixelMemory memory = {&green, 8, 8, 0, 8};
    // The channel after the first is green. Read after the 7 was taken, it must still give the
    // sample of the picture as it was opened.
    Acquire<ChannelPortsSuite>(host)->readPixels(record.document->targetColorChannels->next->port, 0, &pixel, &memory);
    EXPECT_EQ(green, original.Sample(2, 2, 1));
    Picture expected = original;
    expected.SetSample(2, 2, 1, 7);
    EXPECT_EQ(host.Close().picture, expected);
}

// A filter that only warns, and keeps the answer.
int gAnswer = 0;
// The signature of a filter's entry has no room for the box's answer, so that goes out through the
// global.
void Warns(Selector, void*, intptr_t*, Error* result)
{
    gAnswer = ::MessageBoxW(nullptr, L"D\u00E9j\u00E0 vu", L"Error", MB_OK | MB_ICONERROR);
    *result = kNoError;
}

TEST(StandInHost, AnswersTheFiltersAlertsWithoutAWindowAndPassesTheirTextsOn)
{
    std::vector<std::string> alerts;
    {
        Host host({}, {.onAlert = [&](const std::string& text) { alerts.push_back(text); }});
        const WindowsMade made;
        for (const Selector selector : {Selector::kStart, Selector::kContinue}) {
            // Cleared each time, so that the answer to the first alert cannot pass for one to the
            // second.
            gAnswer = 0;
            EXPECT_EQ(host.Send(Warns, selector), kNoError);
            EXPECT_EQ(gAnswer, IDCANCEL);
        }
        EXPECT_THAT(made.Classes(), IsEmpty());
    }
    EXPECT_THAT(alerts, ElementsAre("Déjà vu", "Déjà vu"));

    // The filter stays loaded, for a run with the dialog, whose alerts are the system's.
    Error result = kFailed;
    // The system's box holds up the first function until it is answered, so the second has to wait
    // for the box and press its OK. IDOK, where the host had answered IDCANCEL, shows that the
    // host no longer stands in between.
    Driver().Play([&] { Warns(Selector::kStart, nullptr, nullptr, &result); },
                  [](Driver& user) { ::PostMessageW(user.WaitForWindowOfClass("#32770"), WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(gAnswer, IDOK);
}

TEST(StandInHost, TranslatesThroughBothKindsOfTextSuite)
{
    Host host({}, {.texts = {{"$$$/A/B", "Öl"}}});
    const auto* dictionary = Acquire<GlossaDictionarySuite>(host);
    GlossaString string;
    wchar_t text[8];
    // A key without a translation is an error here, though the text has a default after its equals
    // sign. lookUpText below falls back on that default.
    EXPECT_NE(dictionary->lookUp(nullptr, "$$$/A/C=Oil", &string), kNoError);
    ASSERT_EQ(dictionary->lookUp(nullptr, "$$$/A/B=Oil", &string), kNoError);
    EXPECT_EQ(Acquire<GlossaSuite>(host)->getLength(string), 3u);
    EXPECT_EQ(Acquire<GlossaSuite>(host)->copy(string, text, 3, 0), kNoError);
    EXPECT_STREQ(text, L"\u00D6l");

    const auto lookUpText = Acquire<RapidpaneSuite>(host)->lookUpText;
    EXPECT_EQ(lookUpText(reinterpret_cast<const uint8_t*>("\13$$$/A/B=Oil"), 8, text, 0), 3);
    // The first byte is the length, octal 13 or 11, which ends the text before the "y" and leaves
    // "Oil". The count returned includes the terminating zero: 4 here, and 3 for the two letters
    // of "Öl".
    EXPECT_EQ(lookUpText(reinterpret_cast<const uint8_t*>("\13$$$/A/C=Oily"), 8, text, 0), 4);
    EXPECT_STREQ(text, L"Oil");
}

TEST(StandInHost, DrawsPixelsOverACheckerboardThatKeepsItsPhase)
{
    const Orvalo::UniqueHandle<HBITMAP, ::DeleteObject> bitmap(::CreateBitmap(4, 2, 1, 32, nullptr));
    // Declared after the bitmap so as to be deleted before it: GDI does not delete a bitmap that
    // is still selected into a context.
    const Orvalo::UniqueHandle<HDC, ::DeleteDC> context(::CreateCompatibleDC(nullptr));
    ::SelectObject(context.get(), bitmap.get());

    // Rows of red, green, blue and the mask, three pixels each, where 32768 is full. The first
    // pixel is opaque, with green at 16384 / 32768 of 255, rounded to 128. The other two are
    // transparent and show the checkerboard.
    const uint16_t planes[4][3] = {{32768, 0, 0}, {16384, 0, 0}, {0, 0, 0}, {32768, 0, 0}};
    const PixelMask mask = {.data = planes[3], .rowBytes = 6, .columnBytes = 2};
    const PixelMap map = {1, {0, 6, 1, 9}, int32_t(ImageMode::kRgb16), 6, 2, 6, planes, nullptr, &mask, 0, 6};
    // The temporary host lives until the end of this whole expression, and so through the call.
    ASSERT_EQ(Host().Record().displayPixels(&map, &map.bounds, 1, 1, context.get()), kNoError);
    EXPECT_EQ(::GetPixel(context.get(), 1, 1), RGB(255, 128, 0));
    EXPECT_EQ(::GetPixel(context.get(), 2, 1), RGB(255, 255, 255));
    // The map starts at column 6, so its last two pixels are columns 7 and 8. The change from
    // white to grey falls between those, wherever the map is drawn.
    EXPECT_EQ(::GetPixel(context.get(), 3, 1), RGB(204, 204, 204));
}

TEST(StandInHost, LetsTheUserPickAColourOrCancel)
{
    Host host;
    const auto pickGrey = [&](int button) {
        // The picker opens on 90, and OK is pressed with nothing changed, so the same 90 must come
        // back. Cancelling has to show as an error, which becomes nullopt.
        TavenirColorPickerRecord picker = {
            .sourceSpace = ColorSpace::kGray, .resultSpace = ColorSpace::kGray, .components = {90}};
        Error result = kFailed;
        Driver().Play(
            [&] { result = host.Record().colorServices(&picker); },
            [&](Driver& user) { ::PostMessageW(user.WaitForWindowOfClass("#32770"), WM_COMMAND, button, 0); });
        return result == kNoError ? std::optional(picker.components[0]) : std::nullopt;
    };
    EXPECT_EQ(pickGrey(IDOK), 90);
    EXPECT_EQ(pickGrey(IDCANCEL), std::nullopt);
}

// The names of the files found, without their extensions.
std::vector<std::string> FoundFiles(const ProfileSearchRecord& record)
{
    std::vector<std::string> files;
    for (const ProfileSearchEntry* entry : std::span(record.results, record.count))
        files.push_back(std::filesystem::path(entry->path).stem().string());
    return files;
}

class StandInProfiles : public testing::Test {
protected:
    StandInProfiles()
    {
        const std::pair<const char*, Camera> files[] = {
            {"full.qvp", {"Corvane", "T1", "zoom", 1, R"(c:LensPrettyName="Nice zoom")"}},
            {"raw.QVP", {"Corvane", "T1", "zoom", 1, R"(c:DeveloProfile="True")"}},
            {"below/crop.qvp", {"Corvane", "T2", "prime", 1.6, R"(c:CameraPrettyName="Little")"}},
            {"other.qvp", {"Orvalo", "X", "zoom", 2}},
            {"ignored.txt", {}},
        };
        for (const auto& [name, camera] : files)
            mFolder.Write(name, ProfileText({{}}, camera));
        // XML that breaks off. No search below may list it or fail because of it.
        mFolder.Write("damaged.qvp", "<rdf:RDF");
    }

    TemporaryFolder mFolder;
    // Members are made before the constructor's body writes the files, so the host has to read its
    // folders later than its own construction. The second folder lies within the first, yet its
    // profile is expected once.
    Host mHost{{}, {.profileFolders = {mFolder.PathOf("").ToStdWString(), mFolder.PathOf("below").ToStdWString()}}};
    const LensProfileSuite& mSuite = *Acquire<LensProfileSuite>(mHost);
};

TEST_F(StandInProfiles, AreFilteredByNamesSensorSizeAndRawPreference)
{
    // With raw preferred, "raw" takes the place of "full", but "crop", which has no raw
    // counterpart, stays. Given a sensor size, a profile from a larger sensor will do, and one
    // from a slightly smaller: 1.6 is refused for 1.5 but taken for 1.56. A profile of the image's
    // own model is taken regardless, as for T2 at 1.5.
    struct {
        std::string make, model, lens;
        double cropFactor; // 0 to match any sensor
        std::string imageModel;
        bool preferRaw;
        std::vector<std::string> files;
    } cases[] = {
        {"", "", "", 0, "", false, {"crop", "full", "other"}},
        {"Corvane", "", "", 0, "", true, {"crop", "raw"}},
        {"Corvane", "Little", "", 0, "", false, {"crop"}},
        {"Corvane", "T1", "Nice zoom", 0, "", true, {"full"}},
        {"", "", "zoom", 0, "", false, {"full", "other"}},
        {"Corvane", "", "", 1.5, "T1", false, {"full"}},
        {"Corvane", "", "", 1.56, "T1", false, {"crop", "full"}},
        {"Corvane", "", "", 1.5, "T2", false, {"crop", "full"}},
        {"Nobody", "", "", 0, "", false, {}},
    };
    // Not const, as the record takes pointers to the strings' writable characters. The strings
    // have to outlive the search.
    for (auto& c : cases) {
        ProfileSearchRecord record = {c.make.data(),    c.model.data(),
                                      c.lens.data(),    {},
                                      c.cropFactor,     c.imageModel.data(),
                                      c.cropFactor > 0, c.preferRaw ? RawPreference::kRaw : RawPreference::kRendered};
        ASSERT_EQ(mSuite.search(&record), kNoError);
        EXPECT_EQ(FoundFiles(record), c.files) << "case " << &c - cases;
    }
}

TEST_F(StandInProfiles, ANamedFileIsListedWithoutTheRestOfItsFolderAndOnlyOnce)
{
    const std::filesystem::path named = mFolder.PathOf("full.qvp").ToStdWString();
    const struct {
        std::vector<std::filesystem::path> folders;
        std::vector<std::string> files;
    } cases[] = {
        {{}, {"full"}},
        {{mFolder.PathOf("").ToStdWString()}, {"crop", "full", "other"}},
    };
    for (const auto& c : cases) {
        Host host{{}, {.profileFolders = c.folders, .profileFiles = {named}}};
        // All zeros, the record asks for no make, model, lens or sensor size.
        ProfileSearchRecord record = {};
        ASSERT_EQ(Acquire<LensProfileSuite>(host)->search(&record), kNoError);
        EXPECT_EQ(FoundFiles(record), c.files) << c.folders.size() << " folders";
    }
}

TEST_F(StandInProfiles, ShowANewMakeAfterARefresh)
{
    const auto makesFor = [&](double cropFactor) {
        CameraMakeListRecord record = {cropFactor};
        mSuite.listCameraMakes(&record);
        return std::vector<std::string>(record.makes, record.makes + record.count);
    };
    // Orvalo's only profile is for a factor of 2, too small a sensor for 1.6. This first listing
    // also has the host read its folders before the new file is there, so that the refresh is put
    // to the test.
    EXPECT_THAT(makesFor(1.6), ElementsAre("Corvane"));
    mFolder.Write("new.qvp", ProfileText({{}}, {"Aplanis"}));
    mSuite.refresh();
    EXPECT_THAT(makesFor(0), ElementsAre("Aplanis", "Corvane", "Orvalo"));
}

} // namespace
