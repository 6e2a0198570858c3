// The data that a plug-in attaches to the document. It lasts for the run, and is not saved with the picture.
#pragma once

#include "standin/services/Memory.h"

namespace StandIn {

class Resources : public Service<Resources> {
public:
    Resources(Tavenir::FilterRecord& record, Memory& memory);

    void Clear();

private:
    int16_t GetCount(uint32_t type) { return mResources[type].size(); }
    Tavenir::Handle Get(uint32_t type, int16_t index);
    void Remove(uint32_t type, int16_t index);
    void Add(uint32_t type, Tavenir::Handle data);

    Memory& mMemory;
    std::map<uint32_t, std::vector<Tavenir::Handle>> mResources;
};

} // namespace StandIn
