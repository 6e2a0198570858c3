// Copies a module's resources into memory blocks. A resource that is missing or unreadable is no error: the block is
// emptied and the answer is false. A type is a name such as L"GStr", or a numbered type such as RT_RCDATA.
#pragma once

#include "runtime/memory/Block.h"
#include "runtime/system/Module.h"
#include "runtime/text/String.h"

namespace Orvalo {

class CModuleResources {
public:
    explicit CModuleResources(HMODULE module = GetModuleInstance()) : mModule(module) {}

    bool LoadById(CBlock& block, const wchar_t* type, uint16_t id) const;
    bool LoadByName(CBlock& block, const wchar_t* type, const CString& name) const;
    // By position among the resources of the type, from 0.
    bool LoadByIndex(CBlock& block, const wchar_t* type, uint32_t index) const;
    uint32_t CountResources(const wchar_t* type) const;

private:
    HMODULE mModule;
};

} // namespace Orvalo
