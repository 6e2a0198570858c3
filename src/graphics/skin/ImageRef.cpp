#include "graphics/skin/ImageRef.h"

#include "pixels/MemoryPixmap.h"
#include "pixels/kernels/BlendTable.h"
#include "pixels/png/PNGDecoder.h"
#include "runtime/io/MemoryContainer.h"
#include "runtime/system/ModuleResources.h"

#include <cmath>

namespace Orvalo {
namespace {

std::unique_ptr<CMemoryPixmap> DecodeResource(CBlock& resource)
{
    CBlockContainer container(resource);
    return CPNGDecoder().DecodeFrom(container);
}

bool HasAlpha(const CPixmap& pixmap)
{
    return pixmap.GetPlaneCount() == 2 || pixmap.GetPlaneCount() == 4;
}

} // namespace

CImageRef::CImageRef(const CString& name)
{
    LoadResourceByName(L"PNGf", name);
}

CImageRef::CImageRef(std::unique_ptr<CMemoryPixmap> pixmap) : mPixmap(std::move(pixmap)) {}

bool CImageRef::LoadResourceById(const wchar_t* type, uint16_t id)
{
    Clear();
    if (CMemoryBlock resource; CModuleResources().LoadById(resource, type, id))
        mPixmap = DecodeResource(resource);
    return !IsEmpty();
}

bool CImageRef::LoadResourceByName(const wchar_t* type, const CString& name)
{
    Clear();
    if (CMemoryBlock resource; CModuleResources().LoadByName(resource, type, name))
        mPixmap = DecodeResource(resource);
    return !IsEmpty();
}

CPoint CImageRef::GetSize() const
{
    return mPixmap ? mPixmap->GetSize() : CPoint{};
}

void CImageRef::SetOpacity(double opacity)
{
    if (!mPixmap || !HasAlpha(*mPixmap))
        return;
    if (mPixmap.use_count() > 1)
        mPixmap = std::make_shared<CMemoryPixmap>(*mPixmap);

    const auto factor = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    const PlaneRange alpha{.first = mPixmap->GetPlaneCount() - 1, .count = 1};
    ApplyOpacity(mPixmap->GetAccessInRect(mPixmap->GetBounds(), alpha), *CBlendTable::GetInstance(), factor);
}

} // namespace Orvalo
