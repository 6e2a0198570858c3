/*
 * Keeps the shared drawing tools and offscreen images in one cache, which belongs to the
 * CDrawTools instance that the service hands out. The catalogue is included twice, first to
 * declare a cell for each tool and then to define the methods that fill and return it. Tools are
 * made on first request and then reused, while an offscreen image is moved and clipped anew at
 * every request.
 */
#include "graphics/skin/DrawTools.h"

#include "graphics/ports/Image.h"
#include "graphics/skin/Theme.h"
#include "runtime/system/Service.h"

namespace Orvalo {
namespace {

CColor SystemColor(int index)
{
    return CColor::FromColorRef(::GetSysColor(index));
}

// An image that is kept between drawings and only ever grows.
class COffscreen {
public:
    COffscreen(PaletteMode paletteMode, int32_t depth) : mPaletteMode(paletteMode), mDepth(depth) {}

    // The result is the same image each time, so a second request moves and clips what an earlier
    // caller still refers to. A first request of 200 by 50 makes it 204 by 128, and a later one of
    // 100 by 100 leaves that size alone.
    CImage& MoveOnto(const CRect& rect)
    {
        const CPoint current = mImage ? mImage->GetBounds().Size() : CPoint{kMinimumSide, kMinimumSide};
        const CPoint size{std::max(current.x, rect.Width() + kSlack), std::max(current.y, rect.Height() + kSlack)};
        if (!mImage)
            mImage.emplace(mPaletteMode, mDepth, size.x, size.y);
        // Placing the image at the rectangle's own corner lets callers draw with the coordinates
        // they already use.
        mImage->ResizePixmap(CRect::At(rect.TopLeft(), size));
        // The bitmap is larger than the request, so the clip keeps drawing inside the rectangle.
        mImage->SetClip(rect);
        return *mImage;
    }

private:
    // These keep small and slowly growing requests from making a new bitmap each.
    static constexpr int32_t kMinimumSide = 128;
    static constexpr int32_t kSlack = 4;

    PaletteMode mPaletteMode;
    int32_t mDepth;
    std::optional<CImage> mImage;
};

CServiceT<CDrawTools>& GetDrawToolsService()
{
    static CServiceT<CDrawTools> service;
    return service;
}

} // namespace

// Each tool has a cell that bears the name of its getter.
struct CDrawTools::Cache {
#define ORVALO_TOOL(Type, Get, Create, ...) std::optional<Type> Get;
#include "graphics/skin/Catalogue.h"
#undef ORVALO_TOOL

    // Each purpose has its own image, so taking one does not disturb another that is still in use.
    COffscreen pixmapOffscreen{PaletteMode::kNone, 32};
    COffscreen grayOffscreen{PaletteMode::kInvertedGray, 8};
    COffscreen viewOffscreen{PaletteMode::kNone, 32};
    COffscreen copyOffscreen{PaletteMode::kNone, 32};
};

CDrawTools::CDrawTools() : mCache(std::make_unique<Cache>()) {}

// Defined after Cache, because unique_ptr needs the complete type to delete it.
CDrawTools::~CDrawTools() = default;

// Create builds a fresh value at every call, while Get stores one in its cell. If Create throws,
// the cell stays empty and the next Get tries again.
#define ORVALO_TOOL(Type, Get, Create, ...)                                                                            \
    Type CDrawTools::Create()                                                                                          \
    {                                                                                                                  \
        return Type(__VA_ARGS__);                                                                                      \
    }                                                                                                                  \
    const Type& CDrawTools::Get()                                                                                      \
    {                                                                                                                  \
        std::optional<Type>& cell = mCache->Get;                                                                       \
        return cell ? *cell : cell.emplace(Create());                                                                  \
    }
#include "graphics/skin/Catalogue.h"
#undef ORVALO_TOOL

CImage& CDrawTools::GetPixmapOffscreen(const CRect& rect)
{
    return mCache->pixmapOffscreen.MoveOnto(rect);
}

CImage& CDrawTools::GetGrayOffscreen(const CRect& rect)
{
    return mCache->grayOffscreen.MoveOnto(rect);
}

CImage& CDrawTools::GetViewOffscreen(const CRect& rect)
{
    return mCache->viewOffscreen.MoveOnto(rect);
}

CImage& CDrawTools::GetCopyOffscreen(const CRect& rect)
{
    return mCache->copyOffscreen.MoveOnto(rect);
}

CDrawTools& GetDrawTools()
{
    return *GetDrawToolsService().GetInstance();
}

void RecreateDrawTools()
{
    // Tools and images live in the cache of one instance, so fetch them again after this call and
    // do not hold on to earlier references.
    GetDrawToolsService().RecreateInstance();
}

} // namespace Orvalo
