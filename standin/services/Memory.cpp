#include "standin/services/Memory.h"

#include <algorithm>

namespace StandIn {

using namespace Tavenir;

namespace {

// Fresh memory is not zero, so that a plug-in which relies on that is found out.
constexpr char kJunk = '\xA5';

size_t CheckedSize(int32_t size)
{
    Require(size >= 0, "a negative size");
    return size;
}

} // namespace

Memory::Memory(FilterRecord& record) : mRecord(record)
{
    static constexpr HandleProcs kHandleProcs = {
        .version = 1,
        .count = 8,
        .create = Serve<&Memory::NewHandle>(),
        .dispose = Serve<&Memory::DisposeHandle>(),
        .getSize = Serve<&Memory::GetHandleSize>(),
        .setSize = Serve<&Memory::ResizeHandle>(),
        .lock = Serve<&Memory::LockHandle>(),
        .unlock = Serve<&Memory::UnlockHandle>(),
        .recoverSpace = [](int32_t) {},
        .disposeRegular = Serve<&Memory::DisposeHandle>(),
    };
    static constexpr BufferProcs kBufferProcs = {
        .version = 1,
        .count = 5,
        .allocate = Serve<&Memory::AllocateBuffer>(),
        .lock = Serve<&Memory::LockBuffer>(),
        .unlock = Serve<&Memory::UnlockBuffer>(),
        .free = Serve<&Memory::FreeBuffer>(),
        .getSpace = Serve<&Memory::GetBufferSpace>(),
    };
    record.handleProcs = &kHandleProcs;
    record.bufferProcs = &kBufferProcs;
}

char* Memory::Lockable::Lock()
{
    ++locks;
    bytes.reserve(1); // null would mean failure
    return bytes.data();
}

void Memory::Lockable::Unlock()
{
    Require(locks > 0, "unlocking what is not locked");
    --locks;
}

Handle Memory::MakeHandle(std::string_view bytes)
{
    return mHandles.Lend({{bytes.begin(), bytes.end()}});
}

std::string_view Memory::BytesOf(Handle handle)
{
    const std::vector<char>& bytes = mHandles[handle].bytes;
    return {bytes.data(), bytes.size()};
}

Handle Memory::NewHandle(int32_t size)
{
    MayFail(Call::kNewHandle);
    return mHandles.Lend({std::vector(CheckedSize(size), kJunk)});
}

void Memory::DisposeHandle(Handle handle)
{
    mHandles.TakeBack(handle);
}

void Memory::ResizeHandle(Handle handle, int32_t size)
{
    MayFail(Call::kResizeHandle);
    Require(mHandles[handle].locks == 0, "resizing a locked handle");
    mHandles[handle].bytes.resize(CheckedSize(size), kJunk);
}

void Memory::AllocateBuffer(int32_t size, BufferId* buffer)
{
    MayFail(Call::kAllocateBuffer);
    *buffer = mBuffers.Lend({std::vector(CheckedSize(size), kJunk)});
}

void* Memory::MakeBlock(size_t size)
{
    auto block = std::make_unique_for_overwrite<char[]>(size);
    char* bytes = block.get();
    std::fill_n(bytes, size, kJunk);
    mBlocks.emplace(bytes, std::move(block));
    return bytes;
}

void Memory::AllocateBlock(size_t size, void** block)
{
    MayFail(Call::kAllocateBlock);
    *block = MakeBlock(size);
}

void Memory::FreeBlock(void* block)
{
    Require(mBlocks.erase(block), "unknown block");
}

void Memory::ListLeaks(std::vector<std::string>& leaks) const
{
    mHandles.ListLeaks(leaks);
    mBuffers.ListLeaks(leaks);
    ListLeak(leaks, "block", mBlocks.size());
}

} // namespace StandIn
