// How a port measures, shortens and draws text.
#include "graphics/ports/SystemPort.h"

#include "graphics/ports/PortStateSaver.h"
#include "graphics/skin/DrawTools.h"

#include <bit>

namespace Orvalo {
namespace {

constexpr int32_t kTruncationMargin = 2;

std::wstring WithoutMnemonicMarks(std::wstring units)
{
    // The search goes on one past each removal, so the second mark of a pair survives: "A&&B &C"
    // becomes "A&B C".
    for (size_t at = units.find(L'&'); at != units.npos; at = units.find(L'&', at + 1))
        units.erase(at, 1);
    return units;
}

template <typename T>
T Choose(TextAlign align, T start, T center, T end)
{
    if (align == kAlign_Center)
        return center;
    return align == kAlign_Right ? end : start;
}

UINT AlignmentFormat(TextAlign align)
{
    return Choose<UINT>(align, DT_LEFT, DT_CENTER, DT_RIGHT);
}

// Answers the rectangle, which GDI fits to the text when it is only asked to measure.
CRect FormatText(HDC dc, const CString& text, const CRect& rect, UINT format, TextOptions options)
{
    // Wine ignores DT_HIDEPREFIX, so hidden marks are taken out here.
    const bool hidesMarks = options.Has(TextOption::kMnemonics | TextOption::kHideMnemonics);
    const std::wstring units = hidesMarks ? WithoutMnemonicMarks(text.ToStdWString()) : text.ToStdWString();
    // Once the marks are taken out, an "&" that is left is real text, and without DT_NOPREFIX GDI
    // would read it as a mark again.
    if (hidesMarks || !options.Has(TextOption::kMnemonics))
        format |= DT_NOPREFIX;

    RECT native = ToNative(rect);
    ::DrawTextW(dc, units.c_str(), static_cast<int>(units.size()), &native, format);
    return FromNative(native);
}

void DrawOnBaseline(HDC dc, const CString& text, CPoint point, TextAlign align)
{
    const std::wstring units = text.ToStdWString();
    // The alignment makes `point` the left end, middle or right end of the baseline. It is put
    // back because DrawTextW, which FormatText calls, needs the default alignment.
    const UINT previous = ::SetTextAlign(dc, TA_BASELINE | Choose<UINT>(align, TA_LEFT, TA_CENTER, TA_RIGHT));
    ::TextOutW(dc, point.x, point.y, units.c_str(), static_cast<int>(units.size()));
    ::SetTextAlign(dc, previous);
}

// Only GDI's formatting call underlines mnemonics, and it wants a rectangle.
void DrawWithMnemonics(HDC dc, const CString& text, CPoint top, TextAlign align, TextOptions options)
{
    // Measured first with the same options, so that the rectangle fits: a centred text 50 wide at
    // x = 100 gets 75 to 125, a right-aligned one 50 to 100.
    const CPoint size = FormatText(dc, text, {}, DT_SINGLELINE | DT_CALCRECT, options).Size();
    const CPoint lead{Choose(align, 0, size.x / 2, size.x), 0};
    FormatText(dc, text, CRect::At(top - lead, size), DT_SINGLELINE | AlignmentFormat(align), options);
}

// The answer is added to the anchor's y. With ascent 12, descent 4 and leading 2 it is 14, 12, 4,
// 0, -4 and -6 from kLineTop to kLineBottom. The leading lies above the cell for kLineTop and
// below it for kLineBottom.
int32_t DistanceToBaseline(TextAnchor anchor, const FontMetrics& metrics)
{
    using enum TextAnchor;
    switch (anchor) {
    case kLineTop:
        return metrics.ascent + metrics.leading;
    case kCellTop:
        return metrics.ascent;
    case kCellMiddle:
        // With an odd cell height the spare row goes below the point: ascent 12 and descent 3 give
        // 5, so 7 rows lie above it and 8 below.
        return (metrics.CellHeight() + 1) / 2 - metrics.descent;
    case kCellBottom:
        return -metrics.descent;
    case kLineBottom:
        return -metrics.descent - metrics.leading;
    default:
        return 0;
    }
}

CString Abbreviate(const CString& text, uint32_t kept, TextTrim trim, const CString& ellipsis)
{
    // Of "ABCDEFGH" with 5 kept and "..." as ellipsis, kTrim_Start leaves "...DEFGH", kTrim_Middle
    // "ABC...GH" and kTrim_End "ABCDE...". `kept` must not exceed the text's length.
    const uint32_t head = trim == kTrim_Start ? 0 : trim == kTrim_End ? kept : (kept + 1) / 2;
    CString shorter = text;
    shorter.ReplaceRange(CStringIterator(shorter, head), text.GetLength() - kept, ellipsis);
    return shorter;
}

} // namespace

FontMetrics CSystemPort::GetFontMetricsWithFont(const CFont& font)
{
    SetFont(font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(GetDC(), &metrics);
    return {metrics.tmAscent, metrics.tmDescent, metrics.tmExternalLeading, metrics.tmMaxCharWidth,
            metrics.tmAveCharWidth};
}

int32_t CSystemPort::MeasureTextWidthWithFont(const CString& text, const CFont& font, TextOptions options)
{
    // Marks take no width of their own, so such text is measured by the formatting call that
    // understands them. Without kWrap it stays on one line, and the wrap width of 0 plays no part.
    if (options.Has(TextOption::kMnemonics))
        return MeasureTextSizeWithFont(text, font, 0, options.Without(TextOption::kWrap)).x;

    SetFont(font);
    const std::wstring units = text.ToStdWString();
    SIZE extent{};
    ::GetTextExtentPoint32W(GetDC(), units.c_str(), static_cast<int>(units.size()), &extent);
    return extent.cx;
}

int32_t CSystemPort::MeasureTextWidth(const CString& text, TextOptions options)
{
    return MeasureTextWidthWithFont(text, mFont, options);
}

CPoint CSystemPort::MeasureTextSizeWithFont(const CString& text, const CFont& font, int32_t wrapWidth,
                                            TextOptions options)
{
    SetFont(font);
    const bool wraps = options.Has(TextOption::kWrap);
    // DT_CALCRECT draws nothing. When wrapping, GDI extends the height and widens the rectangle
    // only for a word that does not fit; a single line finds its own width.
    const UINT format = DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
    return FormatText(GetDC(), text, {.right = wraps ? wrapWidth : 0}, format, options).Size();
}

CString CSystemPort::TruncateTextWithFont(const CString& text, const CFont& font, int32_t width, TextTrim trim,
                                          TextOptions options)
{
    // A width of 100 leaves 98 for the text, and the budget never falls below 1.
    const int32_t budget = std::max(width - kTruncationMargin, 1);
    const auto fits = [&](const CString& candidate) {
        return MeasureTextWidthWithFont(candidate, font, options) <= budget;
    };
    if (trim == kTrim_None || fits(text))
        return text;

    // A binary search for the most characters that can be kept.
    const CString ellipsis = Localized("$$$/Orvalo/Ellipsis=...");
    const uint32_t length = text.GetLength();
    CString best;
    // Adds ever smaller powers of two to what is known to fit, which relies on more characters
    // being wider. Of 10 characters with room for 6, it refuses 8, keeps 4, then 6, and refuses 7.
    for (uint32_t kept = 0, step = std::bit_floor(length); step > 0; step /= 2) {
        if (kept + step >= length)
            continue;
        if (CString candidate = Abbreviate(text, kept + step, trim, ellipsis); fits(candidate)) {
            best = std::move(candidate);
            kept += step;
        }
    }
    // Still empty when not even one character fits beside the ellipsis.
    return best;
}

CString CSystemPort::TruncateText(const CString& text, int32_t width, TextTrim trim, TextOptions options)
{
    return TruncateTextWithFont(text, mFont, width, trim, options);
}

void CSystemPort::DrawTextInRectWithFont(const CString& text, const CRect& rect, const CFont& font, TextAlign alignX,
                                         TextAlign alignY, TextOptions options)
{
    if (rect.IsEmpty())
        return;
    // This must come before ClipTo, so that the clip it puts back is the caller's.
    CPortStateSaver saved(*this);
    ClipTo(rect);

    const CPoint point{Choose(alignX, rect.left, rect.Center().x, rect.right),
                       Choose(alignY, rect.top, rect.Center().y, rect.bottom)};
    // Point and anchor follow the same alignment, so matching heights of line and rectangle meet:
    // centred in 0 to 20, the cell's middle is put on y = 10.
    const TextAnchor anchor = Choose(alignY, TextAnchor::kLineTop, TextAnchor::kCellMiddle, TextAnchor::kLineBottom);
    DrawTextAtWithFont(text, point, font, alignX, anchor, options);
}

void CSystemPort::DrawTextInRect(const CString& text, const CRect& rect, TextAlign alignX, TextAlign alignY,
                                 TextOptions options)
{
    DrawTextInRectWithFont(text, rect, mFont, alignX, alignY, options);
}

void CSystemPort::DrawTextAtWithFont(const CString& text, CPoint point, const CFont& font, TextAlign align,
                                     TextAnchor anchor, TextOptions options)
{
    const HDC dc = PrepareDC();
    // This also sets the font, which has to happen before SelectTextColor reads the colour of
    // mFont.
    const FontMetrics metrics = GetFontMetricsWithFont(font);
    SelectTextColor(options);

    const int32_t baseline = point.y + DistanceToBaseline(anchor, metrics);
    // DrawTextW wants the top of the cell, not the baseline. A baseline of 50 with an ascent of 12
    // becomes 38, so both ways put the letters on the same line.
    if (options.Has(TextOption::kMnemonics))
        DrawWithMnemonics(dc, text, {point.x, baseline - metrics.ascent}, align, options);
    else
        DrawOnBaseline(dc, text, {point.x, baseline}, align);
}

void CSystemPort::DrawTextAt(const CString& text, CPoint point, TextAlign align, TextAnchor anchor, TextOptions options)
{
    DrawTextAtWithFont(text, point, mFont, align, anchor, options);
}

void CSystemPort::DrawTextBlockWithFontAndBack(const CString& text, const CRect& rect, const CFont& font,
                                               const CFill& back, TextAlign align, TextOptions options)
{
    const HDC dc = PrepareDC();
    SetBackFill(back);
    SetFont(font);
    SelectTextColor(options);
    // The lines start at the top of the rectangle and are cut off at its edges, as DT_NOCLIP is
    // not given.
    FormatText(dc, text, rect, DT_WORDBREAK | AlignmentFormat(align), options);
}

void CSystemPort::DrawTextBlockWithFont(const CString& text, const CRect& rect, const CFont& font, TextAlign align,
                                        TextOptions options)
{
    DrawTextBlockWithFontAndBack(text, rect, font, mBackFill, align, options);
}

void CSystemPort::DrawTextBlock(const CString& text, const CRect& rect, TextAlign align, TextOptions options)
{
    DrawTextBlockWithFont(text, rect, mFont, align, options);
}

void CSystemPort::SelectTextColor(TextOptions options)
{
    // The colours come from the tools the port holds at this moment, so a caller sets its font
    // first.
    CColor color = mFont.GetColor();
    if (options.Has(TextOption::kDisabled))
        color = GetDrawTools().GetGrayTextColor();
    else if (options.Has(TextOption::kFillColor))
        color = mFill.GetColor();
    else if (options.Has(TextOption::kPenColor))
        color = mPen.GetColor();
    ::SetTextColor(GetDC(), color.ToPaletteColorRef());
}

} // namespace Orvalo
