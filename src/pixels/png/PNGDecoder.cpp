#include "pixels/png/PNGDecoder.h"

#include "runtime/FourCC.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Exception.h"
#include "runtime/io/MemoryContainer.h"

#include <zlib.h>

namespace Orvalo {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr uint64_t kHeaderLength = 13;
constexpr uint8_t kAdaptiveFiltering = 0;
constexpr uint8_t kAdam7Interlace = 1;
// Deflate packs at most this many bytes into one.
constexpr uint64_t kDeflateRatio = 1032;

[[noreturn]] void ThrowInvalidHeader()
{
    throw CError("$$$/Orvalo/PNGDecoder/Error/InvalidHeader=The PNG header data is not valid.");
}

} // namespace

void CPNGDecoder::Reset()
{
    CPNGFormat::Reset();
    mCompressed = std::vector<uint8_t>();
}

std::unique_ptr<CMemoryPixmap> CPNGDecoder::DecodeFrom(CContainer& container)
{
    container.SetReadPosition(0);
    return Decode(container);
}

std::unique_ptr<CMemoryPixmap> CPNGDecoder::Decode(CStream& stream)
{
    const ScopeGuard forgetImage([this] { Reset(); });
    stream.SetSwap(true);
    ReadSignature(stream);
    ReadHeader(stream);
    ReadChunks(stream);

    if (mHeader.bitDepth != 8)
        throw CError("$$$/Orvalo/PNGDecoder/Error/InvalidDepth=The PNG pixel depth is not supported.");
    if (GetChannelCount() == 0)
        return nullptr;

    // A header may claim any size: data that could not fill it is refused before room is made for it.
    const size_t dataSize = *GetDataSize();
    if (dataSize > mCompressed.size() * kDeflateRatio)
        ThrowInvalidHeader();
    CMemoryBlock data(dataSize);
    Inflate(data.GetBytes());
    Unfilter(data.GetBytes());
    return PlacePixels(data.GetBytes());
}

bool CPNGDecoder::CheckSignature(std::span<const uint8_t> bytes)
{
    return std::ranges::equal(bytes, kSignature);
}

void CPNGDecoder::ReadSignature(CStream& stream)
{
    std::array<uint8_t, kSignature.size()> bytes;
    stream.Read(bytes.data(), bytes.size());
    if (!CheckSignature(bytes)) {
        throw CError("$$$/Orvalo/PNGDecoder/Error/InvalidSig="
                     "This is not valid PNG data. It does not begin with a proper signature.");
    }
}

uint32_t CPNGDecoder::ReadChunk(CStream& stream, CMemoryContainer& chunk)
{
    constexpr uint64_t kChecksumLength = 4;
    const uint32_t length = stream.GetUInt32();
    const uint32_t type = stream.GetUInt32();
    stream.ReadIntoContainer(chunk, length).SkipRead(kChecksumLength);
    return type;
}

void CPNGDecoder::ReadHeader(CStream& stream)
{
    CMemoryContainer chunk;
    if (ReadChunk(stream, chunk) != FourCC("IHDR") || chunk.GetSize() < kHeaderLength)
        ThrowInvalidHeader();

    mHeader.size = {chunk.GetInt32(), chunk.GetInt32()};
    mHeader.bitDepth = chunk.GetUInt8();
    mHeader.colorType = static_cast<ColorType>(chunk.GetUInt8());
    [[maybe_unused]] const uint8_t compressionMethod = chunk.GetUInt8();
    const uint8_t filterMethod = chunk.GetUInt8();
    mHeader.interlaced = chunk.GetUInt8() == kAdam7Interlace;

    if (mHeader.size.x < 0 || mHeader.size.y < 0 || filterMethod != kAdaptiveFiltering || !GetDataSize())
        ThrowInvalidHeader();
}

void CPNGDecoder::ReadChunks(CStream& stream)
{
    CMemoryContainer chunk;
    uint32_t type = 0;
    do {
        type = ReadChunk(stream, chunk);
    } while (type != FourCC("IEND") && HandleChunk(type, chunk));
}

bool CPNGDecoder::HandleChunk(uint32_t type, CContainer& chunk)
{
    switch (type) {
    case FourCC("IDAT"):
        return HandleIDAT(chunk);
    case FourCC("PLTE"):
        return HandlePLTE(chunk);
    case FourCC("tRNS"):
        return HandleTRNS(chunk);
    default:
        return HandleUnknownChunk(type, chunk);
    }
}

bool CPNGDecoder::HandleIDAT(CContainer& chunk)
{
    const size_t start = mCompressed.size();
    mCompressed.resize(start + chunk.GetSize());
    chunk.Read(mCompressed.data() + start, chunk.GetSize());
    return true;
}

bool CPNGDecoder::HandlePLTE(CContainer& chunk)
{
    constexpr uint64_t kEntryLength = 3;
    for (PaletteEntry& entry : std::span(mPalette).first(std::min(chunk.GetSize() / kEntryLength, mPalette.size())))
        chunk.ReadUInt8(entry.red).ReadUInt8(entry.green).ReadUInt8(entry.blue);
    return true;
}

bool CPNGDecoder::HandleTRNS(CContainer& chunk)
{
    if (mHeader.colorType == ColorType::kPalette) {
        for (PaletteEntry& entry : std::span(mPalette).first(std::min(chunk.GetSize(), mPalette.size())))
            chunk.ReadUInt8(entry.alpha);
        mHasTransparency = chunk.GetSize() > 0;
    } else if (mHeader.colorType == ColorType::kGray || mHeader.colorType == ColorType::kRgb) {
        for (uint16_t& value : std::span(mTransparentKey).first(static_cast<size_t>(GetChannelCount())))
            chunk.ReadUInt16(value);
        mHasTransparency = true;
    }
    return true;
}

void CPNGDecoder::Inflate(std::span<uint8_t> data) const
{
    auto length = static_cast<uLongf>(data.size());
    const int result = ::uncompress(data.data(), &length, mCompressed.data(), static_cast<uLong>(mCompressed.size()));
    if (result != Z_OK || length != data.size())
        ThrowInvalidHeader();
}

} // namespace Orvalo
