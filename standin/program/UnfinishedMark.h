// Under Wine a program whose server goes away ends with 0 or 1, as though it had done its job or failed in its own way,
// and so may one whose server goes as it returns. So where the launcher names a file, which it makes before the
// program starts, the program writes its status there once it has finished, and the launcher takes that for the run's
// status: a program ended in any other way has written none. The name is the program's alone, not that of a program
// it starts. The file also lists the part files that the run begins to write, which such an end leaves behind for the
// launcher to remove, each with what the file that it is to replace was, so that the launcher tells by the file itself
// whether it was replaced before the end.
#pragma once

#include <filesystem>

namespace StandIn {

class UnfinishedMark {
public:
    UnfinishedMark();
    UnfinishedMark(const UnfinishedMark&) = delete;
    UnfinishedMark& operator=(const UnfinishedMark&) = delete;

    // Before the part file of `file` is made, so that none is ever missed.
    void ListPartFile(const std::filesystem::path& file) const;
    // The program has finished, and ends with the status. Safe from any thread.
    void Finish(unsigned status) const;

private:
    std::filesystem::path mFile;
};

} // namespace StandIn
