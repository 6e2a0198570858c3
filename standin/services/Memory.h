// The three kinds of memory that the host lends: handles, buffers, and the basic suite's blocks.
#pragma once

#include "standin/services/Loans.h"

#include <memory>

namespace StandIn {

class Memory : public Service<Memory> {
public:
    explicit Memory(Tavenir::FilterRecord& record);

    // For the other services. These are never made to fail.
    Tavenir::Handle MakeHandle(std::string_view bytes);
    std::string_view BytesOf(Tavenir::Handle handle);
    void DisposeHandle(Tavenir::Handle handle);
    void* MakeBlock(size_t size);

    // For the basic suite.
    void AllocateBlock(size_t size, void** block);
    void FreeBlock(void* block);

    void ListLeaks(std::vector<std::string>& leaks) const;

private:
    struct Lockable {
        std::vector<char> bytes;
        int locks = 0;

        char* Lock();
        void Unlock();
    };

    Tavenir::Handle NewHandle(int32_t size);
    int32_t GetHandleSize(Tavenir::Handle handle) { return mHandles[handle].bytes.size(); }
    void ResizeHandle(Tavenir::Handle handle, int32_t size);
    char* LockHandle(Tavenir::Handle handle, bool) { return mHandles[handle].Lock(); }
    void UnlockHandle(Tavenir::Handle handle) { mHandles[handle].Unlock(); }

    void AllocateBuffer(int32_t size, Tavenir::BufferId* buffer);
    char* LockBuffer(Tavenir::BufferId buffer, bool) { return mBuffers[buffer].Lock(); }
    void UnlockBuffer(Tavenir::BufferId buffer) { mBuffers[buffer].Unlock(); }
    void FreeBuffer(Tavenir::BufferId buffer) { mBuffers.TakeBack(buffer); }
    int32_t GetBufferSpace() const { return mRecord.maxSpace; }

    const Tavenir::FilterRecord& mRecord;
    Loans<Tavenir::Handle, Lockable> mHandles{"handle"};
    Loans<Tavenir::BufferId, Lockable> mBuffers{"buffer"};
    std::map<void*, std::unique_ptr<char[]>> mBlocks;
};

} // namespace StandIn
