#include "standin/ImportOverride.h"

namespace StandIn {
namespace {

// The slots of the module's import address table that the system bound to the function, whatever name or ordinal the
// module asked for it by.
std::vector<void**> SlotsHolding(HMODULE module, void* function)
{
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto& headers =
        *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<void**> slots;
    if (imports.Size == 0)
        return slots;
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        for (auto** slot = reinterpret_cast<void**>(base + library->FirstThunk); *slot; ++slot) {
            if (*slot == function)
                slots.push_back(slot);
        }
    }
    return slots;
}

// The table may lie in pages that the loader made read-only once it had bound them.
bool Write(void** slot, void* function)
{
    DWORD protection = 0;
    if (!::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
        return false;
    *slot = function;
    ::VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

} // namespace

ImportOverride::PinnedModule ImportOverride::Pin(HMODULE module)
{
    HMODULE pinned = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const wchar_t*>(module), &pinned);
    return PinnedModule(pinned);
}

void ImportOverride::Override(void* replacement)
{
    if (!mModule)
        return;
    const std::vector<void**> slots = SlotsHolding(mModule.get(), mImported);
    mSlots.reserve(slots.size()); // so that nothing written is left unrecorded
    for (void** slot : slots) {
        if (Write(slot, replacement))
            mSlots.push_back(slot);
    }
}

ImportOverride::~ImportOverride()
{
    for (void** slot : mSlots)
        Write(slot, mImported);
}

} // namespace StandIn
