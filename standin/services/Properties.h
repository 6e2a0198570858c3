// What the host tells about itself and the document: its properties, its edition, and that it is Tavenir.
#pragma once

#include "standin/services/Memory.h"

namespace StandIn {

class Properties : public Service<Properties> {
public:
    Properties(Tavenir::FilterRecord& record, Memory& memory, const RunOptions& options);

    static const Tavenir::FeatureSuite& Features();
    static const Tavenir::HelpSuite& Help();

private:
    void Get(uint32_t signature, uint32_t key, int32_t index, intptr_t* simple, Tavenir::Handle* complex);
    void Set(uint32_t signature, uint32_t key, int32_t index, intptr_t simple, Tavenir::Handle complex);

    Memory& mMemory;
    const std::string& mXmpPacket;
    std::map<uint32_t, intptr_t> mSimple;
};

} // namespace StandIn
