// The interface through which every binary record is read and written. Numbers are little-endian, or big-endian when
// the stream is set to swap; raw bytes are never swapped.
#pragma once

#include <bit>
#include <cstdint>

namespace Orvalo {

class CMemoryContainer;

class CStream {
public:
    virtual ~CStream() = default;

    // Reading or skipping more than there is raises CError and leaves the position alone.
    virtual CStream& Read(void* buffer, uint64_t count) = 0;
    virtual CStream& Write(const void* buffer, uint64_t count) = 0;
    virtual void SkipRead(uint64_t count) = 0;
    virtual void SkipWrite(uint64_t count) = 0;
    // Raises that same error without reading. Call it before allocating room for a stored length.
    virtual void RequireReadable(uint64_t count) const = 0;

    bool GetSwap() const { return mSwap; }
    void SetSwap(bool swap) { mSwap = swap; }

    bool GetBool() { return GetUInt8() != 0; }
    uint8_t GetUInt8();
    uint16_t GetUInt16();
    uint32_t GetUInt32();
    int32_t GetInt32() { return static_cast<int32_t>(GetUInt32()); }
    float GetFloat() { return std::bit_cast<float>(GetUInt32()); }

    CStream& ReadUInt8(uint8_t& value);
    CStream& ReadUInt16(uint16_t& value);
    CStream& ReadUInt32(uint32_t& value);
    CStream& ReadInt32(int32_t& value);

    CStream& WriteBool(bool value) { return WriteUInt8(value ? 1 : 0); }
    CStream& WriteUInt8(uint8_t value);
    CStream& WriteUInt16(uint16_t value);
    CStream& WriteUInt32(uint32_t value);
    CStream& WriteInt32(int32_t value) { return WriteUInt32(static_cast<uint32_t>(value)); }
    CStream& WriteFloat(float value) { return WriteUInt32(std::bit_cast<uint32_t>(value)); }

    // Makes the next `count` bytes the container's contents, to be read from its start in this stream's byte order.
    CStream& ReadIntoContainer(CMemoryContainer& container, uint64_t count);
    // Writes all of the container, wherever its position is.
    CStream& WriteContainer(const CMemoryContainer& container);

private:
    bool mSwap = false;
};

} // namespace Orvalo
