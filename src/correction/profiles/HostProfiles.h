// The lens profiles installed on this machine, as the host's lens-profile suite knows them. The suite speaks in records
// whose texts and results are blocks of the host's memory; here they are made, read and freed.
#pragma once

#include "correction/profiles/LensRepresent.h"
#include "runtime/FourCC.h"

#include <functional>
#include <vector>

namespace Project {

enum class SearchStatus : int32_t {
    kDone = 0,
    kSuiteMissing = Orvalo::FourCC("!Acq"),
    kOutOfMemory = -148, // the host's
    kTimedOut = Orvalo::FourCC("stop"),
    kServiceFailed = Orvalo::FourCC("fbar"),
};

// An empty model or lens matches every one.
struct ProfileQuery {
    std::string make;
    std::string model;
    std::string lens;
    double cropFactor = 0;
    std::string imageModel;
    bool matchSensorSize = true;
    bool preferRaw = false;
};

// A search that fails may still have found something.
struct ProfileResults {
    SearchStatus status = SearchStatus::kDone;
    std::vector<TLensRepresent> entries{};
};

class PHostProfiles {
public:
    // Appends results, in the host's blocks, to a record that has none yet.
    using Searcher = std::function<SearchStatus(const Tavenir::BasicSuite&, Tavenir::ProfileSearchRecord&)>;

    // Unless both suites are there, the host finds nothing and nothing happens. The basic suite alone is enough for a
    // record that somebody else answers.
    PHostProfiles(const Tavenir::BasicSuite* basic, const Tavenir::LensProfileSuite* suite)
        : mBasic(basic), mSuite(suite)
    {
    }

    bool IsAvailable() const { return mBasic && mSuite; }
    bool HasBasicSuite() const { return mBasic != nullptr; }

    // In the host's order. A crop factor of 0 stands for every size of sensor.
    std::vector<std::string> ListCameraMakes(const std::string& make, const std::string& model,
                                             double cropFactor) const;
    ProfileResults Search(const ProfileQuery& query) const;
    // The same record, answered by somebody else than the host.
    ProfileResults SearchWith(const ProfileQuery& query, const Searcher& searcher) const;
    // Has the host look through its folders anew.
    void Refresh() const;
    void OpenWebPage(const std::string& address) const;

private:
    const Tavenir::BasicSuite* mBasic;
    const Tavenir::LensProfileSuite* mSuite;
};

// The text and a NUL; null when the host has no room.
char* CopyToHostBlock(const Tavenir::BasicSuite& basic, std::string_view text);

// Each frees whatever blocks its argument holds, and leaves nothing pointing to them.
void FreeProfileSearchEntry(const Tavenir::BasicSuite& basic, Tavenir::ProfileSearchEntry*& entry);
void FreeProfileSearchResults(const Tavenir::BasicSuite& basic, Tavenir::ProfileSearchRecord& record);
void FreeProfileSearch(const Tavenir::BasicSuite& basic, Tavenir::ProfileSearchRecord& record);
void FreeCameraMakeList(const Tavenir::BasicSuite& basic, Tavenir::CameraMakeListRecord& record);

} // namespace Project
