// A plug-in that filters the host's picture. It handles the six selectors, of which a derived class fills in Start at
// least, and moves pixels between the document and pixmaps.
//
// Pixmaps are in the filter's coordinates, whose origin is the top left of the document or of a floating selection.
#pragma once

#include "host/adapter/Channels.h"
#include "host/adapter/ImageModes.h"
#include "host/adapter/TavenirPlugin.h"
#include "pixels/kernels/SampleKernels.h"

namespace Orvalo {

// What a read leaves in the colour planes where no channel reaches. The opacity there is 0, except with kPlain.
enum class OutsideFill {
    kPlain,    // every plane gets its fill value, the opacity too
    kConstant, // the fill values
    kReplicate // the nearest pixel that was read
};

class CTavenirFilter : public CTavenirPlugin {
public:
    explicit CTavenirFilter(PluginOptions options = {}, bool dialogRequested = false);
    ~CTavenirFilter() override;

    static CTavenirFilter* GetCurrent() { return sCurrentFilter; }

    // The selectors. None lets a failure out: the host's own errors go back as the result, and any other is reported to
    // the user and answered with kFailed.

    Tavenir::Error DoAbout(const Tavenir::AboutRecord* record, intptr_t* data);
    Tavenir::Error DoParameters(Tavenir::FilterRecord* record, intptr_t* data);
    Tavenir::Error DoPrepare(Tavenir::FilterRecord* record, intptr_t* data);
    Tavenir::Error DoStart(Tavenir::FilterRecord* record, intptr_t* data);
    Tavenir::Error DoContinue(Tavenir::FilterRecord* record, intptr_t* data);
    Tavenir::Error DoFinish(Tavenir::FilterRecord* record, intptr_t* data);

    // What came with the latest selector; nothing before the first.
    Tavenir::FilterRecord* GetFilterRecord() const override { return mCall.record; }
    std::optional<Tavenir::Selector> GetSelector() const { return mCall.selector; }
    intptr_t* GetPluginData() const { return mCall.data; }
    // The host sends the parameters selector only when it wants the user asked.
    bool IsDialogRequested() const { return mIsDialogRequested; }
    bool PlayModeIsOne() const override { return CTavenirPlugin::PlayModeIsOne() && IsDialogRequested(); }

    // The picture

    Tavenir::ImageMode GetImageMode() const { return Record().imageMode; }
    int32_t GetColorPlaneCount() const { return GetPlaneCountForMode(GetImageMode()); }
    int32_t GetBitsPerSample() const { return GetBitsForMode(GetImageMode()); }
    ColorModel GetColorModel() const { return GetColorModelForMode(GetImageMode()); }
    // The whole document, also around a floating selection.
    CRect GetImageBounds() const;
    // From the filter's coordinates to the document's.
    CPoint GetFloatingOffset() const;
    // In pixels an inch.
    double GetHorizontalResolution() const;
    double GetVerticalResolution() const;
    bool HasInputTransparency() const;
    bool HasEditableTransparency() const;
    bool HasSelection() const;
    // Whether the host itself confines the result to the selection.
    void SetAutoMask(bool on);

    // Reading. What the host lacks is filled in; a read that it refuses raises a silent CAbort.

    // Fills the pixmap with the colours and, if it has a plane to spare, the opacity. Wherever `set` has no pixels,
    // those of `fallback` show, and only without a fallback does `outside` apply.
    void ReadImagePlanes(CPixmap& pixmap, ChannelSet set = ChannelSet::kTargetLayer,
                         ChannelSet fallback = ChannelSet::kNone, OutsideFill outside = OutsideFill::kPlain,
                         PlaneValues fillValues = {}) const;
    // Into a pixmap of one plane.
    void ReadMaskPlane(CPixmap& pixmap, ChannelSet set, ChannelKind kind, uint16_t fillValue) const;

    // Writing the first planes, or all for a count of 0. A host that is told to stop raises a silent CAbort, and its
    // other errors raise CTavenirError.

    void WritePixmap(const CPixmap& pixmap, int32_t planeCount = 0)
    {
        WriteRect(pixmap, pixmap.GetBounds(), planeCount);
    }
    void WriteRect(const CPixmap& pixmap, const CRect& rect, int32_t planeCount = 0);

    void DisplayPixmapInImageMode(CSystemPort& port, const CRect& source, const CBasicPixmap& pixmap, CPoint at,
                                  bool useMask) const
    {
        DisplayPixmap(port, source, pixmap, at, useMask, GetImageMode());
    }

protected:
    // False ends the run quietly, as a failure.
    virtual bool Parameters() { return true; }
    virtual bool Prepare() { return true; }
    virtual bool Start() { return false; }
    virtual bool Continue() { return true; }
    virtual void Finish() {}

    const char* GetWindowClassPrefix() const override { return "TVFilter"; }
    char GetWindowCodeInitial() const override { return 'F'; }

private:
    struct Call {
        std::optional<Tavenir::Selector> selector;
        Tavenir::FilterRecord* record = nullptr;
        intptr_t* data = nullptr;
    };

    // From the record, or from its 32-bit block while that is in use.
    struct Geometry {
        CPoint imageSize;
        CRect filterRect;
        CPoint floatingOffset;
        CPoint wholeSize;
    };

    void SetupMemory();
    Geometry GetGeometry() const;

    CRect GetReadableArea(const CPixmap& pixmap, const Tavenir::ChannelDescription* channel) const;
    void ReadColorPlanes(CPixmap& pixmap, const CRect& area, ChannelSet set,
                         const Tavenir::ChannelDescription* channel) const;
    void ReadChannel(CPixmap& pixmap, const CRect& area, int32_t plane,
                     const Tavenir::ChannelDescription& channel) const;
    bool ReadFromPort(Tavenir::ReadPort port, const Tavenir::Rect32& area, const Tavenir::PixelMemory& memory) const;

    void ClearRequestRects();
    void SetOutRect(const CRect& rect);
    void AdvanceState();

    static inline CTavenirFilter* sCurrentFilter = nullptr;

    Call mCall;
    bool mIsDialogRequested;
};

} // namespace Orvalo
