// The picture as the filter meets it: one layer, read through channel ports and written tile by tile.
//
// The channels are a copy, so reads give the original pixels however much has been written. They lie plane by plane
// as they are read, and the picture interleaved as it is written, so both directions copy whole rows.
#pragma once

#include "standin/Picture.h"
#include "standin/services/Ledger.h"

namespace StandIn {

class Document : public Service<Document> {
public:
    Document(Tavenir::FilterRecord& record, Picture picture, const RunOptions& options);

    static const Tavenir::ChannelPortsSuite& Suite();

    bool HasOpenRequest() const { return mRequest.has_value(); }
    const std::vector<Tavenir::Rect32>& WrittenTiles() const { return mWrittenTiles; }
    Picture TakePicture() { return std::move(mPicture); }

private:
    struct Channel {
        Picture samples;
        Tavenir::ChannelDescription description;
    };

    struct Request {
        Tavenir::Rect32 area;
        int firstPlane;
        size_t pixelBytes;
        size_t rowBytes;
    };

    void DescribeChannels(const Tavenir::Rect32& layerBounds);
    void DescribeGeometry(bool isFloating);
    void DescribeFormat(bool isFloating);

    const Channel& ChannelOf(Tavenir::ReadPort port) const;
    void Read(Tavenir::ReadPort port, int32_t level, const Tavenir::Rect32* area, const Tavenir::PixelMemory* memory);
    void ReadScaled(Tavenir::ReadPort port, const Tavenir::ReadScaling* scaling, const Tavenir::Rect32* area,
                    const Tavenir::PixelMemory* memory, Tavenir::Rect32* written);

    void AdvanceState();
    Tavenir::Rect32 RequestedArea() const;
    void OpenRequest(const Tavenir::Rect32& area);
    void Commit(const Request& request);

    Tavenir::FilterRecord& mRecord;
    Picture mPicture;
    Tavenir::Rect32 mFiltered; // the part of the picture that the filter's coordinates are relative to
    std::vector<Channel> mChannels;
    Tavenir::LayerDescription mLayer = {};
    Tavenir::DocumentDescription mDescription = {};
    Tavenir::Coordinates32 mCoordinates = {};

    std::optional<Request> mRequest;
    std::vector<uint8_t> mTile;
    std::vector<Tavenir::Rect32> mWrittenTiles;
};

} // namespace StandIn
