// Points and rectangles. A rectangle's right and bottom edges lie outside it, and y grows downwards.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Orvalo {

// Also serves as an offset and as a size.
struct CPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr CPoint& operator+=(CPoint other) { return *this = *this + other; }
    constexpr CPoint& operator-=(CPoint other) { return *this = *this - other; }
    friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr CPoint operator-(CPoint a) { return {-a.x, -a.y}; }
    friend constexpr bool operator==(CPoint, CPoint) = default;
};

// A thickness for each side of a rectangle.
struct CInsets {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static constexpr CInsets All(int32_t amount) { return {amount, amount, amount, amount}; }
    // What the insets take from the width and from the height.
    constexpr CPoint Total() const { return {left + right, top + bottom}; }

    friend constexpr bool operator==(const CInsets&, const CInsets&) = default;
};

struct CRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static constexpr CRect FromSize(CPoint size) { return {0, 0, size.x, size.y}; }
    static constexpr CRect At(CPoint topLeft, CPoint size) { return FromSize(size).Offset(topLeft); }
    // Between two opposite corners, given in either order.
    static constexpr CRect Spanning(CPoint a, CPoint b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr CPoint Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint Center() const { return {left + Width() / 2, top + Height() / 2}; }

    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    constexpr bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool Contains(const CRect& r) const
    {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    constexpr bool Intersects(const CRect& other) const { return !Intersection(other).IsEmpty(); }

    [[nodiscard]] constexpr CRect Offset(CPoint by) const
    {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    // Negative amounts grow the rectangle.
    [[nodiscard]] constexpr CRect Inset(int32_t dx, int32_t dy) const
    {
        return {left + dx, top + dy, right - dx, bottom - dy};
    }
    [[nodiscard]] constexpr CRect Inset(int32_t amount) const { return Inset(amount, amount); }
    [[nodiscard]] constexpr CRect Inset(const CInsets& by) const
    {
        return {left + by.left, top + by.top, right - by.right, bottom - by.bottom};
    }
    [[nodiscard]] constexpr CRect Outset(const CInsets& by) const
    {
        return {left - by.left, top - by.top, right + by.right, bottom + by.bottom};
    }

    // The nearest pixel inside.
    [[nodiscard]] constexpr CPoint Clamp(CPoint p) const
    {
        return {std::max(std::min(p.x, right - 1), left), std::max(std::min(p.y, bottom - 1), top)};
    }

    // All zero when the two do not meet.
    [[nodiscard]] constexpr CRect Intersection(const CRect& other) const
    {
        const CRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
        return common.IsEmpty() ? CRect{} : common;
    }
    // An empty rectangle adds nothing, wherever it lies; two of them give the all-zero one.
    [[nodiscard]] constexpr CRect Union(const CRect& other) const
    {
        if (IsEmpty() && other.IsEmpty())
            return {};
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // A rectangle of the given size in the middle of this one.
    [[nodiscard]] constexpr CRect Centered(CPoint size) const
    {
        return At({left + (Width() - size.x) / 2, top + (Height() - size.y) / 2}, size);
    }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

struct CFloatPoint {
    float x = 0;
    float y = 0;

    friend constexpr CFloatPoint operator+(CFloatPoint a, CFloatPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CFloatPoint operator-(CFloatPoint a, CFloatPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(CFloatPoint, CFloatPoint) = default;
};

struct CFloatRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }

    friend constexpr bool operator==(const CFloatRect&, const CFloatRect&) = default;
};

constexpr CFloatPoint ConvertPointToFloat(CPoint p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

constexpr CFloatRect ConvertRectToFloat(const CRect& r)
{
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
            static_cast<float>(r.bottom)};
}

// One of the two directions, so that a single body can serve horizontal and vertical controls.
class CAxis {
public:
    static constexpr CAxis Horizontal() { return CAxis(false); }
    static constexpr CAxis Vertical() { return CAxis(true); }

    constexpr bool IsVertical() const { return mVertical; }
    constexpr CAxis Other() const { return CAxis(!mVertical); }

    constexpr int32_t Along(CPoint p) const { return mVertical ? p.y : p.x; }
    constexpr int32_t Across(CPoint p) const { return Other().Along(p); }
    constexpr int32_t Start(const CRect& r) const { return Along(r.TopLeft()); }
    constexpr int32_t End(const CRect& r) const { return Along(r.BottomRight()); }
    constexpr int32_t Length(const CRect& r) const { return Along(r.Size()); }
    constexpr int32_t Thickness(const CRect& r) const { return Across(r.Size()); }

    constexpr CPoint Point(int32_t along, int32_t across) const
    {
        return mVertical ? CPoint{across, along} : CPoint{along, across};
    }
    // The rectangle with its extent along this axis replaced.
    constexpr CRect WithSpan(const CRect& r, int32_t start, int32_t end) const
    {
        return mVertical ? CRect{r.left, start, r.right, end} : CRect{start, r.top, end, r.bottom};
    }

    friend constexpr bool operator==(CAxis, CAxis) = default;

private:
    constexpr explicit CAxis(bool vertical) : mVertical(vertical) {}

    bool mVertical;
};

} // namespace Orvalo
