// How the host calls a filter: the entry point, its selectors, and the parameter blocks that come with them.
#pragma once

#include "tavenir/Descriptor.h"
#include "tavenir/Display.h"
#include "tavenir/Suites.h"

namespace Tavenir {

// A run is parameters (only when the user is to be asked), prepare, start, perhaps continue, and finish.
enum class Selector : int16_t { kAbout, kParameters, kPrepare, kStart, kContinue, kFinish };

// The block is an AboutRecord for kAbout, and a FilterRecord for every other selector.
using EntryPoint = void (*)(Selector, void* block, intptr_t* data, Error* result);

using AbortProc = uint8_t (*)(); // not 0 when the user asks to stop
using ProgressProc = void (*)(int32_t done, int32_t total);
using HostProc = void (*)(int16_t selector, intptr_t* data);
using ProcessEventProc = void (*)(void* event);
// Takes what was written for the last output request, and makes room for the one now in the record.
using AdvanceStateProc = Error (*)();

struct ImageServicesProcs;

struct MonitorDescription {
    std::byte reserved[40];
};

struct PlatformData {
    void* mainWindow; // an HWND, or null
};

struct AboutRecord {
    const PlatformData* platformData;
    const BasicSuite* basicSuite;
    PluginRef pluginRef;
};

static_assert(offsetof(AboutRecord, basicSuite) == 8);
static_assert(offsetof(AboutRecord, pluginRef) == 16);

// What is being filtered.
enum class FilterCase : int16_t {
    kFlat = 1,
    kFlatSelected,
    kFloatingSelection,
    kEditableTransparency,
    kEditableTransparencySelected,
    kProtectedTransparency,
    kProtectedTransparencySelected,
};

// The geometry of the filter record again, for documents that 16 bits cannot measure.
struct Coordinates32 {
    uint32_t inUse; // set by the plug-in: these fields then replace the record's
    Point32 imageSize;
    Rect32 filterRect;
    Rect32 inRect;
    Rect32 outRect;
    Rect32 maskRect;
    Point32 floatingOffset;
    Point32 wholeSize;
};

static_assert(offsetof(Coordinates32, imageSize) == 4);
static_assert(offsetof(Coordinates32, filterRect) == 12);
static_assert(offsetof(Coordinates32, inRect) == 28);
static_assert(offsetof(Coordinates32, outRect) == 44);
static_assert(offsetof(Coordinates32, maskRect) == 60);
static_assert(offsetof(Coordinates32, floatingOffset) == 76);
static_assert(offsetof(Coordinates32, wholeSize) == 84);

// Packed to four bytes, so a pointer in it may be misaligned: copy such a member, and never refer or point to it.
#pragma pack(push, 4)
struct FilterRecord {
    std::byte reserved0[4];
    AbortProc abortProc;
    ProgressProc progressProc;
    std::byte reserved20[8];
    Point16 imageSize; // of the floating selection, when there is one
    std::byte reserved32[2];
    Rect16 filterRect;
    std::byte reserved42[14];
    int32_t maxSpace; // on entry the memory offered; on return what the plug-in takes
    int32_t bufferSpace;
    Rect16 inRect;
    int16_t inFirstPlane;
    int16_t inLastPlane;
    Rect16 outRect;
    int16_t outFirstPlane;
    int16_t outLastPlane;
    std::byte reserved88[12];
    void* outData; // the requested planes, interleaved
    int32_t outRowBytes;
    uint8_t isFloating;
    uint8_t hasMask;
    uint8_t autoMask;
    std::byte reserved115[1];
    Rect16 maskRect;
    std::byte reserved124[20];
    uint32_t hostSignature;
    HostProc hostProc;
    ImageMode imageMode;
    std::byte reserved158[2];
    int32_t horizontalResolution; // pixels an inch, in 16.16 fixed point
    int32_t verticalResolution;
    Point16 floatingOffset; // where in the document the top left of filterRect lies
    Point16 wholeSize;      // of the document
    MonitorDescription monitor;
    const PlatformData* platformData;
    const BufferProcs* bufferProcs;
    const ResourceProcs* resourceProcs;
    ProcessEventProc processEvent;
    DisplayPixelsProc displayPixels;
    const HandleProcs* handleProcs;
    std::byte reserved264[4];
    FilterCase filterCase;
    std::byte reserved270[10];
    AdvanceStateProc advanceState;
    std::byte reserved288[32];
    ColorServicesProc colorServices;
    std::byte reserved328[2];
    int16_t inTransparencyPlanes;
    std::byte reserved332[8];
    int16_t outTransparencyPlanes;
    std::byte reserved342[42];
    const ImageServicesProcs* imageServicesProcs;
    const PropertyProcs* propertyProcs;
    std::byte reserved400[32];
    DescriptorParameters* descriptorParameters;
    std::byte reserved440[8];
    const ChannelPortProcs* channelPortProcs;
    const DocumentDescription* document;
    const BasicSuite* basicSuite;
    PluginRef pluginRef;
    std::byte reserved480[24];
    Coordinates32* coordinates32; // may be null
};
#pragma pack(pop)

static_assert(offsetof(FilterRecord, abortProc) == 4);
static_assert(offsetof(FilterRecord, progressProc) == 12);
static_assert(offsetof(FilterRecord, imageSize) == 28);
static_assert(offsetof(FilterRecord, filterRect) == 34);
static_assert(offsetof(FilterRecord, maxSpace) == 56);
static_assert(offsetof(FilterRecord, bufferSpace) == 60);
static_assert(offsetof(FilterRecord, inRect) == 64);
static_assert(offsetof(FilterRecord, inFirstPlane) == 72);
static_assert(offsetof(FilterRecord, inLastPlane) == 74);
static_assert(offsetof(FilterRecord, outRect) == 76);
static_assert(offsetof(FilterRecord, outFirstPlane) == 84);
static_assert(offsetof(FilterRecord, outLastPlane) == 86);
static_assert(offsetof(FilterRecord, outData) == 100);
static_assert(offsetof(FilterRecord, outRowBytes) == 108);
static_assert(offsetof(FilterRecord, isFloating) == 112);
static_assert(offsetof(FilterRecord, hasMask) == 113);
static_assert(offsetof(FilterRecord, autoMask) == 114);
static_assert(offsetof(FilterRecord, maskRect) == 116);
static_assert(offsetof(FilterRecord, hostSignature) == 144);
static_assert(offsetof(FilterRecord, hostProc) == 148);
static_assert(offsetof(FilterRecord, imageMode) == 156);
static_assert(offsetof(FilterRecord, horizontalResolution) == 160);
static_assert(offsetof(FilterRecord, verticalResolution) == 164);
static_assert(offsetof(FilterRecord, floatingOffset) == 168);
static_assert(offsetof(FilterRecord, wholeSize) == 172);
static_assert(offsetof(FilterRecord, monitor) == 176);
static_assert(offsetof(FilterRecord, platformData) == 216);
static_assert(offsetof(FilterRecord, bufferProcs) == 224);
static_assert(offsetof(FilterRecord, resourceProcs) == 232);
static_assert(offsetof(FilterRecord, processEvent) == 240);
static_assert(offsetof(FilterRecord, displayPixels) == 248);
static_assert(offsetof(FilterRecord, handleProcs) == 256);
static_assert(offsetof(FilterRecord, filterCase) == 268);
static_assert(offsetof(FilterRecord, advanceState) == 280);
static_assert(offsetof(FilterRecord, colorServices) == 320);
static_assert(offsetof(FilterRecord, inTransparencyPlanes) == 330);
static_assert(offsetof(FilterRecord, outTransparencyPlanes) == 340);
static_assert(offsetof(FilterRecord, imageServicesProcs) == 384);
static_assert(offsetof(FilterRecord, propertyProcs) == 392);
static_assert(offsetof(FilterRecord, descriptorParameters) == 432);
static_assert(offsetof(FilterRecord, channelPortProcs) == 448);
static_assert(offsetof(FilterRecord, document) == 456);
static_assert(offsetof(FilterRecord, basicSuite) == 464);
static_assert(offsetof(FilterRecord, pluginRef) == 472);
static_assert(offsetof(FilterRecord, coordinates32) == 504);

} // namespace Tavenir
