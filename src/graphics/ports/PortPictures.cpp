// How a port draws icons, bitmaps and pixmaps, and moves pixels about.
#include "graphics/ports/SystemPort.h"

#include "graphics/ports/Image.h"
#include "graphics/skin/DrawTools.h"
#include "pixels/MemoryPixmap.h"
#include "pixels/kernels/OffscreenConverters.h"
#include "pixels/kernels/PlaneKernels.h"
#include "pixels/process/PixmapScaler.h"

namespace Orvalo {
namespace {

constexpr int32_t kDrawableDepth = 8;

// How pixmaps of one, two, three and four planes reach the screen.
constexpr struct {
    CImage& (CDrawTools::*getOffscreen)(const CRect&);
    decltype(&ConvertGrayToOffscreen) convert;
    bool hasAlpha;
} kPixmapKinds[] = {
    {&CDrawTools::GetGrayOffscreen, ConvertGrayToOffscreen, false},
    {&CDrawTools::GetPixmapOffscreen, ConvertGrayAlphaToOffscreen, true},
    {&CDrawTools::GetPixmapOffscreen, ConvertRgbToOffscreen, false},
    {&CDrawTools::GetPixmapOffscreen, ConvertRgbaToOffscreen, true},
};

struct Stretch {
    CRect from;
    CRect to;
};

// The part of the source that the pixmap really holds, and where that part lands. None when there is nothing to draw.
std::optional<Stretch> DrawablePart(const CPixmap& pixmap, const CRect& source, const CRect& destination)
{
    const CRect held = source.Intersection(pixmap.GetBounds());
    if (held.IsEmpty() || pixmap.GetBitsPerSample() != kDrawableDepth || pixmap.GetPlaneCount() < 1)
        return std::nullopt;

    // Source coordinates become distances from the destination's corner, rounded to the nearest
    // pixel. With a source from 0 to 100, a destination from 10 to 210 and a pixmap that holds
    // only 0 to 50, the part ends at 50 * 200 / 100 = 100 and so covers 10 to 110. The divisors
    // cannot be 0, because a source without width or height has already left `held` empty.
    const auto mapX = [&](int32_t x) { return ::MulDiv(x - source.left, destination.Width(), source.Width()); };
    const auto mapY = [&](int32_t y) { return ::MulDiv(y - source.top, destination.Height(), source.Height()); };
    const CRect target{mapX(held.left), mapY(held.top), mapX(held.right), mapY(held.bottom)};
    if (target.IsEmpty())
        return std::nullopt;
    return Stretch{held, target.Offset(destination.TopLeft())};
}

// The converters need their source in one piece, so that of a tiled pixmap is gathered into `gathered`.
const CBasicPixmap& InOnePiece(const CPixmap& pixmap, const CRect& rect, std::optional<CMemoryPixmap>& gathered)
{
    // Either way the answer is only a reference: to the caller's pixmap, or to `gathered`, which
    // must therefore outlive its use.
    if (const auto* basic = dynamic_cast<const CBasicPixmap*>(&pixmap))
        return *basic;
    gathered.emplace(rect, kDrawableDepth, pixmap.GetPlaneCount());
    CopyPixels(*gathered, pixmap, rect, rect);
    return *gathered;
}

void Blend(HDC dc, const CRect& to, const CImage& image, const CRect& from, bool hasAlpha)
{
    // The constant alpha of 255 leaves only the pixels' own alpha to count, and GDI expects
    // colours already multiplied by it. Without AC_SRC_ALPHA the image covers the target
    // completely.
    const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, static_cast<BYTE>(hasAlpha ? AC_SRC_ALPHA : 0)};
    ::AlphaBlend(dc, to.left, to.top, to.Width(), to.Height(), image.GetDC(), from.left, from.top, from.Width(),
                 from.Height(), over);
}

void Copy(HDC dc, const CRect& to, HDC source, const CRect& from)
{
    ::StretchBlt(dc, to.left, to.top, to.Width(), to.Height(), source, from.left, from.top, from.Width(), from.Height(),
                 SRCCOPY);
}

} // namespace

HDC CSystemPort::PrepareToStretch(const CRect& source, const CRect& destination)
{
    const HDC dc = PrepareDC();
    // One shrinking side is enough: 100 by 100 drawn as 200 by 50 uses HALFTONE, which averages
    // pixels, where BLACKONWHITE would combine the dropped ones by AND and darken the picture.
    const bool shrinks = destination.Width() < source.Width() || destination.Height() < source.Height();
    ::SetStretchBltMode(dc, shrinks ? HALFTONE : BLACKONWHITE);
    return dc;
}

void CSystemPort::DrawIcon(const IconRef& icon, const CRect& rect)
{
    // A width or height of 0 would ask GDI for the icon's own.
    if (icon.handle && !rect.IsEmpty())
        ::DrawIconEx(PrepareDC(), rect.left, rect.top, icon.handle, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

void CSystemPort::DrawIconAligned(const IconRef& icon, CPoint anchor, const Placement& placement)
{
    // With kCentered a 32 by 32 icon at 100, 100 covers 84, 84 to 116, 116.
    DrawIcon(icon, placement.RectAt(anchor, icon.size));
}

void CSystemPort::DrawBitmap(const CBitmapPattern& bitmap, const CRect& rect)
{
    BITMAP description;
    if (!bitmap.GetHandle() || ::GetObjectW(bitmap.GetHandle(), sizeof description, &description) == 0)
        return;
    const DCHandle holder(::CreateCompatibleDC(GetDC()));
    if (!holder)
        return;

    const CRect whole = CRect::FromSize({description.bmWidth, description.bmHeight});
    // A bitmap can be in only one device context at a time, so it is taken out again below before
    // the temporary context is deleted.
    const HGDIOBJ previous = ::SelectObject(holder.get(), bitmap.GetHandle());
    Copy(PrepareToStretch(whole, rect), rect, holder.get(), whole);
    ::SelectObject(holder.get(), previous);
}

void CSystemPort::DrawBitmapAligned(const CBitmapPattern& bitmap, CPoint anchor, const Placement& placement)
{
    DrawBitmap(bitmap, placement.RectAt(anchor, bitmap.GetSize()));
}

void CSystemPort::DrawImage(const CImageRef& image, const CRect& rect)
{
    if (const CMemoryPixmap* pixmap = image.GetPixmap())
        DrawPixmap(*pixmap, pixmap->GetBounds(), rect);
}

void CSystemPort::DrawImageAligned(const CImageRef& image, CPoint anchor, const Placement& placement)
{
    DrawImage(image, placement.RectAt(anchor, image.GetSize()));
}

void CSystemPort::DrawImageMasked(const CImageRef& image, const CRect& rect, const CFill& fill, MaskSense sense)
{
    if (const CMemoryPixmap* pixmap = image.GetPixmap())
        DrawPixmapMasked(*pixmap, pixmap->GetBounds(), rect, fill, sense);
}

void CSystemPort::DrawImageMaskedAligned(const CImageRef& image, CPoint anchor, const CFill& fill, MaskSense sense,
                                         const Placement& placement)
{
    DrawImageMasked(image, placement.RectAt(anchor, image.GetSize()), fill, sense);
}

void CSystemPort::DrawPixmap(const CPixmap& pixmap, const CRect& source, const CRect& destination)
{
    // The conversion keeps the source's size and leaves any scaling to the final blend. It writes
    // the part at 0, 0 of the offscreen image, wherever it lay in the pixmap.
    const auto part = DrawablePart(pixmap, source, destination);
    if (!part || pixmap.GetPlaneCount() > std::ssize(kPixmapKinds))
        return;

    // The row is the plane count less one, so three planes take ConvertRgbToOffscreen.
    // DrawablePart has refused a count below 1, and the test above one beyond the table.
    const auto& kind = kPixmapKinds[pixmap.GetPlaneCount() - 1];
    const CRect working = CRect::FromSize(part->from.Size());
    CImage& offscreen = (GetDrawTools().*kind.getOffscreen)(working);
    std::optional<CMemoryPixmap> gathered;
    kind.convert(InOnePiece(pixmap, part->from, gathered), offscreen.GetPixmap(), part->from, working);
    Blend(PrepareToStretch(working, part->to), part->to, offscreen, working, kind.hasAlpha);
}

void CSystemPort::DrawPixmapMasked(const CPixmap& pixmap, const CRect& source, const CRect& destination,
                                   const CFill& fill, MaskSense sense)
{
    const auto part = DrawablePart(pixmap, source, destination);
    if (!part)
        return;
    const CRect& target = part->to;

    CMemoryPixmap mask(target, kDrawableDepth, 1);
    // Only the last plane serves as the mask: the fourth of four, or the sole plane of a gray
    // pixmap. It is scaled to the target here, so the blend at the end is one to one.
    ScalePixmap(mask, pixmap, target, part->from, {}, {.first = pixmap.GetPlaneCount() - 1, .count = 1});
    if (sense == MaskSense::kInverted)
        InvertPixels(mask, target);

    CImage& offscreen = GetDrawTools().GetPixmapOffscreen(target);
    // The fill must come before the mask, as it would otherwise paint over the masked pixels.
    offscreen.FillRectWith(target, fill);
    ApplyMaskToOffscreen(mask, offscreen.GetPixmap(), target, target);
    Blend(PrepareToStretch(target, target), target, offscreen, target, true);
}

CRegion CSystemPort::ScrollRect(const CRect& rect, CPoint by)
{
    // The rectangle is both what moves and the clip, so pixels pushed past its edge are dropped
    // and nothing outside changes. Moving a rectangle 100 high by 0, -10 uncovers its lowest 10
    // rows, which are converted from device to local coordinates for the caller.
    const RECT native = ToNative(rect);
    CRegion uncovered;
    ::ScrollDC(PrepareDC(), by.x, by.y, &native, &native, uncovered.GetHandle(), nullptr);
    return RegionDeviceToLocal(uncovered);
}

void CSystemPort::CopyBits(const CSystemPort& from, const CRect& source, const CRect& destination)
{
    Copy(PrepareToStretch(source, destination), destination, from.GetDC(), source);
}

void CSystemPort::CopyBitsBuffered(const CSystemPort& from, const CRect& source, const CRect& destination)
{
    // Scaling happens on the way into the buffer, which has the destination's coordinates. The
    // second copy is one to one, so the destination gets only finished pixels.
    CImage& buffer = GetDrawTools().GetCopyOffscreen(destination);
    buffer.CopyBits(from, source, destination);
    CopyBits(buffer, destination, destination);
}

} // namespace Orvalo
