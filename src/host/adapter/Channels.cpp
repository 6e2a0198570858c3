/*
 * Picks channels out of the linked lists in the host's document description. Callers ask either
 * for a whole picture, as a colour list with its opacity, or for one channel by set and kind. Both
 * ways go through DescribeLayer for layers and the merged image, while alpha channels and the
 * selection are handled apart. Everything returned points into the host's description and is valid
 * no longer than that.
 */
#include "host/adapter/Channels.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

// Null for an index that is negative or past the end: in a list of three, 2 gives the last node,
// while 3 and -1 give null.
template <typename Node>
const Node* Nth(const Node* list, int32_t index)
{
    for (; list && index > 0; --index)
        list = list->next;
    return index == 0 ? list : nullptr;
}

// The target layer and the merged image are described as layers too. Any other set gives a layer without channels.
LayerDescription DescribeLayer(const DocumentDescription& document, ChannelSet set)
{
    if (set == ChannelSet::kTargetLayer) {
        return {.colorChannels = document.targetColorChannels,
                .transparency = document.targetTransparency,
                .layerMask = document.targetLayerMask};
    }
    if (set == ChannelSet::kMergedImage)
        return {.colorChannels = document.mergedColorChannels, .transparency = document.mergedTransparency};

    // The layer list may be looked at only from this version on. The named sets are negative, so
    // those that get this far, such as kNone at -5, find no layer.
    const bool hasLayers = document.version >= DocumentDescription::kVersionWithLayers;
    const LayerDescription* layer = hasLayers ? Nth(document.layers, static_cast<int32_t>(set)) : nullptr;
    return layer ? *layer : LayerDescription{};
}

const ChannelDescription* GetFurtherMask(const DocumentDescription& document)
{
    return document.version >= DocumentDescription::kVersionWithFurtherMask ? document.targetFurtherMask : nullptr;
}

// Visible colours come first, then the layer mask, the further mask and the alpha channels. Only
// the colours bring an opacity with them.
ImageChannels GetTargetChannels(const DocumentDescription& document)
{
    if (const ChannelDescription* color = FirstUsed(document.targetColorChannels))
        return {color, document.targetTransparency};
    for (const ChannelDescription* mask : {document.targetLayerMask, GetFurtherMask(document)}) {
        if (mask && mask->used)
            return {mask};
    }
    return {FirstUsed(document.alphaChannels)};
}

} // namespace

const ChannelDescription* FirstUsed(const ChannelDescription* channels)
{
    while (channels && !channels->used)
        channels = channels->next;
    return channels;
}

ImageChannels GetChannelsForSelector(const DocumentDescription& document, ChannelSet set)
{
    if (set == ChannelSet::kTargetLayer)
        return GetTargetChannels(document);
    // Without merged colours, the first visible alpha channel stands in, with no opacity.
    if (set == ChannelSet::kMergedImage && !document.mergedColorChannels)
        return {FirstUsed(document.alphaChannels)};

    const LayerDescription layer = DescribeLayer(document, set);
    return {layer.colorChannels, layer.transparency};
}

const ChannelDescription* GetChannel(const DocumentDescription& document, ChannelSet set, ChannelKind kind)
{
    // Here the kind is a plain index: kTransparency, which is 4, means the fifth alpha channel.
    if (set == ChannelSet::kAlphaChannels)
        return Nth(document.alphaChannels, static_cast<int32_t>(kind));
    if (set == ChannelSet::kSelection)
        return document.selection;

    const LayerDescription layer = DescribeLayer(document, set);
    switch (kind) {
    case ChannelKind::kColor0:
    case ChannelKind::kColor1:
    case ChannelKind::kColor2:
    case ChannelKind::kColor3:
        return Nth(layer.colorChannels, static_cast<int32_t>(kind));
    case ChannelKind::kTransparency:
        return layer.transparency;
    case ChannelKind::kLayerMask:
        return layer.layerMask;
    case ChannelKind::kFurtherMask:
        // The document describes this mask for the target layer alone.
        return set == ChannelSet::kTargetLayer ? GetFurtherMask(document) : nullptr;
    }
    return nullptr;
}

} // namespace Orvalo
