// The lens-profile suite: searches the profile files in the user's, the machine's and the run's own folders, and those
// that the run names.
#pragma once

#include "standin/files/ProfileFile.h"
#include "standin/services/Memory.h"
#include "tavenir/LensProfileSuite.h"

namespace StandIn {

class LensProfiles : public Service<LensProfiles> {
public:
    LensProfiles(Memory& memory, const RunOptions& options) : mMemory(memory), mOptions(options) {}

    static const Tavenir::LensProfileSuite& Suite();

private:
    void ListCameraMakes(Tavenir::CameraMakeListRecord* record);
    void Search(Tavenir::ProfileSearchRecord* record);
    void Refresh() { mInstalled.reset(); }
    void OpenWebPage(const char* address);

    const std::vector<ProfileSummary>& Installed();
    Tavenir::ProfileSearchEntry* MakeEntry(const ProfileSummary& profile, bool suitsCamera);
    template <typename Range>
    auto* CopyToBlock(const Range& items);
    template <typename Character>
    Character* CopyText(const std::basic_string<Character>& text);

    Memory& mMemory;
    const RunOptions& mOptions;
    std::optional<std::vector<ProfileSummary>> mInstalled;
};

} // namespace StandIn
