/*
 * Chosen functions in a module's import table are swapped for replacements, which either fail one
 * call picked by its number or report less physical memory. FailingCalls and SmallMachine patch
 * the slots when constructed, keep the old addresses and put them back when destroyed. The
 * replacements read their settings from globals, so these are shared by all patched modules. A run
 * with ordinal 0 fails nothing but still counts, and that count is what Ordinals() takes to choose
 * which calls to fail in later runs.
 */
#include "support/FailingCalls.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Testing {
namespace {

// The calls of every patched function count together; the one that brings gCallsLeft to 0 fails.
int gCallsLeft = 0;
int gCallsMade = 0;

// The real functions, reached around any import table, since a module may patch its own.
template <typename Function>
Function Original(const wchar_t* library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(library), name)));
}

bool Fails()
{
    ++gCallsMade;
    // With an ordinal of 3 the counter goes to 2, 1 and 0, and the third call fails. It then stays
    // at 0, so later calls succeed and the caller's recovery can be observed.
    return gCallsLeft > 0 && --gCallsLeft == 0;
}

void* __cdecl FailingMalloc(size_t size)
{
    // The error code is set as the real function would set it, for callers that look at it after a
    // null.
    return Fails() ? (errno = ENOMEM, nullptr) : Original<decltype(&std::malloc)>(L"msvcrt.dll", "malloc")(size);
}

void* __cdecl FailingCalloc(size_t count, size_t size)
{
    return Fails() ? (errno = ENOMEM, nullptr) : Original<decltype(&std::calloc)>(L"msvcrt.dll", "calloc")(count, size);
}

void* __cdecl FailingRealloc(void* memory, size_t size)
{
    return Fails() ? (errno = ENOMEM, nullptr)
                   : Original<decltype(&std::realloc)>(L"msvcrt.dll", "realloc")(memory, size);
}

LPVOID WINAPI FailingHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size)
{
    return Fails() ? (::SetLastError(ERROR_NOT_ENOUGH_MEMORY), nullptr)
                   : Original<decltype(&::HeapAlloc)>(L"kernel32.dll", "HeapAlloc")(heap, flags, size);
}

LPVOID WINAPI FailingHeapReAlloc(HANDLE heap, DWORD flags, LPVOID memory, SIZE_T size)
{
    return Fails() ? (::SetLastError(ERROR_NOT_ENOUGH_MEMORY), nullptr)
                   : Original<decltype(&::HeapReAlloc)>(L"kernel32.dll", "HeapReAlloc")(heap, flags, memory, size);
}

LPVOID WINAPI FailingVirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protection)
{
    // Only requests that commit memory are counted or failed; merely reserving addresses goes
    // straight through.
    if ((type & MEM_COMMIT) && Fails())
        return ::SetLastError(ERROR_NOT_ENOUGH_MEMORY), nullptr;
    return Original<decltype(&::VirtualAlloc)>(L"kernel32.dll", "VirtualAlloc")(address, size, type, protection);
}

BOOL WINAPI FailingWriteFile(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    // The failure comes before the real call, so nothing of this request reaches the file.
    if (Fails())
        return ::SetLastError(ERROR_DISK_FULL), FALSE;
    return Original<decltype(&::WriteFile)>(L"kernel32.dll", "WriteFile")(file, bytes, count, written, overlapped);
}

BOOL WINAPI FailingFlushFileBuffers(HANDLE file)
{
    if (Fails())
        return ::SetLastError(ERROR_DISK_FULL), FALSE;
    return Original<decltype(&::FlushFileBuffers)>(L"kernel32.dll", "FlushFileBuffers")(file);
}

uint64_t gPhysicalMemory = 0;

void WINAPI SmallGlobalMemoryStatus(LPMEMORYSTATUS status)
{
    Original<decltype(&::GlobalMemoryStatus)>(L"kernel32.dll", "GlobalMemoryStatus")(status);
    status->dwTotalPhys = gPhysicalMemory;
    // Free memory can't exceed the total: with a total of 512 MiB, 9 GiB free becomes 512 MiB,
    // while 200 MiB free stays as it is.
    status->dwAvailPhys = std::min<SIZE_T>(status->dwAvailPhys, gPhysicalMemory);
}

BOOL WINAPI SmallGlobalMemoryStatusEx(LPMEMORYSTATUSEX status)
{
    // The real function has to run first, since it fills the whole structure and would overwrite
    // the smaller figures.
    const BOOL succeeded = Original<decltype(&::GlobalMemoryStatusEx)>(L"kernel32.dll", "GlobalMemoryStatusEx")(status);
    status->ullTotalPhys = gPhysicalMemory;
    status->ullAvailPhys = std::min<DWORDLONG>(status->ullAvailPhys, gPhysicalMemory);
    return succeeded;
}

struct Replacement {
    const char* function;
    void* replacement;
};

const Replacement kMemoryCalls[] = {
    {"malloc", reinterpret_cast<void*>(FailingMalloc)},
    {"calloc", reinterpret_cast<void*>(FailingCalloc)},
    {"realloc", reinterpret_cast<void*>(FailingRealloc)},
    {"HeapAlloc", reinterpret_cast<void*>(FailingHeapAlloc)},
    {"HeapReAlloc", reinterpret_cast<void*>(FailingHeapReAlloc)},
    {"VirtualAlloc", reinterpret_cast<void*>(FailingVirtualAlloc)},
};
const Replacement kFileWriteCalls[] = {
    {"WriteFile", reinterpret_cast<void*>(FailingWriteFile)},
    {"FlushFileBuffers", reinterpret_cast<void*>(FailingFlushFileBuffers)},
};
const Replacement kMemoryStatus[] = {
    {"GlobalMemoryStatus", reinterpret_cast<void*>(SmallGlobalMemoryStatus)},
    {"GlobalMemoryStatusEx", reinterpret_cast<void*>(SmallGlobalMemoryStatusEx)},
};

void WriteSlot(void** slot, void* address)
{
    // The page holding the slot may be read-only, so it is made writable for the store and then
    // given back the protection it had.
    DWORD protection = 0;
    ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = address;
    ::VirtualProtect(slot, sizeof *slot, protection, &protection);
}

// Points the module's imports of those functions at their replacements, and answers the slots with what they held.
std::vector<std::pair<void**, void*>> Patch(HMODULE module, std::span<const Replacement> replacements)
{
    std::vector<std::pair<void**, void*>> originals;
    auto* base = reinterpret_cast<char*>(module);
    // A module handle is the address at which the image is mapped, and the offsets in its headers
    // count from there.
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A descriptor whose Name is 0 ends the table.
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name;
         ++library) {
        // Two parallel lists are walked in step: this one still holds the names, while the loader
        // has overwritten the other with the functions' addresses.
        const auto* name = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++slot) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                continue;
            const char* function = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData)->Name;
            for (const Replacement& each : replacements) {
                if (std::strcmp(function, each.function) != 0)
                    continue;
                auto** address = reinterpret_cast<void**>(&slot->u1.Function);
                // The old address must be noted before the slot is overwritten, or Restore() would
                // have nothing to put back.
                originals.emplace_back(address, *address);
                WriteSlot(address, each.replacement);
            }
        }
    }
    return originals;
}

void Restore(const std::vector<std::pair<void**, void*>>& originals)
{
    for (const auto& [slot, original] : originals)
        WriteSlot(slot, original);
}

} // namespace

FailingCalls::FailingCalls(HMODULE module, Kind kind, int ordinal)
    : mOriginals(kind == kMemory ? Patch(module, kMemoryCalls) : Patch(module, kFileWriteCalls)), mOrdinal(ordinal)
{
    // The slots are patched before this, while the counter is still 0 if no other FailingCalls is
    // alive, so allocations made by the patching itself can't fail. Clearing the count afterwards
    // leaves them out of it.
    gCallsLeft = ordinal;
    gCallsMade = 0;
}

FailingCalls::~FailingCalls()
{
    // Failing stops before the slots are restored, so that no call made meanwhile can be hit.
    gCallsLeft = 0;
    Restore(mOriginals);
}

int FailingCalls::Made() const
{
    return gCallsMade;
}

// Picks each call up to thorough, then one in every stride, and the last one in any case. With 20
// calls, thorough 5 and stride 6 that gives 1, 2, 3, 4, 5, 11, 17 and 20. The stride must be at
// least 1 for the loop to advance, and no calls give an empty list.
std::vector<int> FailingCalls::Ordinals(int calls, int thorough, int stride)
{
    if (const char* text = std::getenv("APLANIS_FAULT_STRIDE"); text && std::atoi(text) > 0)
        stride = std::atoi(text);
    std::vector<int> ordinals;
    for (int ordinal = 1; ordinal <= calls; ordinal += ordinal < thorough ? 1 : stride)
        ordinals.push_back(ordinal);
    // The check for calls also keeps back() from being used on an empty vector.
    if (calls > 0 && ordinals.back() != calls)
        ordinals.push_back(calls);
    return ordinals;
}

SmallMachine::SmallMachine(HMODULE module, uint64_t physicalMemory) : mOriginals(Patch(module, kMemoryStatus))
{
    gPhysicalMemory = physicalMemory;
}

SmallMachine::~SmallMachine()
{
    // Its slots are not among those FailingCalls patches, so the two can be alive together and end
    // in either order.
    Restore(mOriginals);
}

} // namespace Testing
