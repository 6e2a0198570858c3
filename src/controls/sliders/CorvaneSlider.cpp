/*
 * Lays out and paints a slider from the numbers and pictures of its skin. The skin measures across
 * the track from the edge it lies against; GetBand turns such distances into rectangles, and CAxis
 * swaps the directions, so one set of geometry serves both orientations and both sides.
 * GetPositionRange gives the base class the pixels onto which it maps values. The groove's colours
 * are sampled once into mFillStrip, which has to be dropped whenever the fill changes.
 */
#include "controls/sliders/CorvaneSlider.h"

#include "controls/sliders/SliderSkin.h"
#include "layout/NamedAttributes.h"
#include "pixels/MemoryPixmap.h"

namespace Orvalo {
namespace {

// A press this far beyond the track's thickness still takes hold.
constexpr int32_t kTrackSlop = 2;
constexpr SkinSpan kBlockMark{4, 14};

// One for each whole number of the range, within limits.
int32_t CountPositions(double minimum, double maximum, int32_t fewest, int32_t most)
{
    // Both ends count, so 0 to 100 has 101 positions; a reversed range gives the same number. From
    // 0 to 1 there are 2, which a lower limit of 33 raises to 33.
    const double wholeNumbers = std::abs(RoundHalfAwayFromZero(maximum) - RoundHalfAwayFromZero(minimum)) + 1;
    return std::clamp(RoundToInteger(wholeNumbers), fewest, most);
}

int32_t LengthFor(int32_t positions, const SliderLook& look)
{
    // The positions cover one pixel each, and the thumb needs its end inset beyond the first and
    // the last. With an inset of 7, 101 positions take 100 + 15 = 115 pixels, from which
    // GetPositionRange gets a span of 100 again.
    return std::max(positions, 1) - 1 + GetThumbExtent(look);
}

double FractionOf(int32_t offset, int32_t span)
{
    // A single pixel or position has no length to divide by and takes the colour at the start.
    return span > 0 ? static_cast<double>(offset) / span : 0;
}

} // namespace

SliderLook ReadSliderLook(const UlaLayoutRecord& record)
{
    return {
        .style = ReadSliderStyleAttribute(record, kSlider_Standard),
        .size = ReadControlSizeAttribute(record, kControlSize_Normal),
        .orientation = ReadControlOrientAttribute(record, kControlOrient_Default),
        .ticks = ReadSliderTicksAttribute(record, kTicks_None),
        .tickLocation = ReadSliderTickLocAttribute(record),
    };
}

int32_t GetTrackThickness(const SliderLook& look)
{
    return GetSliderSkin(look.style, look.size).thickness;
}

int32_t GetThumbExtent(const SliderLook& look)
{
    return 2 * GetSliderSkin(look.style, look.size).endInset + 1;
}

int32_t MeasureTrackLength(const UlaLayoutRecord& record, const SliderLook& look)
{
    constexpr int32_t kFewestPositions = 33;
    constexpr int32_t kMostPositions = 303;
    const SliderValues values = ReadSliderValues(record);
    const int32_t natural = CountPositions(values.minimum, values.maximum, kFewestPositions, kMostPositions);
    // The limits of 33 and 303 hold for the count derived from the range, not for one that the
    // record states.
    return LengthFor(ReadSliderPositionsAttribute(record, natural), look);
}

CCorvaneSlider::CCorvaneSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values,
                               const SliderLook& look)
    : CCustomSlider(supervisor, setup.With(kView_InvalidOnActivate | kView_DrawBuffer), values, look.size,
                    look.orientation),
      mLook(look),
      mSkin(GetSliderSkin(look.style, look.size))
{
    Normalize();
}

CCorvaneSlider::CCorvaneSlider(CView& supervisor, const UlaLayoutRecord& record)
    : CCorvaneSlider(supervisor, ReadPaneSetup(supervisor, record), ReadSliderValues(record), ReadSliderLook(record))
{
    ApplyFillAndDefault(record);
}

// Defined here because deleting the pixmap needs its complete type, which the header only
// declares.
CCorvaneSlider::~CCorvaneSlider() = default;

void CCorvaneSlider::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    const SliderLook look = ReadSliderLook(record);
    SetDefaultSize(record,
                   GetSliderAxis(look.orientation).Point(MeasureTrackLength(record, look), GetTrackThickness(look)));
}

void CCorvaneSlider::ApplyFillAndDefault(const UlaLayoutRecord& record)
{
    SetFill(ReadGrooveFill(record));
    if (const std::optional<double> value = FindNumberAttribute(record, "slider_default"))
        SetDefaultValue(*value);
}

void CCorvaneSlider::SetFill(GrooveFill fill, bool now)
{
    // An equal fill keeps the strip and causes no redraw.
    if (fill.IsSameAs(mFill))
        return;
    mFill = std::move(fill);
    InvalidateFill(now);
}

void CCorvaneSlider::SetFillFunction(FillFunction function, bool now)
{
    // The kind and both colours are kept, and only the function is exchanged.
    SetFill({mFill.kind, mFill.color1, mFill.color2, std::move(function)}, now);
}

void CCorvaneSlider::InvalidateFill(bool now)
{
    // The strip goes first, since the redraw may follow at once and must sample the new colours.
    mFillStrip.reset();
    DrawExposedNow(now);
}

void CCorvaneSlider::SetTicks(SliderTicks ticks, double location, bool now)
{
    mLook.ticks = ticks;
    mLook.tickLocation = location;
    DrawExposedNow(now);
}

// Geometry

CRect CCorvaneSlider::GetBand(int32_t from, int32_t to) const
{
    const CAxis across = GetAxis().Other();
    const CRect& image = GetImage();
    // On the far side distances count from the top or left, otherwise backwards from the bottom or
    // right. In an image 20 pixels high, the band from 4 to 14 covers rows 4 to 14 on the far side
    // and 6 to 16 otherwise.
    return IsFarSide() ? across.WithSpan(image, across.Start(image) + from, across.Start(image) + to)
                       : across.WithSpan(image, across.End(image) - to, across.End(image) - from);
}

CRect CCorvaneSlider::GetBand(int32_t from, int32_t to, int32_t endInset) const
{
    const CPoint inset = GetAxis().Point(endInset, 0);
    const CRect band = GetBand(from, to).Inset(inset.x, inset.y);
    // In a very short image the insets can meet or cross; callers then get a plain empty
    // rectangle.
    return band.IsEmpty() ? CRect{} : band;
}

PositionRange CCorvaneSlider::GetPositionRange() const
{
    const int32_t first = GetAxis().Start(GetImage()) + mSkin.endInset;
    // The last position is included, hence the 1. In an image too short for the insets it falls
    // back to the first, so the span is never negative.
    return {first, std::max(GetAxis().End(GetImage()) - mSkin.endInset - 1, first)};
}

CRegion CCorvaneSlider::GetTrackRegion() const
{
    return GetBand(mSkin.groove.from, mSkin.groove.to, mSkin.caps.from);
}

CRect CCorvaneSlider::GetFillRect() const
{
    return GetBand(mSkin.fill.from, mSkin.fill.to, mSkin.endInset);
}

CRect CCorvaneSlider::GetThumbRect(int32_t position) const
{
    // The end is exclusive, so the position's own pixel needs the 1: a reach of 5 around 50 covers
    // 45 up to 56, which is 11 pixels with 50 in the middle.
    return GetAxis().WithSpan(GetBand(mSkin.thumb.from, mSkin.thumb.to), position - mSkin.thumbReach,
                              position + mSkin.thumbReach + 1);
}

CRect CCorvaneSlider::GetBlockMarkRect(int32_t position) const
{
    if (mLook.style != kSlider_Block)
        return {};
    return GetAxis().WithSpan(GetBand(kBlockMark.from, kBlockMark.to), position - 1, position + 2);
}

CRegion CCorvaneSlider::GetTickRegion(int32_t position) const
{
    // A tick may stand anywhere outside the range.
    if (position < GetAxis().Start(GetImage()) || position >= GetAxis().End(GetImage()))
        return {};
    return GetAxis().WithSpan(GetBand(0, mSkin.thickness), position, position + 1);
}

bool CCorvaneSlider::HitTrack(CPoint point) const
{
    // The slop extends the band away from the track's edge; the intersection keeps it from
    // reaching outside the image.
    return GetBand(0, mSkin.thickness + kTrackSlop).Intersection(GetImage()).Contains(point);
}

CPoint CCorvaneSlider::GetSizeFor(int32_t fewestPositions, int32_t mostPositions) const
{
    const int32_t positions = CountPositions(mMinimum, mMaximum, fewestPositions, mostPositions);
    return GetAxis().Point(LengthFor(positions, mLook), mSkin.thickness);
}

CPoint CCorvaneSlider::GetMinimumSize() const
{
    constexpr int32_t kMostPositions = 101;
    return GetSizeFor(1, kMostPositions);
}

CPoint CCorvaneSlider::GetPreferredSize() const
{
    constexpr int32_t kFewestPositions = 51;
    constexpr int32_t kMostPositions = 201;
    return GetSizeFor(kFewestPositions, kMostPositions);
}

// Drawing. The pictures are translucent, so each part is painted over those before it.

void CCorvaneSlider::DrawContent(const CDrawRequest& request)
{
    // Unlike the base class, which leaves the background out under the thumb and the track, this
    // paints it everywhere first, because it shows through the parts above it.
    DrawBackground(request);
    DrawTrack(request);
    if (mLook.ticks != kTicks_None)
        DrawTick(request, ValueToPosition(mLook.tickLocation));
    DrawThumb(request, GetThumbPosition());
}

void CCorvaneSlider::DrawTrack(const CDrawRequest& request)
{
    const CAxis axis = GetAxis();
    const GrooveImages& images = IsVertical() ? mSkin.verticalGroove : mSkin.horizontalGroove;
    const auto draw = [&](GrooveImages::Getter image, int32_t from, int32_t to) {
        request.port.DrawImage((GetDrawTools().*image)(),
                               axis.WithSpan(GetBand(mSkin.groove.from, mSkin.groove.to), from, to));
    };

    const int32_t start = axis.Start(GetImage());
    const int32_t end = axis.End(GetImage());
    // The caps keep their size and the middle takes up the rest. With caps from 2 to 8 and an
    // image from 0 to 100, the pieces cover 2 to 8, 8 to 92 and 92 to 98.
    draw(images.startCap, start + mSkin.caps.from, start + mSkin.caps.to);
    draw(images.middle, start + mSkin.caps.to, end - mSkin.caps.to);
    draw(images.endCap, end - mSkin.caps.to, end - mSkin.caps.from);

    if (const CRect fill = GetFillRect(); ShowsFill() && !fill.IsEmpty())
        DrawFill(request.port, fill);
}

void CCorvaneSlider::DrawFill(CSystemPort& port, const CRect& rect)
{
    const CMemoryPixmap& strip = GetFillStrip(GetAxis().Length(rect));
    // The strip is one pixel thick, so this stretches it across the whole thickness of the
    // groove's fill.
    port.DrawPixmap(strip, strip.GetBounds(), rect);
}

const CMemoryPixmap& CCorvaneSlider::GetFillStrip(int32_t length)
{
    constexpr int32_t kBitsPerSample = 8;
    constexpr int32_t kColorPlanes = 3;
    constexpr int32_t kRowAlignment = 1; // so that the samples follow one another either way

    const CPoint size = GetAxis().Point(length, 1);
    // Only the size is compared. A change of colours goes unnoticed here, which is why
    // InvalidateFill has to reset the strip.
    if (mFillStrip && mFillStrip->GetSize() == size)
        return *mFillStrip;

    auto strip = std::make_unique<CMemoryPixmap>(kBitsPerSample, size, kColorPlanes, kRowAlignment);
    const CPixAccess samples = strip->GetAccess();
    for (int32_t i = 0; i < length; ++i) {
        // Dividing by one less than the length gives the last sample a fraction of exactly 1: of
        // 101 samples, number 50 gets 0.5.
        const CColor color = GetFillColorAt(FractionOf(i, length - 1));
        samples.GetPlane(0)[i] = color.Red();
        samples.GetPlane(1)[i] = color.Green();
        samples.GetPlane(2)[i] = color.Blue();
    }
    mFillStrip = std::move(strip);
    // The reference holds until the strip is reset or made anew for another length.
    return *mFillStrip;
}

void CCorvaneSlider::DrawTick(const CDrawRequest& request, int32_t position)
{
    if (IsEnabled() && IsActive())
        request.port.FillRegionWith(GetTickRegion(position), GetDrawTools().GetShadowFill());
}

void CCorvaneSlider::DrawThumb(const CDrawRequest& request, int32_t position)
{
    const ThumbImages& thumbs = mSkin.thumbs;
    const ThumbImages::Getter looks =
        IsVertical() ? (IsFarSide() ? thumbs.right : thumbs.left) : (IsFarSide() ? thumbs.down : thumbs.up);
    request.port.DrawImage((GetDrawTools().*looks)().GetImageAt(GetSkinState()), GetThumbRect(position));

    if (const CRect mark = GetBlockMarkRect(position); ShowsFill() && !mark.IsEmpty()) {
        const PositionRange range = GetPositionRange();
        // The fill starts at the first position and ends with the last, so this is the same
        // fraction that GetFillStrip uses for the pixel at this position, and the mark matches the
        // groove beneath it.
        request.port.FillRectWith(mark, CFill(GetFillColorAt(FractionOf(position - range.first, range.Span()))));
    }
}

} // namespace Orvalo
