// What the pixel engine's tests share.
#pragma once

#include "pixels/heap/VirtualHeap.h"
#include "runtime/errors/SystemError.h"
#include "runtime/system/Service.h"
#include "support/PixmapSamples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

constexpr int32_t kDepths[] = {8, 16, 32};

// Gives each test a process-wide heap of its own.
class HeapTest : public testing::Test {
protected:
    ~HeapTest() override { Orvalo::CService::DestroyAll(); }

    static Orvalo::CVirtualHeap& Heap() { return *Orvalo::CVirtualHeap::GetInstance(); }
};

inline auto RaisesError(const char* keyPart)
{
    return testing::ThrowsMessage<Orvalo::CError>(testing::HasSubstr(keyPart));
}

inline auto RaisesSystemError(uint32_t code)
{
    return testing::Throws<Orvalo::CSystemError>(testing::Property(&Orvalo::CSystemError::GetCode, code));
}

} // namespace Testing
