/*
 * Draws windows or a part of the screen into a bitmap in memory and keeps the pixels to look up,
 * crop, compare or save. The ways to take a shot differ in what they draw, and all go through
 * Capture, which makes the bitmap and reads it out after a callback has drawn on it. Stored pixels
 * are opaque, so that comparing and saving do not depend on the alpha that GDI leaves behind.
 */
#include "support/driver/Screenshot.h"

#include "runtime/UniqueHandle.h"
#include "support/driver/NativeWindows.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

using namespace Orvalo;

namespace Testing {
namespace {

constexpr uint32_t kColorMask = 0xFFFFFF;
constexpr uint32_t kOpaque = 0xFF000000;

// Reads from the window rather than the screen, which may lag behind it.
void CopyWindow(HWND window, HDC target, CPoint targetOrigin)
{
    // A window at 300,200 in an area that starts at 250,180 lands at 50,20. Whatever reaches
    // beyond the bitmap is clipped.
    const CRect bounds = BoundsOf(window).Offset(-targetOrigin);
    // DCX_WINDOW puts 0,0 at the corner of the frame, to match BoundsOf.
    HDC source = ::GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE);
    ::BitBlt(target, bounds.left, bounds.top, bounds.Width(), bounds.Height(), source, 0, 0, SRCCOPY);
    ::ReleaseDC(window, source);
}

} // namespace

Screenshot::Screenshot(CPoint size) : mSize(size), mPixels(static_cast<size_t>(size.x) * size.y) {}

Screenshot Screenshot::OfClient(HWND window)
{
    // The frame is copied too, but falls outside the client area and is clipped.
    return OfScreenArea(ClientBoundsOf(window), {window});
}

Screenshot Screenshot::OfWindow(HWND window)
{
    auto windows = VisibleWindowsOf(::GetWindowThreadProcessId(window, nullptr));
    // The list comes front to back, and what is painted last covers the rest.
    std::ranges::reverse(windows);
    return OfScreenArea(BoundsOf(window), windows);
}

Screenshot Screenshot::OfScreen(const CRect& area)
{
    return Capture(area.Size(), [&](HDC canvas) {
        HDC screen = ::GetDC(nullptr);
        ::BitBlt(canvas, 0, 0, area.Width(), area.Height(), screen, area.left, area.top, SRCCOPY);
        ::ReleaseDC(nullptr, screen);
    });
}

Screenshot Screenshot::OfScreenArea(const CRect& area, const std::vector<HWND>& backToFront)
{
    return Capture(area.Size(), [&](HDC canvas) {
        for (HWND window : backToFront)
            CopyWindow(window, canvas, area.TopLeft());
    });
}

Screenshot Screenshot::Capture(CPoint size, const std::function<void(HDC)>& copy)
{
    BITMAPINFO format{};
    // The negative height puts the top row first, as At expects. Rows of 32-bit pixels need no
    // padding.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size.x, -size.y, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const UniqueHandle<HBITMAP, ::DeleteObject> bitmap(
        ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Declared after the bitmap and so destroyed before it: GDI does not delete a bitmap that is
    // still selected into a device context.
    const UniqueHandle<HDC, ::DeleteDC> canvas(::CreateCompatibleDC(nullptr));
    if (!bitmap || !canvas)
        throw std::runtime_error("There is nothing to take a screenshot of");

    ::SelectObject(canvas.get(), bitmap.get());
    copy(canvas.get());
    ::GdiFlush();

    Screenshot shot(size);
    // Readable only after the flush above, since GDI may hold drawing calls back in a batch.
    const auto* pixels = static_cast<const uint32_t*>(bits);
    std::transform(pixels, pixels + shot.mPixels.size(), shot.mPixels.begin(),
                   [](uint32_t pixel) { return pixel | kOpaque; });
    return shot;
}

uint32_t Screenshot::At(CPoint point) const
{
    if (!CRect::FromSize(mSize).Contains(point))
        throw std::out_of_range("The point lies outside the screenshot");
    return mPixels[static_cast<size_t>(point.y) * mSize.x + point.x] & kColorMask;
}

// An area that reaches outside the shot throws from At.
Screenshot Screenshot::Cropped(const CRect& area) const
{
    Screenshot part(area.Size());
    auto pixel = part.mPixels.begin();
    for (int32_t y = area.top; y < area.bottom; ++y) {
        for (int32_t x = area.left; x < area.right; ++x)
            *pixel++ = At({x, y}) | kOpaque;
    }
    return part;
}

void Screenshot::SavePng(const std::string& path) const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = mSize.x;
    image.height = mSize.y;
    // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha.
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, mPixels.data(), 0, nullptr))
        throw std::runtime_error("Could not write " + path + ": " + image.message);
}

} // namespace Testing
