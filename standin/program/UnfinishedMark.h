// Under Wine a program whose server goes away ends with 0, as though it had done its job. So where the launcher names a
// file, it lies there from the program's start until the program returns. The name is the program's alone, not that
// of a program it starts. It also lists the part files that the run begins to write, which such an end leaves behind
// for the launcher to remove.
#pragma once

#include <filesystem>

namespace StandIn {

class UnfinishedMark {
public:
    UnfinishedMark();
    ~UnfinishedMark();
    UnfinishedMark(const UnfinishedMark&) = delete;
    UnfinishedMark& operator=(const UnfinishedMark&) = delete;

    // Before the part file is made, so that none is ever missed.
    void ListPartFile(const std::filesystem::path& file) const;

private:
    std::filesystem::path mFile;
};

} // namespace StandIn
