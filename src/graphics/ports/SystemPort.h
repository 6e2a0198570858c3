// The whole drawing interface, over one GDI device context. A concrete port only says where that context comes from
// and how large it is.
//
// A port draws in local coordinates: local = device + origin. The origin and the clip live in the device context.
// Every tool that an operation is given becomes the port's current one, and the forms without a tool use that.
// A drawing call that GDI refuses draws nothing, silently.
#pragma once

#include "graphics/Region.h"
#include "graphics/TextLayout.h"
#include "graphics/ports/DCState.h"
#include "graphics/ports/Placement.h"
#include "graphics/tools/Fill.h"
#include "graphics/tools/Font.h"
#include "graphics/tools/Pen.h"

namespace Orvalo {

class CGraphic;
class CImageRef;
class CPixmap;

class CGraphicsPort {
public:
    CGraphicsPort() = default;
    CGraphicsPort(const CGraphicsPort&) = delete;
    CGraphicsPort& operator=(const CGraphicsPort&) = delete;
    virtual ~CGraphicsPort() = default;
};

struct OriginAndClip {
    CPoint origin;
    CRegion clip;
};

// An icon that someone else owns.
struct IconRef {
    HICON handle = nullptr;
    CPoint size;
};

// The fills of a frame. A piece without one is left as it is.
struct FrameSides {
    const CFill *left, *top, *right, *bottom;
};
struct FramePieces {
    const CFill *left, *topLeft, *top, *topRight, *right, *bottomRight, *bottom, *bottomLeft;
};

// The sides of a frame that are painted last, and so get the top-right and bottom-left corners.
enum class FrameCorners { kBottomRight, kTopLeft };

// Whether a mask lets a fill through where it is opaque, or where it is clear.
enum class MaskSense { kNormal, kInverted };

class CSystemPort : public CGraphicsPort {
public:
    // The device

    virtual HDC GetDC() const = 0;
    // The drawable rectangle, in device and in local coordinates.
    virtual CRect GetBounds() const = 0;
    virtual CRect GetLocalBounds() const = 0;
    // Where the device's point 0,0 lies on the screen.
    virtual CPoint GetScreenOffset() const { return {}; }

    int32_t GetDepth() const { return 32; }
    bool IsColor() const { return GetDepth() > 1; }
    bool IsIndexedColor() const { return GetDepth() <= 8; }

    // Gives the device context no pen and brush, the system font, and black on white in copy mode.
    HDC PrepareDC();
    // As PrepareDC, and resets the origin and the clip as well.
    HDC Reset();
    CDCState SaveDCState() const;
    void RestoreDCState(const CDCState& state) { state.Restore(GetDC()); }
    // Called after drawing, for a port that holds its pixels back.
    virtual void FlushDrawing() {}

    // Origin and clip. Moving the origin leaves the clip where it is on the device.

    CPoint GetOrigin() const;
    virtual void SetOrigin(CPoint origin);
    void OffsetOrigin(CPoint by) { SetOrigin(GetOrigin() + by); }
    void OffsetOriginBack(CPoint by) { SetOrigin(GetOrigin() - by); }
    void ResetOrigin() { SetOrigin({}); }

    CRegion GetClip() const;
    void SetClip(const CRegion& clip);
    // Narrows the clip to the part of it that lies in the area.
    void ClipTo(const CRegion& area) { SetClip(GetClip() & area); }
    void ResetClip() { SetClip(GetLocalBounds()); }

    OriginAndClip GetOriginAndClip() const { return {GetOrigin(), GetClip()}; }
    void SetOriginAndClip(CPoint origin, const CRegion& clip);
    void ResetOriginAndClip();

    [[nodiscard]] CRegion RegionDeviceToLocal(const CRegion& region) const { return region.Moved(GetOrigin()); }
    [[nodiscard]] CRegion RegionLocalToDevice(const CRegion& region) const { return region.Moved(-GetOrigin()); }

    // Tools

    const CFill& GetFill() const { return mFill; }
    const CPen& GetPen() const { return mPen; }
    const CFill& GetBackFill() const { return mBackFill; }
    const CFont& GetFont() const { return mFont; }
    void SetFill(const CFill& fill);
    void SetPen(const CPen& pen);
    void SetFillAndPen(const CFill& fill, const CPen& pen);
    void SetBackFill(const CFill& fill);
    void SetFont(const CFont& font);

    // The local point at which patterns are anchored. Setting the origin and PrepareDC both reset it.
    CPoint GetPatternOrigin() const { return mPatternOrigin; }
    void SetPatternOrigin(CPoint point);
    void ResetPatternOrigin() { SetPatternOrigin({}); }

    // Lines. They include their end point, and leave the pen there.

    CPoint GetPenPosition() const { return mPenPosition; }
    void MoveTo(CPoint point) { mPenPosition = point; }
    void LineTo(CPoint point) { DrawLine(mPenPosition, point); }
    void LineBy(CPoint delta) { LineTo(mPenPosition + delta); }
    void DrawLine(CPoint from, CPoint to) { DrawLineWithPen(from, to, mPen); }
    void DrawLineWithPen(CPoint from, CPoint to, const CPen& pen);

    // Shapes. To paint is to fill and frame; to erase is to fill with the back fill.

    // A frame runs along the edges themselves, so it reaches one pixel further right and down than a fill.
    void FillRectWith(const CRect& r, const CFill& fill) { DoDrawRect(r, {.fill = &fill}); }
    void FillRect(const CRect& r) { FillRectWith(r, mFill); }
    void FrameRectWith(const CRect& r, const CPen& pen) { DoDrawRect(r, {.pen = &pen}); }
    void FrameRect(const CRect& r) { FrameRectWith(r, mPen); }
    void PaintRectWith(const CRect& r, const CFill& fill, const CPen& pen) { DoDrawRect(r, {&fill, &pen}); }
    void PaintRect(const CRect& r) { PaintRectWith(r, mFill, mPen); }
    void EraseRectWith(const CRect& r, const CFill& back) { DoDrawRect(r, {.backFill = &back}); }
    void EraseRect(const CRect& r) { EraseRectWith(r, mBackFill); }
    void InvertRect(const CRect& r) { FillRectWith(r, InvertFill()); }

    void FillOvalWith(const CRect& r, const CFill& fill) { DoDrawOval(r, {.fill = &fill}); }
    void FillOval(const CRect& r) { FillOvalWith(r, mFill); }
    void FrameOvalWith(const CRect& r, const CPen& pen) { DoDrawOval(r, {.pen = &pen}); }
    void FrameOval(const CRect& r) { FrameOvalWith(r, mPen); }
    void PaintOvalWith(const CRect& r, const CFill& fill, const CPen& pen) { DoDrawOval(r, {&fill, &pen}); }
    void PaintOval(const CRect& r) { PaintOvalWith(r, mFill, mPen); }
    void EraseOvalWith(const CRect& r, const CFill& back) { DoDrawOval(r, {.backFill = &back}); }
    void EraseOval(const CRect& r) { EraseOvalWith(r, mBackFill); }
    void InvertOval(const CRect& r) { FillOvalWith(r, InvertFill()); }

    // The corner is the size of the corner ellipse; a negative height stands for the width.
    void FillRoundRectWith(const CRect& r, const CFill& fill, CPoint corner)
    {
        DoDrawRoundRect(r, {.fill = &fill}, corner);
    }
    void FillRoundRect(const CRect& r, CPoint corner) { FillRoundRectWith(r, mFill, corner); }
    void FrameRoundRectWith(const CRect& r, const CPen& pen, CPoint corner)
    {
        DoDrawRoundRect(r, {.pen = &pen}, corner);
    }
    void FrameRoundRect(const CRect& r, CPoint corner) { FrameRoundRectWith(r, mPen, corner); }
    void PaintRoundRectWith(const CRect& r, const CFill& fill, const CPen& pen, CPoint corner)
    {
        DoDrawRoundRect(r, {&fill, &pen}, corner);
    }
    void PaintRoundRect(const CRect& r, CPoint corner) { PaintRoundRectWith(r, mFill, mPen, corner); }
    void EraseRoundRectWith(const CRect& r, const CFill& back, CPoint corner)
    {
        DoDrawRoundRect(r, {.backFill = &back}, corner);
    }
    void EraseRoundRect(const CRect& r, CPoint corner) { EraseRoundRectWith(r, mBackFill, corner); }
    void InvertRoundRect(const CRect& r, CPoint corner) { FillRoundRectWith(r, InvertFill(), corner); }

    void FillRegionWith(const CRegion& area, const CFill& fill) { DoDrawRegion(area, {.fill = &fill}); }
    void FillRegion(const CRegion& area) { FillRegionWith(area, mFill); }
    void FrameRegionWith(const CRegion& area, const CPen& pen) { DoDrawRegion(area, {.pen = &pen}); }
    void FrameRegion(const CRegion& area) { FrameRegionWith(area, mPen); }
    void PaintRegionWith(const CRegion& area, const CFill& fill, const CPen& pen) { DoDrawRegion(area, {&fill, &pen}); }
    void PaintRegion(const CRegion& area) { PaintRegionWith(area, mFill, mPen); }
    void EraseRegionWith(const CRegion& area, const CFill& back) { DoDrawRegion(area, {.backFill = &back}); }
    void EraseRegion(const CRegion& area) { EraseRegionWith(area, mBackFill); }
    void InvertRegion(const CRegion& area) { FillRegionWith(area, InvertFill()); }

    // Frames: the part of a rectangle that its insets cover.

    void FillFrame(const CRect& rect, const CInsets& insets, const CFill& fill);
    void FillFrameSides(const CRect& rect, const CInsets& insets, const FrameSides& fills,
                        FrameCorners corners = FrameCorners::kBottomRight);
    void FillFramePieces(const CRect& rect, const CInsets& insets, const FramePieces& fills);

    // Text

    FontMetrics GetFontMetricsWithFont(const CFont& font);
    FontMetrics GetFontMetrics() { return GetFontMetricsWithFont(mFont); }

    int32_t MeasureTextWidthWithFont(const CString& text, const CFont& font, TextOptions options = {});
    int32_t MeasureTextWidth(const CString& text, TextOptions options = {});
    // The wrap width counts only with TextOption::kWrap.
    CPoint MeasureTextSizeWithFont(const CString& text, const CFont& font, int32_t wrapWidth = 0,
                                   TextOptions options = {});

    // As much of the text as fits the width together with an ellipsis; empty when not even one character does.
    [[nodiscard]] CString TruncateTextWithFont(const CString& text, const CFont& font, int32_t width, TextTrim trim,
                                               TextOptions options = {});
    [[nodiscard]] CString TruncateText(const CString& text, int32_t width, TextTrim trim, TextOptions options = {});

    // One line, clipped to the rectangle.
    void DrawTextInRectWithFont(const CString& text, const CRect& rect, const CFont& font,
                                TextAlign alignX = kAlign_Left, TextAlign alignY = kAlign_Top,
                                TextOptions options = {});
    void DrawTextInRect(const CString& text, const CRect& rect, TextAlign alignX = kAlign_Left,
                        TextAlign alignY = kAlign_Top, TextOptions options = {});

    void DrawTextAtWithFont(const CString& text, CPoint point, const CFont& font, TextAlign align = kAlign_Left,
                            TextAnchor anchor = TextAnchor::kBaseline, TextOptions options = {});
    void DrawTextAt(const CString& text, CPoint point, TextAlign align = kAlign_Left,
                    TextAnchor anchor = TextAnchor::kBaseline, TextOptions options = {});

    // Wrapped at word breaks, and clipped to the rectangle.
    void DrawTextBlockWithFontAndBack(const CString& text, const CRect& rect, const CFont& font, const CFill& back,
                                      TextAlign align = kAlign_Left, TextOptions options = {});
    void DrawTextBlockWithFont(const CString& text, const CRect& rect, const CFont& font, TextAlign align = kAlign_Left,
                               TextOptions options = {});
    void DrawTextBlock(const CString& text, const CRect& rect, TextAlign align = kAlign_Left, TextOptions options = {});

    // Pictures. They are stretched into a rectangle, or placed at their own size; an empty one draws nothing.

    void DrawIcon(const IconRef& icon, const CRect& rect);
    void DrawIconAligned(const IconRef& icon, CPoint anchor, const Placement& placement = {});
    void DrawBitmap(const CBitmapPattern& bitmap, const CRect& rect);
    void DrawBitmapAligned(const CBitmapPattern& bitmap, CPoint anchor, const Placement& placement = {});
    void DrawImage(const CImageRef& image, const CRect& rect);
    void DrawImageAligned(const CImageRef& image, CPoint anchor, const Placement& placement = {});
    // Takes one to four planes of 8 bits: grey or red, green and blue, and then perhaps alpha.
    void DrawPixmap(const CPixmap& pixmap, const CRect& source, const CRect& destination);

    // These paint the fill through the picture's last plane; its colours are not drawn.
    void DrawImageMasked(const CImageRef& image, const CRect& rect, const CFill& fill,
                         MaskSense sense = MaskSense::kNormal);
    void DrawImageMaskedAligned(const CImageRef& image, CPoint anchor, const CFill& fill,
                                MaskSense sense = MaskSense::kNormal, const Placement& placement = {});
    void DrawPixmapMasked(const CPixmap& pixmap, const CRect& source, const CRect& destination, const CFill& fill,
                          MaskSense sense = MaskSense::kNormal);

    void DrawGraphicObject(const CGraphic& graphic);

    // Moving pixels

    // Answers the part of the rectangle that is left uncovered.
    CRegion ScrollRect(const CRect& rect, CPoint by);
    void CopyBits(const CSystemPort& from, const CRect& source, const CRect& destination);
    // Goes through an offscreen image, so the two rectangles may overlap.
    void CopyBitsBuffered(const CSystemPort& from, const CRect& source, const CRect& destination);

private:
    // A fill, a pen, both, or else a back fill.
    struct ShapeTools {
        const CFill* fill = nullptr;
        const CPen* pen = nullptr;
        const CFill* backFill = nullptr;
    };

    static const CFill& InvertFill();

    void SelectTools(const ShapeTools& tools);
    void DrawLineSegment(CPoint from, CPoint to, const CPen& pen);
    template <typename Trace>
    void DrawCurvedShape(const ShapeTools& tools, Trace trace);
    void DoDrawRect(const CRect& rect, const ShapeTools& tools);
    void DoDrawOval(const CRect& rect, const ShapeTools& tools);
    void DoDrawRoundRect(const CRect& rect, const ShapeTools& tools, CPoint corner);
    void DoDrawRegion(const CRegion& area, const ShapeTools& tools);
    void FillPieces(std::initializer_list<std::pair<CRect, const CFill*>> pieces);
    void SelectTextColor(TextOptions options);
    HDC PrepareToStretch(const CRect& source, const CRect& destination);

    CPoint mPenPosition;
    CPoint mPatternOrigin;
    CFill mFill;
    CPen mPen;
    CFill mBackFill{kWhiteInk};
    CFont mFont;
};

} // namespace Orvalo
