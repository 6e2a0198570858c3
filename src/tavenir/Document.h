// The document as a plug-in may read it: layers, their channels, and the ports that deliver a channel's samples.
#pragma once

#include "tavenir/Procedures.h"

namespace Tavenir {

using ReadPort = struct OpaqueReadPort*;

struct ChannelDescription {
    std::byte reserved0[8];
    const ChannelDescription* next;
    ReadPort port;
    Rect32 bounds; // in document coordinates
    std::byte reserved40[20];
    uint8_t used; // the user has this channel switched on
};

static_assert(offsetof(ChannelDescription, next) == 8);
static_assert(offsetof(ChannelDescription, port) == 16);
static_assert(offsetof(ChannelDescription, bounds) == 24);
static_assert(offsetof(ChannelDescription, used) == 60);

struct LayerDescription {
    std::byte reserved0[8];
    const LayerDescription* next;
    const ChannelDescription* colorChannels;
    const ChannelDescription* transparency;
    const ChannelDescription* layerMask;
};

static_assert(offsetof(LayerDescription, next) == 8);
static_assert(offsetof(LayerDescription, colorChannels) == 16);
static_assert(offsetof(LayerDescription, transparency) == 24);
static_assert(offsetof(LayerDescription, layerMask) == 32);

// Members named in the plural head a list. Any may be null.
struct DocumentDescription {
    static constexpr int32_t kVersionWithLayers = 2;
    static constexpr int32_t kVersionWithFurtherMask = 4;

    std::byte reserved0[4];
    int32_t version;
    std::byte reserved8[800];
    const ChannelDescription* targetColorChannels;
    const ChannelDescription* targetTransparency;
    const ChannelDescription* targetLayerMask;
    const ChannelDescription* mergedColorChannels;
    const ChannelDescription* mergedTransparency;
    const ChannelDescription* alphaChannels;
    const ChannelDescription* selection; // always of 8 bits
    std::byte reserved864[8];
    const LayerDescription* layers;
    std::byte reserved880[40];
    const ChannelDescription* targetFurtherMask;
};

static_assert(offsetof(DocumentDescription, version) == 4);
static_assert(offsetof(DocumentDescription, targetColorChannels) == 808);
static_assert(offsetof(DocumentDescription, targetTransparency) == 816);
static_assert(offsetof(DocumentDescription, targetLayerMask) == 824);
static_assert(offsetof(DocumentDescription, mergedColorChannels) == 832);
static_assert(offsetof(DocumentDescription, mergedTransparency) == 840);
static_assert(offsetof(DocumentDescription, alphaChannels) == 848);
static_assert(offsetof(DocumentDescription, selection) == 856);
static_assert(offsetof(DocumentDescription, layers) == 872);
static_assert(offsetof(DocumentDescription, targetFurtherMask) == 920);

// Where a read puts its samples. `data` is the place of the top left one.
struct PixelMemory {
    void* data;
    int32_t rowBits;
    int32_t columnBits;
    int32_t bitOffset;
    int32_t depth;
};

static_assert(offsetof(PixelMemory, rowBits) == 8);
static_assert(offsetof(PixelMemory, columnBits) == 12);
static_assert(offsetof(PixelMemory, bitOffset) == 16);
static_assert(offsetof(PixelMemory, depth) == 20);

// Two equal rectangles ask for the samples as they are.
struct ReadScaling {
    Rect32 source;
    Rect32 destination;
};

static_assert(offsetof(ReadScaling, destination) == 16);

// The older way to read; ChannelPortsSuite is the newer.
struct ChannelPortProcs {
    int16_t version;
    int16_t count;
    void* other0;
    Error (*readPixels)(ReadPort, const ReadScaling*, const Rect32* area, const PixelMemory*, Rect32* written);
};

static_assert(offsetof(ChannelPortProcs, count) == 2);
static_assert(offsetof(ChannelPortProcs, readPixels) == TableEntry(1));

} // namespace Tavenir
