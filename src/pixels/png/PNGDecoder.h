// Decodes 8-bit PNG images of every colour type, interlaced or not, into planes: grey, or red, green and blue, and then
// alpha if the image has any transparency. Chunk checksums and chunk order are not checked.
#pragma once

#include "pixels/png/PNGFormat.h"

#include <memory>
#include <vector>

namespace Orvalo {

class CContainer;
class CMemoryContainer;
class CStream;

class CPNGDecoder : public CPNGFormat {
public:
    void Reset() override;

    // Null for an unknown colour type; any other bad data raises CError. The stream is left big-endian.
    std::unique_ptr<CMemoryPixmap> Decode(CStream& stream);
    // From the container's start.
    std::unique_ptr<CMemoryPixmap> DecodeFrom(CContainer& container);

protected:
    // A handler gets the chunk's data, and answers whether to read on.
    virtual bool HandleIDAT(CContainer& chunk);
    virtual bool HandlePLTE(CContainer& chunk);
    virtual bool HandleTRNS(CContainer& chunk);
    // Every other chunk, colour spaces and texts among them: none changes how the samples are read.
    virtual bool HandleUnknownChunk(uint32_t /*type*/, CContainer& /*chunk*/) { return true; }

private:
    static bool CheckSignature(std::span<const uint8_t> bytes);
    static void ReadSignature(CStream& stream);
    // Returns the chunk's type.
    static uint32_t ReadChunk(CStream& stream, CMemoryContainer& chunk);
    void ReadHeader(CStream& stream);
    void ReadChunks(CStream& stream);
    bool HandleChunk(uint32_t type, CContainer& chunk);
    void Inflate(std::span<uint8_t> data) const;

    std::vector<uint8_t> mCompressed;
};

} // namespace Orvalo
