/*
 * Takes a query to the host's lens-profile suite, or to another searcher, and turns the answer
 * into objects of our own. The query's texts go into host blocks hung on a record, the answer
 * arrives in that same record, and a scope guard frees all of it on the way out. That works at any
 * stage because the records start with null pointers and the free functions skip those.
 */
#include "correction/profiles/HostProfiles.h"

#include "runtime/ScopeGuard.h"

using namespace Tavenir;

namespace Project {
namespace {

template <typename... Blocks>
void FreeBlocks(const BasicSuite& basic, Blocks*... blocks)
{
    for (void* block : {static_cast<void*>(blocks)...}) {
        if (block)
            basic.freeBlock(block);
    }
}

template <typename Item>
std::span<Item> ItemsOf(Item* array, uint32_t count)
{
    // A null array gives an empty span whatever the count says.
    return {array, array ? count : 0};
}

bool FillRecord(const BasicSuite& basic, const ProfileQuery& query, ProfileSearchRecord& record)
{
    const auto copy = [&](char*& field, const std::string& text) {
        // Assigned even when the copy failed, so the record holds either a block or null and can
        // be freed.
        field = CopyToHostBlock(basic, text);
        return field != nullptr;
    };
    record.cropFactor = query.cropFactor;
    record.matchSensorSize = query.matchSensorSize;
    record.rawPreference = query.preferRaw ? RawPreference::kRaw : RawPreference::kRendered;
    // The first copy that fails stops the rest. An empty model or lens leaves its field null,
    // while make and imageModel are passed on even when empty.
    return copy(record.make, query.make) && copy(record.imageModel, query.imageModel) &&
           (query.model.empty() || copy(record.model, query.model)) &&
           (query.lens.empty() || copy(record.lens, query.lens));
}

} // namespace

std::vector<std::string> PHostProfiles::ListCameraMakes(const std::string& make, const std::string& model,
                                                        double cropFactor) const
{
    if (!IsAvailable() || !mSuite->listCameraMakes)
        return {};

    CameraMakeListRecord record{cropFactor, CopyToHostBlock(*mBasic, make), CopyToHostBlock(*mBasic, model)};
    // Stands before the host's call, so the blocks are freed also when a copy failed above or when
    // growing the vector throws.
    const Orvalo::ScopeGuard free([&] { FreeCameraMakeList(*mBasic, record); });
    if (record.make && record.model)
        mSuite->listCameraMakes(&record);

    std::vector<std::string> makes;
    for (const char* listed : ItemsOf(record.makes, record.count)) {
        if (listed)
            makes.emplace_back(listed);
    }
    return makes;
}

// Whatever the host answers, the results that it has left in the record count.
ProfileResults PHostProfiles::Search(const ProfileQuery& query) const
{
    return SearchWith(query, [this](const BasicSuite&, ProfileSearchRecord& record) {
        // Without a search function the record stays empty, and the result is kDone with no
        // entries.
        if (mSuite && mSuite->search)
            mSuite->search(&record);
        return SearchStatus::kDone;
    });
}

ProfileResults PHostProfiles::SearchWith(const ProfileQuery& query, const Searcher& searcher) const
{
    if (!mBasic)
        return {SearchStatus::kSuiteMissing};

    ProfileSearchRecord record{};
    const Orvalo::ScopeGuard free([&] { FreeProfileSearch(*mBasic, record); });
    if (!FillRecord(*mBasic, query, record))
        return {SearchStatus::kOutOfMemory};

    // The entries are read whatever the status, so a failed search still delivers what it found.
    ProfileResults results{searcher(*mBasic, record)};
    for (const ProfileSearchEntry* entry : ItemsOf(record.results, record.count)) {
        if (entry)
            results.entries.emplace_back(*entry);
    }
    return results;
}

void PHostProfiles::Refresh() const
{
    if (mSuite && mSuite->refresh)
        mSuite->refresh();
}

void PHostProfiles::OpenWebPage(const std::string& address) const
{
    if (mSuite && mSuite->openWebPage)
        mSuite->openWebPage(address.c_str());
}

char* CopyToHostBlock(const BasicSuite& basic, std::string_view text)
{
    void* block = nullptr;
    // One byte more for the NUL. An error code and a null block both count as failure.
    if (basic.allocateBlock(text.size() + 1, &block) != 0 || !block)
        return nullptr;
    auto* const copy = static_cast<char*>(block);
    *std::ranges::copy(text, copy).out = '\0';
    return copy;
}

void FreeProfileSearchEntry(const BasicSuite& basic, ProfileSearchEntry*& entry)
{
    if (entry) {
        // The pointers are read as arguments before the first block is freed, which is why entry
        // may stand in its own list.
        FreeBlocks(basic, entry->path, entry->name, entry->make, entry->cameraDisplayName, entry->model,
                   entry->lensDisplayName, entry->lens, entry);
    }
    entry = nullptr;
}

void FreeProfileSearchResults(const BasicSuite& basic, ProfileSearchRecord& record)
{
    // By reference, so that the array's slots become null as their entries go.
    for (ProfileSearchEntry*& entry : ItemsOf(record.results, record.count))
        FreeProfileSearchEntry(basic, entry);
    // Only after the loop, which still reads the array.
    FreeBlocks(basic, record.results);
    record.results = nullptr;
    record.count = 0;
}

void FreeProfileSearch(const BasicSuite& basic, ProfileSearchRecord& record)
{
    FreeProfileSearchResults(basic, record);
    FreeBlocks(basic, record.make, record.model, record.lens, record.spareCriteria[0], record.spareCriteria[1],
               record.imageModel);
    // Clears the pointers just freed, so freeing the record a second time finds nothing.
    record = {};
}

void FreeCameraMakeList(const BasicSuite& basic, CameraMakeListRecord& record)
{
    // The texts go before the array that points to them.
    for (char* make : ItemsOf(record.makes, record.count))
        FreeBlocks(basic, make);
    FreeBlocks(basic, record.makes, record.make, record.model);
    record = {};
}

} // namespace Project
