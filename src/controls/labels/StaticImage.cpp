#include "controls/labels/StaticImage.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {
namespace {

constexpr int32_t kDefaultSide = 32;

} // namespace

CStaticImage::CStaticImage(CView& supervisor, const UlaLayoutRecord& record)
    : CFramePane(supervisor, record), mImages(ReadIconAttribute(record))
{
}

void CStaticImage::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    const CPoint interior{ReadInteriorWidthAttribute(record, kDefaultSide),
                          ReadInteriorHeightAttribute(record, kDefaultSide)};
    SetDefaultSize(record, interior + ReadFrameSetup(record).GetInteriorInsets().Total());
    CFramePane::PrepareLayout(context, record);
}

void CStaticImage::SetImage(const CStateImageSet& images, bool now)
{
    mImages = images;
    DrawExposedNow(now);
}

void CStaticImage::DrawFrameBackground(const CDrawRequest& request)
{
    DrawSupervisorBehind(request);
    const CImageRef image = mImages.GetImageFor(IsEnabled(), IsActive(), false, false);
    request.port.DrawImage(image, GetContentArea(kInterior_FrameInterior).Centered(image.GetSize()));
}

} // namespace Orvalo
