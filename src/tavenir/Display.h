// What the host does on the screen for a plug-in: drawing pixels as the document shows them, and picking a colour.
#pragma once

#include "tavenir/Types.h"

namespace Tavenir {

// The opacity of a pixel map, in samples as deep as the map's own.
struct PixelMask {
    const PixelMask* next;
    const void* data;
    int32_t rowBytes;
    int32_t columnBytes;
    int32_t kind;
};

static_assert(offsetof(PixelMask, data) == 8);
static_assert(offsetof(PixelMask, rowBytes) == 16);
static_assert(offsetof(PixelMask, columnBytes) == 20);
static_assert(offsetof(PixelMask, kind) == 24);

// `base` and the mask's data are those of the pixel at the top left of `bounds`.
struct PixelMap {
    static constexpr int32_t kFirstVersion = 1;

    int32_t version;
    Rect32 bounds;
    int32_t imageMode; // an ImageMode
    int32_t rowBytes;
    int32_t columnBytes;
    int32_t planeBytes;
    const void* base;
    const void* colorMatrix;
    const PixelMask* mask;
    // The point, in the coordinates of the whole picture, that the top left of `bounds` stands for. It keeps the
    // checkerboard behind neighbouring maps in step.
    int32_t maskPhaseRow;
    int32_t maskPhaseColumn;
    std::byte laterVersions[16];
};

static_assert(offsetof(PixelMap, bounds) == 4);
static_assert(offsetof(PixelMap, imageMode) == 20);
static_assert(offsetof(PixelMap, rowBytes) == 24);
static_assert(offsetof(PixelMap, columnBytes) == 28);
static_assert(offsetof(PixelMap, planeBytes) == 32);
static_assert(offsetof(PixelMap, base) == 40);
static_assert(offsetof(PixelMap, colorMatrix) == 48);
static_assert(offsetof(PixelMap, mask) == 56);
static_assert(offsetof(PixelMap, maskPhaseRow) == 64);
static_assert(offsetof(PixelMap, maskPhaseColumn) == 68);
static_assert(sizeof(PixelMap) == 88);

// Draws the part `source` of the map into an HDC, with its top left at (column, row).
using DisplayPixelsProc = Error (*)(const PixelMap*, const Rect32* source, int32_t row, int32_t column, void* context);

enum class ColorSpace : uint16_t { kRgb, kHsb, kCmyk, kLab, kGray, kHsl };

struct TavenirColorPickerRecord {
    static constexpr uint16_t kChooseColor = 0;

    uint32_t size = sizeof(TavenirColorPickerRecord);
    uint16_t selector = kChooseColor;
    ColorSpace sourceSpace = ColorSpace::kRgb;
    ColorSpace resultSpace = ColorSpace::kRgb;
    uint8_t flags[2] = {};
    void* reserved16[2] = {};
    uint16_t components[4] = {}; // from 0 to 255; in and out
    void* reserved40[2] = {};
};

static_assert(offsetof(TavenirColorPickerRecord, selector) == 4);
static_assert(offsetof(TavenirColorPickerRecord, sourceSpace) == 6);
static_assert(offsetof(TavenirColorPickerRecord, resultSpace) == 8);
static_assert(offsetof(TavenirColorPickerRecord, flags) == 10);
static_assert(offsetof(TavenirColorPickerRecord, reserved16) == 16);
static_assert(offsetof(TavenirColorPickerRecord, components) == 32);
static_assert(sizeof(TavenirColorPickerRecord) == 56);

// kNoError when the user chose a colour.
using ColorServicesProc = Error (*)(TavenirColorPickerRecord*);

} // namespace Tavenir
