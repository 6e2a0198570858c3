// A machine that lets a module down: its n-th request for memory, or its n-th write to a file, fails as spent memory
// or a full disk would make it fail. The module's import table is patched for as long as the object lives, so the
// code under test is the code that ships; a test program can patch its own imports just as well as a DLL's.
//
//     const FailingCalls failing(::GetModuleHandleW(L"Aplanis.tvf"), FailingCalls::kFileWrites, 3);
//     ...
//     EXPECT_TRUE(failing.Struck());
#pragma once

#include "runtime/Win32.h"

#include <span>
#include <utility>
#include <vector>

namespace Testing {

class FailingCalls {
public:
    enum Kind {
        kMemory,     // the C runtime's heap, the process heap, and commits of virtual memory
        kFileWrites, // WriteFile and FlushFileBuffers
    };

    // Ordinal 0 fails nothing, and only counts.
    FailingCalls(HMODULE module, Kind kind, int ordinal);
    ~FailingCalls();
    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;

    int Made() const;
    bool Struck() const { return mOrdinal > 0 && Made() >= mOrdinal; }

    // The calls that a test will want to step through: every one up to `thorough`, then every `stride`-th, where
    // APLANIS_FAULT_STRIDE can ask for a finer stride.
    static std::vector<int> Ordinals(int calls, int thorough, int stride);

private:
    std::vector<std::pair<void**, void*>> mOriginals;
    int mOrdinal;
};

// Tells the module that the machine has this much memory, for as long as it lives.
class SmallMachine {
public:
    SmallMachine(HMODULE module, uint64_t physicalMemory);
    ~SmallMachine();
    SmallMachine(const SmallMachine&) = delete;
    SmallMachine& operator=(const SmallMachine&) = delete;

private:
    std::vector<std::pair<void**, void*>> mOriginals;
};

} // namespace Testing
