// For as long as it lives, a module calls another function in place of one that it imports from a library, as though
// the system had bound that one. The module stays loaded meanwhile, so that it can be given its own back.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>
#include <windows.h>

namespace StandIn {

class ImportOverride {
public:
    template <typename Function>
    requires std::is_function_v<Function> ImportOverride(HMODULE module, Function* imported, Function* replacement)
        : mModule(Pin(module)), mImported(reinterpret_cast<void*>(imported))
    {
        Override(reinterpret_cast<void*>(replacement));
    }
    ~ImportOverride();
    ImportOverride(const ImportOverride&) = delete;
    ImportOverride& operator=(const ImportOverride&) = delete;

private:
    struct Unloader {
        void operator()(HMODULE module) const { ::FreeLibrary(module); }
    };
    using PinnedModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, Unloader>;

    static PinnedModule Pin(HMODULE module);
    void Override(void* replacement);

    PinnedModule mModule;
    void* mImported;
    std::vector<void**> mSlots; // those of the module's import table that now hold the replacement
};

} // namespace StandIn
