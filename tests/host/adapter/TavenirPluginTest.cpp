#include "host/HostedFilter.h"
#include "host/adapter/HostHandle.h"
#include "pixels/MemoryPixmap.h"
#include "runtime/ScopeGuard.h"
#include "runtime/UniqueHandle.h"
#include "support/Canvas.h"
#include "support/ErrorMatchers.h"
#include "support/PixmapSamples.h"
#include "views/popups/Tip.h"

namespace {

using namespace Orvalo;
using namespace Tavenir;
using namespace Testing;
using testing::Each;

TEST(HostProcedures, WithoutARecordEverythingIsNeutral)
{
    const CTavenirPlugin plugin;
    EXPECT_EQ(plugin.GetRecordHostSignature(), 0x3F3F3F3Fu);
    EXPECT_EQ(plugin.GetMonitorDescription(), nullptr);
    EXPECT_FALSE(plugin.HasHandleProcs() || plugin.HasDescriptorReadProcs() || plugin.CanReadChannels());
    EXPECT_EQ(plugin.GetHostTileSize(), 16384);
    EXPECT_EQ(plugin.GetHostMainWindow(), nullptr);
    EXPECT_EQ(NewHandleFromString(plugin, "text"), nullptr);
    EXPECT_THAT([&] { plugin.NewHandle(1); }, RaisesHostError(-108));
    EXPECT_THAT([&] { plugin.AllocateBuffer(1); }, RaisesHostError(-108));
}

TEST(HostProcedures, AnEntryBeyondTheTablesCountIsNeverCalled)
{
    static std::string calls;
    Hosted filter;
    HandleProcs table = *filter->GetHandleProcs();
    table.dispose = [](Handle) { calls += "plain;"; };
    table.disposeRegular = [](Handle) { calls += "regular;"; };
    const auto* original = filter->GetHandleProcs();
    filter.Record().handleProcs = &table;

    for (const int16_t count : {8, 7, 1}) {
        table.count = count;
        filter->DisposeRegularHandle(reinterpret_cast<Handle>(&table));
        filter->DisposeRegularHandle(nullptr);
        EXPECT_EQ(filter->HasPropertyProcs(), count >= 7);
    }
    EXPECT_EQ(calls, "regular;plain;");
    filter.Record().handleProcs = original;
}

TEST(HostProcedures, LendMemoryKeepResourcesAndRaiseTheHostsErrors)
{
    Hosted filter({.fault = {{StandIn::Call::kAllocateBuffer, 2, -34}}});
    const BufferId buffer = filter->AllocateBuffer(16);
    EXPECT_NE(filter->LockBuffer(buffer), nullptr);
    filter->UnlockBuffer(buffer);
    filter->FreeBuffer(buffer);
    EXPECT_THAT([&] { filter->AllocateBuffer(16); }, RaisesHostError(-34));

    const HostHandle text = NewHandleFromString(*filter, "lens");
    EXPECT_EQ(filter->GetHandleSize(text.get()), 5);
    filter->AddResource(Code("note"), text.get());
    ASSERT_EQ(filter->CountResources(Code("note")), 1);
    EXPECT_EQ(StringFromHandle(*filter, filter->GetResource(Code("note"), 1)), "lens");
    filter->DeleteResource(Code("note"), 1);
    EXPECT_EQ(filter->CountResources(Code("note")), 0);
}

TEST(HostIdentity, ComesFromTheRecordAndTheHostsProperties)
{
    static std::map<uint32_t, intptr_t> properties;
    static constexpr PropertyProcs kProcs{1, 1, [](uint32_t, uint32_t key, int32_t, intptr_t* value, Handle*) -> Error {
                                              return properties.contains(key) ? *value = properties[key], 0 : 1;
                                          }};
    const struct {
        const char* recorded;
        std::map<uint32_t, intptr_t> properties;
        bool hasLargeDocuments;
        const char* signature;
        uint32_t version;
    } cases[] = {
        {"TVNM", {{Code("vers"), 0x000C0201}}, true, "TVNM", 0xC21},
        {"TVNM", {}, true, "TVNM", 0x800},
        {"TVNM", {}, false, "TVNM", 0x700},
        {"MNR8", {}, true, "MNR8", 0x300},
        {"TVAd", {{Code("TVAh"), Code("SyVo")}, {Code("TVAv"), 77}}, true, "SyVo", 77},
        {"TVAd", {}, true, "TVAd", 0x100},
        {"Trsl", {{Code("vers"), 0x000C0201}}, true, "Trsl", 0x000C0201},
        {"DRW5", {{Code("vers"), 0x000C0201}}, true, "DRW5", 0x100},
    };
    for (const auto& c : cases) {
        properties = c.properties;
        Hosted filter({.adjustRecord = [&](FilterRecord& record) {
            record.hostSignature = Code(c.recorded);
            record.propertyProcs = &kProcs;
            if (!c.hasLargeDocuments)
                record.coordinates32 = nullptr;
        }});
        EXPECT_EQ(filter->GetHostSignature(), Code(c.signature)) << c.recorded;
        EXPECT_EQ(filter->GetHostVersion(), c.version) << c.recorded;
    }
}

TEST(HostIdentity, MinoraIsToldFromTavenirByItsHelpSuite)
{
    static constexpr HelpSuite kHelp{.isMinora = []() -> uint8_t { return true; }};
    static constexpr BasicSuite kBasic{
        .acquireSuite = [](const char*, int32_t, const void** suite) { return *suite = &kHelp, Status{0}; },
        .releaseSuite = [](const char*, int32_t) { return Status{0}; }};
    EXPECT_TRUE(Hosted({.adjustRecord = [](FilterRecord& record) { record.basicSuite = &kBasic; }})->IsMinoraHost());

    Hosted tavenir;
    EXPECT_TRUE(tavenir->IsTavenirHost() && tavenir->IsStandardEdition());
    EXPECT_FALSE(tavenir->IsMinoraHost() || tavenir->IsExtendedEdition());
}

TEST(HostTexts, ComeThroughTheNewerSuitesOrElseTheOlder)
{
    const struct {
        std::set<std::string> withheld;
        CString greeting, blank;
    } cases[] = {
        {{}, L"Gr\u00FC\u00DF dich", ""},
        {{GlossaSuite::kName}, L"Gr\u00FC\u00DF dich", ""},
        {{GlossaDictionarySuite::kName, RapidpaneSuite::kName}, "Hello", "Default"},
    };
    for (const auto& c : cases) {
        const Hosted filter(
            {.texts = {{"/Greeting", "Gr\xC3\xBC\xC3\x9F dich"}, {"/Blank", ""}}, .withheldSuites = c.withheld});
        EXPECT_EQ(Localized("$$$/Greeting=Hello"), c.greeting);
        EXPECT_EQ(Localized("$$$/Blank=Default"), c.blank);
        EXPECT_EQ(Localized("$$$/Untranslated=As it is"), "As it is");
    }
}

TEST(HostWindows, OursAreNamedAfterTheKindOfPlugIn)
{
    const auto expectNames = [](const CProcess& process, const char* modal, const char* plain, const char* control) {
        EXPECT_EQ(process.GetWindowClassName(WindowClassKind::kModal), modal);
        EXPECT_EQ(process.GetWindowClassName(WindowClassKind::kWindow), plain);
        EXPECT_EQ(process.GetWindowKindCode(WindowCategory::kControl), Code(control));
    };
    expectNames(CTavenirPlugin(), "TVPlugin_ModalClass", "TVPlugin_WindowClass", "PiCo");
    expectNames(CTavenirFilter(), "TVFilter_ModalClass", "TVFilter_WindowClass", "FiCo");
}

TEST(HostWindows, TheMainWindowComesFromTheHooksWhenTheRecordHasNone)
{
    Hosted filter;
    const HWND recorded = filter->GetWindowHandle();
    ASSERT_TRUE(::IsWindow(recorded));
    filter.Record().platformData = nullptr;
    EXPECT_EQ(filter->GetWindowHandle(), recorded);
}

TEST(HostWindows, OnlyThePalettesThatWereHiddenComeBack)
{
    const WNDCLASSW paletteClass{.lpfnWndProc = ::DefWindowProcW, .lpszClassName = L"TvFloatC"};
    ::RegisterClassW(&paletteClass);
    const auto makePalette = [](DWORD style) {
        return UniqueHandle<HWND, ::DestroyWindow>(
            ::CreateWindowExW(0, L"TvFloatC", L"", WS_POPUP | style, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    };
    const auto shown = makePalette(WS_VISIBLE);
    const auto putAway = makePalette(0);

    Hosted filter({.withheldSuites = {PaletteSuite::kName}}, {8, 8, {}}, PluginOption::kHidePalettes);
    filter->Open();
    EXPECT_FALSE(::IsWindowVisible(shown.get()));
    filter->Close();
    EXPECT_TRUE(::IsWindowVisible(shown.get()));
    EXPECT_FALSE(::IsWindowVisible(putAway.get()));
}

TEST(HostWindows, ShowToolTipsAsTheHostSaysExceptForTheAboutBox)
{
    const ScopeGuard restore([] { CTip::SetTipsEnabled(true); });
    for (const bool shows : {false, true}) {
        Hosted filter({.showsToolTips = shows});
        CTip::SetTipsEnabled(!shows);
        const Tavenir::AboutRecord about = {filter.Record().platformData, filter.Record().basicSuite};
        EXPECT_EQ(filter->DoAbout(&about, nullptr), Tavenir::kNoError);
        EXPECT_EQ(CTip::AreTipsEnabled(), !shows);
        filter->Open();
        EXPECT_EQ(CTip::AreTipsEnabled(), shows);
        filter->Close();
    }

    Hosted silent({.adjustRecord = [](Tavenir::FilterRecord& record) { record.propertyProcs = nullptr; }});
    CTip::SetTipsEnabled(false);
    silent->Open();
    EXPECT_TRUE(CTip::AreTipsEnabled()) << "a host that does not say";
    silent->Close();
}

TEST(HostDrawing, PutsTheSourceAtThePointAndLeavesThePortAlone)
{
    Hosted filter;
    CMemoryPixmap pixmap({100, 200, 103, 201}, 8, 4);
    WriteSamples(pixmap, {0, 255, 0, /* green */ 0, 0, 0, /* blue */ 0, 0, 255, /* opacity */ 255, 255, 0});
    Canvas canvas(5, 2, kGreen);

    filter->DisplayPixmapInImageMode(canvas, {101, 200, 103, 201}, pixmap, {2, 0}, false);
    filter->DisplayPixmapInImageMode(canvas, pixmap.GetBounds(), pixmap, {0, 1}, true);
    EXPECT_EQ(canvas.GetOrigin(), CPoint());
    EXPECT_EQ(canvas.Rows(), (Picture{"..RB.", "#R?.."}));
}

TEST(HostDrawing, AHostThatRefusesALaterPixelMapIsNotOfferedOneAgain)
{
    static std::vector<int32_t> versions;
    Hosted filter;
    filter.Record().displayPixels = [](const PixelMap* map, const Rect32*, int32_t, int32_t, void*) -> Error {
        versions.push_back(map->version);
        return map->version > 1;
    };
    Canvas canvas(1, 1);
    filter->DisplayPixels({.version = 2}, {}, canvas, {});
    filter->DisplayPixels({.version = 2}, {}, canvas, {});
    EXPECT_THAT(versions, testing::ElementsAre(2, 1, 1));
}

TEST(HostDrawing, TheTransparencyPatternIsTheHostsCheckerboardOrElseBlank)
{
    {
        Hosted filter;
        const CPixmap& pattern = filter->GetColorTransparencyPattern(128);
        EXPECT_EQ(pattern.GetSize(), (CPoint{128, 128}));
        EXPECT_THAT(ReadSamples(pattern, {7, 0, 9, 1}), testing::ElementsAre(0xFFFFFF, 0xCCCCCC));
        // The palette runs from white to black, and GDI is not exact in finding the nearest entry.
        const Samples gray = ReadSamples(filter->GetGrayTransparencyPattern(16), {7, 0, 9, 1});
        EXPECT_NEAR(gray[0], 255 - 0xFF, 4);
        EXPECT_NEAR(gray[1], 255 - 0xCC, 4);
    }
    Hosted filter({.adjustRecord = [](FilterRecord& record) { record.displayPixels = nullptr; }});
    EXPECT_THAT(ReadSamples(filter->GetColorTransparencyPattern(16)), Each(0u));
}

TEST(HostMemory, TheHeapGetsHalfOfTheMachineWithinLimits)
{
    constexpr uint64_t kMebibyte = 1 << 20;
    EXPECT_EQ(GetVirtualHeapBudget(16384 * kMebibyte), 512 * kMebibyte);
    EXPECT_EQ(GetVirtualHeapBudget(256 * kMebibyte), 128 * kMebibyte);
    EXPECT_EQ(GetVirtualHeapBudget(48 * kMebibyte), 32 * kMebibyte);
}

} // namespace
