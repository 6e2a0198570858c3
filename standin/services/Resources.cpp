#include "standin/services/Resources.h"

namespace StandIn {

using namespace Tavenir;

Resources::Resources(FilterRecord& record, Memory& memory) : mMemory(memory)
{
    static constexpr ResourceProcs kProcs = {
        .version = 1,
        .count = 4,
        .getCount = Serve<&Resources::GetCount>(),
        .get = Serve<&Resources::Get>(),
        .remove = Serve<&Resources::Remove>(),
        .add = Serve<&Resources::Add>(),
    };
    record.resourceProcs = &kProcs;
}

void Resources::Clear()
{
    for (const auto& [type, handles] : std::exchange(mResources, {}))
        for (const Handle handle : handles)
            mMemory.DisposeHandle(handle);
}

Handle Resources::Get(uint32_t type, int16_t index)
{
    if (index < 1 || index > GetCount(type))
        throw Refusal();
    return mResources[type][index - 1];
}

void Resources::Remove(uint32_t type, int16_t index)
{
    const Handle handle = Get(type, index);
    std::erase(mResources[type], handle);
    mMemory.DisposeHandle(handle);
}

void Resources::Add(uint32_t type, Handle data)
{
    MayFail(Call::kNewHandle);
    mResources[type].push_back(mMemory.MakeHandle(mMemory.BytesOf(data)));
}

} // namespace StandIn
