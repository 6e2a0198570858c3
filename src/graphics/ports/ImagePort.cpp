/*
 * Selects a display pixmap's section into a memory device context of its own, so that drawing
 * lands in the pixmap. The pixmap starts the attachment: it makes its section first and then calls
 * SetPixmap, which takes over its origin and bounds. Later changes of origin or size go through
 * the port to the pixmap. Detaching leaves the context with its first bitmap and an empty clip.
 */
#include "graphics/ports/ImagePort.h"

#include "graphics/ports/DisplayPixmap.h"
#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

constexpr int32_t kDeepestPalette = 8;

// A LOGPALETTE with room for its entries.
struct PaletteDescription {
    WORD version = 0x300;
    WORD count = 0;
    std::array<PALETTEENTRY, 1 << kDeepestPalette> entries{};
};

PaletteHandle MakePalette(PaletteMode mode, int32_t depth)
{
    if (mode != PaletteMode::kBlack && mode != PaletteMode::kInvertedGray)
        return nullptr;
    CSystemError::ThrowIfFailedWithCode(depth >= 1 && depth <= kDeepestPalette, ERROR_INVALID_PARAMETER);

    PaletteDescription description{.count = static_cast<WORD>(1 << depth)};
    if (mode == PaletteMode::kInvertedGray) {
        const size_t last = description.count - 1u;
        for (size_t i = 0; i <= last; ++i) {
            // Spreads 255 evenly over the entries, rounding to the nearest step. At depth 2,
            // `last` is 3 and the grays are 255, 170, 85 and 0.
            const auto gray = static_cast<BYTE>(255 - (i * 255 + last / 2) / last);
            description.entries[i] = {gray, gray, gray, 0};
        }
    }
    PaletteHandle palette(::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&description)));
    CSystemError::ThrowIfNullHandle(palette.get());
    return palette;
}

} // namespace

CImagePort::CImagePort(PaletteMode paletteMode, int32_t depth)
    : mDepth(depth),
      mPalette(MakePalette(paletteMode, depth)),
      mDC(::CreateCompatibleDC(nullptr)),
      mInitialBitmap(::GetCurrentObject(mDC.get(), OBJ_BITMAP))
{
    CSystemError::ThrowIfNullPointer(mDC.get());
    if (mPalette) {
        mInitialPalette = ::SelectPalette(mDC.get(), mPalette.get(), FALSE);
        ::RealizePalette(mDC.get());
    }
}

CImagePort::~CImagePort()
{
    ::SelectObject(mDC.get(), mInitialBitmap);
    // The first palette goes back so that mPalette is no longer selected when its handle is
    // deleted.
    if (mInitialPalette)
        ::SelectPalette(mDC.get(), mInitialPalette, FALSE);
}

void CImagePort::SetOrigin(CPoint origin)
{
    CSystemPort::SetOrigin(origin);
    if (mPixmap)
        mPixmap->SetOrigin(origin);
}

void CImagePort::SetPixmap(CDisplayPixmap* pixmap)
{
    mPixmap = pixmap;
    ::SelectObject(GetDC(), pixmap ? pixmap->GetSection() : mInitialBitmap);
    if (pixmap)
        SyncToPixmap();
    else
        ResetToNoPixmap();
}

CRect CImagePort::GetPixmapBounds() const
{
    return mPixmap ? mPixmap->GetBounds() : CRect{};
}

void CImagePort::ResizePixmap(const CRect& bounds)
{
    if (!mPixmap)
        return;
    // SyncToPixmap waits until SetBounds has succeeded, because a throw must leave the port's
    // origin and clip alone.
    mPixmap->SetBounds(bounds);
    SyncToPixmap();
}

void CImagePort::SyncToPixmap()
{
    SetOriginAndClip(mPixmap->GetOrigin(), mPixmap->GetBounds());
}

// Runs in the pixmap's destructor, so it makes no region.
void CImagePort::ResetToNoPixmap()
{
    ResetOrigin();
    ::IntersectClipRect(GetDC(), 0, 0, 0, 0);
}

} // namespace Orvalo
