// Finding channels in the host's description of a document.
#pragma once

#include "tavenir/Document.h"

namespace Orvalo {

// From 0 upwards, a layer by its place in the document.
enum class ChannelSet : int32_t { kNone = -5, kAlphaChannels, kSelection, kMergedImage, kTargetLayer };

constexpr ChannelSet LayerChannels(int32_t layer)
{
    return static_cast<ChannelSet>(layer);
}

// Among the alpha channels, every value is just a place in their list.
enum class ChannelKind : int32_t { kColor0, kColor1, kColor2, kColor3, kTransparency, kLayerMask, kFurtherMask };

// What makes up a picture: the head of a list of colour channels, and their opacity. Either may be null.
struct ImageChannels {
    const Tavenir::ChannelDescription* first = nullptr;
    const Tavenir::ChannelDescription* transparency = nullptr;
};

// When the user is working on a mask or an alpha channel instead of the colours, that is the target layer's picture.
ImageChannels GetChannelsForSelector(const Tavenir::DocumentDescription& document, ChannelSet set);
// Null when there is no such channel.
const Tavenir::ChannelDescription* GetChannel(const Tavenir::DocumentDescription& document, ChannelSet set,
                                              ChannelKind kind);

// The first channel that the user has switched on, from this one onwards.
const Tavenir::ChannelDescription* FirstUsed(const Tavenir::ChannelDescription* channels);

} // namespace Orvalo
