/*
 * Each loader finds a resource handle in its own way and hands it to one shared copy routine. That
 * routine clears the block before anything else, so a failed load never leaves old contents.
 * Loading by index and counting both walk the system's enumeration of a type.
 */
#include "runtime/system/ModuleResources.h"

#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

bool CopyResource(HMODULE module, HRSRC resource, CBlock& block)
{
    block.Clear();
    if (!resource)
        return false;
    const DWORD size = ::SizeofResource(module, resource);
    // A size of 0 answers true with an empty block, so callers that need bytes must check the
    // block too.
    if (size == 0)
        return true;
    const HGLOBAL loaded = ::LoadResource(module, resource);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (bytes)
        block.AssignBytes(bytes, size);
    return bytes != nullptr;
}

// Calls `visit` with the name of each resource of a type, for as long as it answers true. It must not throw.
template <typename Visit>
void VisitResources(HMODULE module, const wchar_t* type, Visit visit)
{
    // Without captures, the lambda converts to the plain function pointer that Windows expects.
    // The visitor travels as an address, which holds because the enumeration is over before
    // `VisitResources` returns.
    const auto callback = [](HMODULE, const wchar_t*, wchar_t* name, LONG_PTR context) -> BOOL {
        return (*reinterpret_cast<Visit*>(context))(name);
    };
    ::EnumResourceNamesW(module, type, callback, reinterpret_cast<LONG_PTR>(&visit));
}

} // namespace

bool CModuleResources::LoadById(CBlock& block, const wchar_t* type, uint16_t id) const
{
    return CopyResource(mModule, ::FindResourceW(mModule, MAKEINTRESOURCEW(id), type), block);
}

bool CModuleResources::LoadByName(CBlock& block, const wchar_t* type, const CString& name) const
{
    return CopyResource(mModule, ::FindResourceW(mModule, name.ToStdWString().c_str(), type), block);
}

bool CModuleResources::LoadByIndex(CBlock& block, const wchar_t* type, uint32_t index) const
{
    HRSRC resource = nullptr;
    uint32_t position = 0;
    VisitResources(mModule, type, [&](const wchar_t* name) {
        // For index 2, positions 0 and 1 answer true to go on; the third is looked up and ends the
        // walk. An index past the end leaves `resource` null, and so the answer is false.
        if (position++ != index)
            return true;
        resource = ::FindResourceW(mModule, name, type);
        return false;
    });

    try {
        return CopyResource(mModule, resource, block);
    } catch (const CSystemError&) {
        return false;
    }
}

uint32_t CModuleResources::CountResources(const wchar_t* type) const
{
    uint32_t count = 0;
    VisitResources(mModule, type, [&](const wchar_t*) {
        ++count;
        return true;
    });
    return count;
}

} // namespace Orvalo
