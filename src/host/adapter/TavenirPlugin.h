// A framework process that lives inside Tavenir, whatever kind of plug-in it is. It wraps the host's procedure tables
// and suites, and answers the framework's questions about texts and windows in the host's way.
//
// The host may lack any table, suite or entry. Questions are then answered with 0, null or nothing, and actions are
// skipped. An error that the host does report is raised as CTavenirError.
#pragma once

#include "host/adapter/HostSuite.h"
#include "pixels/VirtualPixmap.h"
#include "runtime/process/Process.h"
#include "tavenir/FilterRecord.h"

namespace Orvalo {

class CBasicPixmap;
class CSystemPort;

enum class PluginOption : uint32_t { kHidePalettes = 1 << 0, kStateFlag1 = 1 << 1 };
using PluginOptions = Flags<PluginOption>;

// How the memory that the host offers is shared out, in bytes.
struct MemorySplit {
    uint32_t buffers;
    uint32_t other;
};

class CTavenirPlugin : public CProcess {
public:
    explicit CTavenirPlugin(PluginOptions options = {});
    ~CTavenirPlugin() override;

    static CTavenirPlugin* GetCurrent() { return sCurrentPlugin; }

    // Free for a derived class to use.
    bool IsStateFlag1() const { return mOptions.Has(PluginOption::kStateFlag1); }
    void SetStateFlag1(bool on) { mOptions.Set(PluginOption::kStateFlag1, on); }

    // The parameter block

    virtual Tavenir::FilterRecord* GetFilterRecord() const { return nullptr; }

    const Tavenir::BufferProcs* GetBufferProcs() const { return Record().bufferProcs; }
    const Tavenir::ResourceProcs* GetResourceProcs() const { return Record().resourceProcs; }
    const Tavenir::HandleProcs* GetHandleProcs() const { return Record().handleProcs; }
    const Tavenir::ImageServicesProcs* GetImageServicesProcs() const { return Record().imageServicesProcs; }
    const Tavenir::PropertyProcs* GetPropertyProcs() const { return Record().propertyProcs; }
    const Tavenir::ChannelPortProcs* GetChannelPortProcs() const { return Record().channelPortProcs; }
    Tavenir::AbortProc GetAbortProc() const { return Record().abortProc; }
    Tavenir::ProgressProc GetProgressProc() const { return Record().progressProc; }
    Tavenir::HostProc GetHostProc() const { return Record().hostProc; }
    Tavenir::ProcessEventProc GetProcessEventProc() const { return Record().processEvent; }
    Tavenir::DisplayPixelsProc GetDisplayPixelsProc() const { return Record().displayPixels; }
    Tavenir::AdvanceStateProc GetAdvanceStateProc() const { return Record().advanceState; }
    Tavenir::ColorServicesProc GetColorServicesProc() const { return Record().colorServices; }
    Tavenir::DescriptorParameters* GetDescriptorParameters() const { return Record().descriptorParameters; }
    const Tavenir::DocumentDescription* GetDocumentInfo() const { return Record().document; }
    const Tavenir::MonitorDescription* GetMonitorDescription() const;
    uint32_t GetRecordHostSignature() const { return Record().hostSignature; }
    uint32_t GetBufferSpace() const { return static_cast<uint32_t>(Record().bufferSpace); }
    uint32_t GetOtherSpace() const { return static_cast<uint32_t>(Record().maxSpace) - GetBufferSpace(); }

    // These three come with the about selector too.
    const Tavenir::PlatformData* GetPlatformData() const { return GetCommonFields().platformData; }
    const Tavenir::BasicSuite* GetBasicSuite() const { return GetCommonFields().basicSuite; }
    Tavenir::PluginRef GetPluginRef() const { return GetCommonFields().pluginRef; }

    bool HasAdvanceState() const { return GetAdvanceStateProc() != nullptr; }
    bool HasDisplayPixels() const { return GetDisplayPixelsProc() != nullptr; }
    bool HasColorServices() const { return GetColorServicesProc() != nullptr; }
    bool HasBufferProcs() const;
    bool HasHandleProcs() const;
    bool HasResourceProcs() const;
    bool HasPropertyProcs() const;
    // Reading also takes a descriptor to read.
    bool HasDescriptorReadProcs() const;
    bool HasDescriptorWriteProcs() const;
    bool CanReadChannels() const { return GetDocumentInfo() && (GetChannelPortProcs() || GetChannelPortsSuite()); }

    bool Has32BitCoordinates() const { return Record().coordinates32 != nullptr; }
    bool Uses32BitCoordinates() const { return Has32BitCoordinates() && Record().coordinates32->inUse != 0; }
    void SetUses32BitCoordinates(bool on);

    // Handles, buffers and resources. The two that allocate raise rather than answer null.

    Tavenir::Handle NewHandle(int32_t size) const;
    void DisposeHandle(Tavenir::Handle handle) const;
    void DisposeRegularHandle(Tavenir::Handle handle) const;
    int32_t GetHandleSize(Tavenir::Handle handle) const;
    void SetHandleSize(Tavenir::Handle handle, int32_t size) const;
    char* LockHandle(Tavenir::Handle handle, bool moveHigh = false) const;
    void UnlockHandle(Tavenir::Handle handle) const;
    void RecoverSpace(int32_t size) const;

    Tavenir::BufferId AllocateBuffer(int32_t size) const;
    char* LockBuffer(Tavenir::BufferId buffer, bool moveHigh = false) const;
    void UnlockBuffer(Tavenir::BufferId buffer) const;
    void FreeBuffer(Tavenir::BufferId buffer) const;
    int32_t GetBufferSpaceFromHost() const;

    int16_t CountResources(uint32_t type) const;
    Tavenir::Handle GetResource(uint32_t type, int16_t index) const;
    void DeleteResource(uint32_t type, int16_t index) const;
    void AddResource(uint32_t type, Tavenir::Handle data) const;

    // Properties. A complex one's handle is the caller's to dispose of.

    std::optional<intptr_t> GetSimpleProperty(uint32_t signature, uint32_t key, int32_t index = 0) const;
    void SetSimpleProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t value) const;
    Tavenir::Handle GetComplexProperty(uint32_t signature, uint32_t key, int32_t index = 0) const;
    void SetComplexProperty(uint32_t signature, uint32_t key, int32_t index, Tavenir::Handle value) const;

    int32_t GetHostTileSize() const;
    bool IsPlayInProgress() const;
    // The first stands for a dialog, and is assumed when the host does not say; the second stands for none.
    virtual bool PlayModeIsOne() const;
    bool PlayModeIsTwo() const;
    void BeginHostWatch() const;
    void EndHostWatch() const;

    // Who the host is

    uint32_t GetHostSignature() const;
    // 0xC01 is version 12.0.1.
    uint32_t GetHostVersion() const;
    bool IsTavenirHost() const { return GetHostSignature() == Tavenir::Signature::kTavenir; }
    bool IsSylvaroHost() const { return GetHostSignature() == Tavenir::Signature::kSylvaro; }
    bool IsMinoraHost() const;
    bool IsHostDRW5() const { return GetHostSignature() == Tavenir::Code("DRW5"); }
    bool IsHostMTNC() const { return GetHostSignature() == Tavenir::Code("MTNC"); }
    bool HasFeature(const char* key) const;
    bool IsExtendedEdition() const { return HasFeature(Tavenir::Feature::kExtendedEdition); }
    bool IsStandardEdition() const { return HasFeature(Tavenir::Feature::kStandardEdition); }

    // Suites, acquired on first demand and kept

    const Tavenir::ChannelPortsSuite* GetChannelPortsSuite() const { return mChannelPorts.Acquire(GetBasicSuite()); }
    const Tavenir::RapidpaneSuite* GetRapidpaneSuite() const { return mRapidpane.Acquire(GetBasicSuite()); }
    const Tavenir::PaletteSuite* GetPaletteSuite() const { return mPalette.Acquire(GetBasicSuite()); }
    const Tavenir::GlossaSuite* GetGlossaSuite() const { return mGlossa.Acquire(GetBasicSuite()); }
    const Tavenir::GlossaDictionarySuite* GetGlossaDictionarySuite() const
    {
        return mGlossaDictionary.Acquire(GetBasicSuite());
    }
    const Tavenir::UIHooksSuite* GetUIHooksSuite() const { return mUIHooks.Acquire(GetBasicSuite()); }
    const Tavenir::FeatureSuite* GetFeatureSuite() const { return mFeature.Acquire(GetBasicSuite()); }
    const Tavenir::HelpSuite* GetHelpSuite() const { return mHelp.Acquire(GetBasicSuite()); }

    // Texts and windows

    CString GetProcessName() const override;
    bool LookupExternalString(CString& text) override;
    FontMode GetFontMode() const override { return FontMode::kPerLanguage; }
    CString GetWindowClassName(WindowClassKind kind) const override;
    uint32_t GetWindowKindCode(WindowCategory category) const override;
    HWND GetWindowHandle() const override;
    HWND GetHostMainWindow() const;
    // The second shows exactly the windows that the first hid.
    void HideHostPalettes();
    void ShowHostPalettes();

    // Drawing, as the host would show the pixels in a document's window. The source's top left goes to `at`.

    void DisplayPixels(const Tavenir::PixelMap& map, const CRect& source, CSystemPort& port, CPoint at) const;
    // With `useMask`, the plane after the mode's colours is the opacity.
    void DisplayPixmap(CSystemPort& port, const CRect& source, const CBasicPixmap& pixmap, CPoint at, bool useMask,
                       Tavenir::ImageMode mode) const;
    // The host's picture of a transparent square, in the samples of an offscreen image. The first request's size holds.
    const CPixmap& GetColorTransparencyPattern(int32_t size);
    const CPixmap& GetGrayTransparencyPattern(int32_t size);

protected:
    // The filter record, or else a blank one.
    const Tavenir::FilterRecord& Record() const;

    // Shows the about box, and leaves the process as it found it.
    void About(const Tavenir::AboutRecord* record);
    virtual void ShowAbout() {}

    // Nothing when the offer is too small to work with.
    virtual std::optional<MemorySplit> SplitMemory(uint32_t total) const;
    virtual void SetVirtualHeapLimit();

    // What tells this kind of plug-in's native windows from those of other kinds.
    virtual const char* GetWindowClassPrefix() const { return "TVPlugin"; }
    virtual char GetWindowCodeInitial() const { return 'P'; }

    void OnOpen() override;
    void OnClose() override;
    std::shared_ptr<CPixmapPool> CreateTileCache() override;

private:
    Tavenir::AboutRecord GetCommonFields() const;
    uint32_t QueryHostSignature() const;
    uint32_t QueryHostVersion() const;
    std::unique_ptr<CVirtualPixmap> DrawTransparencyPattern(int32_t size, int32_t bitsPerSample) const;

    static inline CTavenirPlugin* sCurrentPlugin = nullptr;

    PluginOptions mOptions;
    const Tavenir::AboutRecord* mAboutRecord = nullptr;
    bool mIsInAbout = false;
    mutable std::optional<uint32_t> mHostSignature;
    mutable std::optional<uint32_t> mHostVersion;

    // Released from the last to the first.
    mutable CHostSuite<Tavenir::HelpSuite> mHelp;
    mutable CHostSuite<Tavenir::FeatureSuite> mFeature;
    mutable CHostSuite<Tavenir::UIHooksSuite> mUIHooks;
    mutable CHostSuite<Tavenir::GlossaDictionarySuite> mGlossaDictionary;
    mutable CHostSuite<Tavenir::GlossaSuite> mGlossa;
    mutable CHostSuite<Tavenir::PaletteSuite> mPalette;
    mutable CHostSuite<Tavenir::RapidpaneSuite> mRapidpane;
    mutable CHostSuite<Tavenir::ChannelPortsSuite> mChannelPorts;
    bool mHasTriedTextSuites = false;

    std::unique_ptr<CVirtualPixmap> mColorTransparencyPattern;
    std::unique_ptr<CVirtualPixmap> mGrayTransparencyPattern;
    std::vector<HWND> mHiddenHostWindows;
};

// Half of the machine's memory, within limits.
uint64_t GetVirtualHeapBudget(uint64_t physicalMemory);

} // namespace Orvalo
