#include "runtime/io/Stream.h"

#include <algorithm>
#include <array>

#include "runtime/io/MemoryContainer.h"

namespace Orvalo {
namespace {

template <typename Number>
Number InStreamOrder(const CStream& stream, Number value)
{
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof value>>(value);
    if (stream.GetSwap())
        std::ranges::reverse(bytes);
    return std::bit_cast<Number>(bytes);
}

template <typename Number>
Number GetNumber(CStream& stream)
{
    Number stored{};
    stream.Read(&stored, sizeof stored);
    return InStreamOrder(stream, stored);
}

template <typename Number>
CStream& ReadNumber(CStream& stream, Number& value)
{
    value = GetNumber<Number>(stream);
    return stream;
}

template <typename Number>
CStream& WriteNumber(CStream& stream, Number value)
{
    const Number stored = InStreamOrder(stream, value);
    return stream.Write(&stored, sizeof stored);
}

} // namespace

uint8_t CStream::GetUInt8()
{
    return GetNumber<uint8_t>(*this);
}

uint16_t CStream::GetUInt16()
{
    return GetNumber<uint16_t>(*this);
}

uint32_t CStream::GetUInt32()
{
    return GetNumber<uint32_t>(*this);
}

CStream& CStream::ReadUInt8(uint8_t& value)
{
    return ReadNumber(*this, value);
}

CStream& CStream::ReadUInt16(uint16_t& value)
{
    return ReadNumber(*this, value);
}

CStream& CStream::ReadUInt32(uint32_t& value)
{
    return ReadNumber(*this, value);
}

CStream& CStream::ReadInt32(int32_t& value)
{
    return ReadNumber(*this, value);
}

CStream& CStream::WriteUInt8(uint8_t value)
{
    return WriteNumber(*this, value);
}

CStream& CStream::WriteUInt16(uint16_t value)
{
    return WriteNumber(*this, value);
}

CStream& CStream::WriteUInt32(uint32_t value)
{
    return WriteNumber(*this, value);
}

CStream& CStream::ReadIntoContainer(CMemoryContainer& container, uint64_t count)
{
    RequireReadable(count);
    container.SetSize(count);
    Read(container.GetBytes().data(), count);
    container.SetReadPosition(0);
    container.SetSwap(mSwap);
    return *this;
}

CStream& CStream::WriteContainer(const CMemoryContainer& container)
{
    return Write(container.GetBytes().data(), container.GetSize());
}

} // namespace Orvalo
