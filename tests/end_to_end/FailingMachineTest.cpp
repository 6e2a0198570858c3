// Silent runs on a machine that lets the filter down: the n-th request for memory fails, as spent memory would make
// it fail. The DLL's import table is patched for the length of a run, so
// the filter is the one that ships. APLANIS_FAULT_STRIDE=1 tries every n; the tests try a spread of them.
#include "end_to_end/fixture/FilterTest.h"
#include "end_to_end/fixture/Reference.h"
#include "runtime/Win32.h"

#include <shlobj.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Counts the calls of every patched function together; the one that brings gCallsLeft to 0 fails.
int gCallsLeft = 0;
int gCallsMade = 0;

bool Fails()
{
    ++gCallsMade;
    return gCallsLeft > 0 && --gCallsLeft == 0;
}

void* __cdecl FailingMalloc(size_t size)
{
    return Fails() ? (errno = ENOMEM, nullptr) : std::malloc(size);
}

void* __cdecl FailingCalloc(size_t count, size_t size)
{
    return Fails() ? (errno = ENOMEM, nullptr) : std::calloc(count, size);
}

void* __cdecl FailingRealloc(void* memory, size_t size)
{
    return Fails() ? (errno = ENOMEM, nullptr) : std::realloc(memory, size);
}

LPVOID WINAPI FailingHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size)
{
    return Fails() ? (::SetLastError(ERROR_NOT_ENOUGH_MEMORY), nullptr) : ::HeapAlloc(heap, flags, size);
}

LPVOID WINAPI FailingHeapReAlloc(HANDLE heap, DWORD flags, LPVOID memory, SIZE_T size)
{
    return Fails() ? (::SetLastError(ERROR_NOT_ENOUGH_MEMORY), nullptr) : ::HeapReAlloc(heap, flags, memory, size);
}

LPVOID WINAPI FailingVirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protection)
{
    if ((type & MEM_COMMIT) && Fails())
        return ::SetLastError(ERROR_NOT_ENOUGH_MEMORY), nullptr;
    return ::VirtualAlloc(address, size, type, protection);
}

struct Replacement {
    const char* function;
    void* replacement;
};

const Replacement kMemory[] = {
    {"malloc", reinterpret_cast<void*>(FailingMalloc)},
    {"calloc", reinterpret_cast<void*>(FailingCalloc)},
    {"realloc", reinterpret_cast<void*>(FailingRealloc)},
    {"HeapAlloc", reinterpret_cast<void*>(FailingHeapAlloc)},
    {"HeapReAlloc", reinterpret_cast<void*>(FailingHeapReAlloc)},
    {"VirtualAlloc", reinterpret_cast<void*>(FailingVirtualAlloc)},
};

// Points the module's imports of those functions at their replacements, and back again when it goes.
class ImportPatches {
public:
    ImportPatches(HMODULE module, std::span<const Replacement> replacements)
    {
        auto* base = reinterpret_cast<char*>(module);
        const auto* headers =
            reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name;
             ++library) {
            auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
            auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
            for (; name->u1.AddressOfData; ++name, ++slot) {
                if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                    continue;
                const char* function = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData)->Name;
                for (const Replacement& each : replacements) {
                    if (std::strcmp(function, each.function) == 0)
                        Patch(slot, each.replacement);
                }
            }
        }
    }

    ~ImportPatches()
    {
        for (const auto& [slot, original] : mOriginals)
            Write(slot, original);
    }

    size_t Count() const { return mOriginals.size(); }

private:
    void Patch(IMAGE_THUNK_DATA* slot, void* replacement)
    {
        mOriginals.emplace_back(slot, slot->u1.Function);
        Write(slot, reinterpret_cast<ULONGLONG>(replacement));
    }

    static void Write(IMAGE_THUNK_DATA* slot, ULONGLONG address)
    {
        DWORD protection = 0;
        ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        slot->u1.Function = address;
        ::VirtualProtect(slot, sizeof *slot, protection, &protection);
    }

    std::vector<std::pair<IMAGE_THUNK_DATA*, ULONGLONG>> mOriginals;
};

int FaultStride()
{
    const char* text = std::getenv("APLANIS_FAULT_STRIDE");
    const int stride = text ? std::atoi(text) : 0;
    return stride > 0 ? stride : 19;
}

fs::path SpecialFolder(int which)
{
    wchar_t path[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, which, nullptr, 0, path);
    return path;
}

std::vector<fs::path> SwapFiles()
{
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(SpecialFolder(CSIDL_LOCAL_APPDATA) / "Temp", error)) {
        if (entry.path().filename().wstring().starts_with(L"_DAD_"))
            found.push_back(entry.path());
    }
    return found;
}

class FailingMachine : public FilterTest {
protected:
    FailingMachine()
    {
        Install({*mCorrection.lens});
        mOptions.xmpPacket = MetadataText(24);
        Set({"LnAs=0", "LnRa=4"});
    }

    HMODULE Module() const { return ::GetModuleHandleW(L"Aplanis.tvf"); }

    // Runs with the n-th patched call failing, or none for 0, and tells how many calls the run made.
    int RunFailing(std::span<const Replacement> replacements, int ordinal, Outcome& outcome)
    {
        const ImportPatches patches(Module(), replacements);
        EXPECT_GT(patches.Count(), 0u);
        gCallsLeft = ordinal;
        gCallsMade = 0;
        outcome = Filter(mPicture);
        gCallsLeft = 0;
        return gCallsMade;
    }

    void ExpectCorrectOrFailed(const Outcome& outcome)
    {
        if (outcome.IsAccepted())
            EXPECT_TRUE(IsCorrectionOf(outcome.picture, mPicture, mCorrection));
        else
            EXPECT_NE(outcome.result, Tavenir::kNoError);
        EXPECT_THAT(SwapFiles(), testing::IsEmpty());
    }

    void ExpectTheNextRunWorks()
    {
        const Outcome outcome = Filter(mPicture);
        EXPECT_TRUE(outcome.IsAccepted());
        EXPECT_TRUE(IsCorrectionOf(outcome.picture, mPicture, mCorrection));
    }

    const Picture mPicture = Waves(130, 20);
    const Correction mCorrection = {.lens = Shot{{.k1 = -0.2}}, .degrees = 4};
};

TEST_F(FailingMachine, WhicheverRequestForMemoryFailsTheRunEndsInOrder)
{
    Outcome outcome;
    const int calls = RunFailing(kMemory, 0, outcome);
    ASSERT_TRUE(outcome.IsAccepted());
    ASSERT_GT(calls, 10);
    for (int ordinal = 1; ordinal <= calls; ordinal += ordinal < 40 ? 1 : FaultStride()) {
        SCOPED_TRACE(testing::Message() << "request " << ordinal << " of " << calls);
        RunFailing(kMemory, ordinal, outcome);
        ExpectCorrectOrFailed(outcome);
        if (HasFailure())
            break;
    }
    ExpectTheNextRunWorks();
}

} // namespace
} // namespace Testing
