// The tables of procedures that hang from the filter record: memory, resources and properties.
//
// A table begins with its version and the number of its entries. An older host has a shorter table, and any entry may
// be null, so look entries up with FindProcedure.
#pragma once

#include "tavenir/Types.h"

namespace Tavenir {

// The offset of a table's n-th entry, counted from 0.
constexpr size_t TableEntry(size_t index)
{
    return 8 + index * sizeof(void*);
}

// Null when the table is missing or too short, or has no such procedure: FindProcedure(handles, &HandleProcs::lock).
template <typename Table, typename Procedure>
Procedure FindProcedure(const Table* table, Procedure Table::*entry)
{
    if (!table || table->count <= 0)
        return nullptr;
    const size_t offset = reinterpret_cast<const char*>(&(table->*entry)) - reinterpret_cast<const char*>(table);
    return offset < TableEntry(table->count) ? table->*entry : nullptr;
}

struct HandleProcs {
    int16_t version;
    int16_t count;
    Handle (*create)(int32_t size); // null when there is no room
    void (*dispose)(Handle);
    int32_t (*getSize)(Handle);
    Error (*setSize)(Handle, int32_t size);
    char* (*lock)(Handle, uint8_t moveHigh);
    void (*unlock)(Handle);
    void (*recoverSpace)(int32_t size);
    void (*disposeRegular)(Handle);
};

static_assert(offsetof(HandleProcs, count) == 2);
static_assert(offsetof(HandleProcs, create) == TableEntry(0));
static_assert(offsetof(HandleProcs, dispose) == TableEntry(1));
static_assert(offsetof(HandleProcs, getSize) == TableEntry(2));
static_assert(offsetof(HandleProcs, setSize) == TableEntry(3));
static_assert(offsetof(HandleProcs, lock) == TableEntry(4));
static_assert(offsetof(HandleProcs, unlock) == TableEntry(5));
static_assert(offsetof(HandleProcs, recoverSpace) == TableEntry(6));
static_assert(offsetof(HandleProcs, disposeRegular) == TableEntry(7));

using BufferId = struct OpaqueBuffer*;

struct BufferProcs {
    int16_t version;
    int16_t count;
    Error (*allocate)(int32_t size, BufferId* buffer);
    char* (*lock)(BufferId, uint8_t moveHigh);
    void (*unlock)(BufferId);
    void (*free)(BufferId);
    int32_t (*getSpace)();
};

static_assert(offsetof(BufferProcs, count) == 2);
static_assert(offsetof(BufferProcs, allocate) == TableEntry(0));
static_assert(offsetof(BufferProcs, lock) == TableEntry(1));
static_assert(offsetof(BufferProcs, unlock) == TableEntry(2));
static_assert(offsetof(BufferProcs, free) == TableEntry(3));
static_assert(offsetof(BufferProcs, getSpace) == TableEntry(4));

// Data that plug-ins keep in the document. Indices count from 1, and the handles stay the host's.
struct ResourceProcs {
    int16_t version;
    int16_t count;
    int16_t (*getCount)(uint32_t type);
    Handle (*get)(uint32_t type, int16_t index);
    void (*remove)(uint32_t type, int16_t index);
    Error (*add)(uint32_t type, Handle data); // keeps a copy
};

static_assert(offsetof(ResourceProcs, count) == 2);
static_assert(offsetof(ResourceProcs, getCount) == TableEntry(0));
static_assert(offsetof(ResourceProcs, get) == TableEntry(1));
static_assert(offsetof(ResourceProcs, remove) == TableEntry(2));
static_assert(offsetof(ResourceProcs, add) == TableEntry(3));

// A property is simple (a number) or complex (bytes in a handle). Either out-pointer may be null; a handle that `get`
// hands out is the caller's to dispose of.
struct PropertyProcs {
    int16_t version;
    int16_t count;
    Error (*get)(uint32_t signature, uint32_t key, int32_t index, intptr_t* simple, Handle* complex);
    Error (*set)(uint32_t signature, uint32_t key, int32_t index, intptr_t simple, Handle complex);
};

static_assert(offsetof(PropertyProcs, count) == 2);
static_assert(offsetof(PropertyProcs, get) == TableEntry(0));
static_assert(offsetof(PropertyProcs, set) == TableEntry(1));

namespace Property {
// Under Signature::kTavenir.
constexpr uint32_t kVersion = Code("vers");
constexpr uint32_t kTileSize = Code("TSiz");
constexpr uint32_t kPlayInProgress = Code("plip");
constexpr uint32_t kWatch = Code("wtch"); // set while the host is to show that it is busy
constexpr uint32_t kToolTips = Code("tltp");
constexpr uint32_t kXmpPacket = Code("xmpd"); // complex
// Under Signature::kAdapter.
constexpr uint32_t kAdaptedHost = Code("TVAh");
constexpr uint32_t kAdaptedVersion = Code("TVAv");
} // namespace Property

} // namespace Tavenir
