#include "online/ProfileSearch.h"

#include <cstdlib>

namespace Project {

using Tavenir::BasicSuite;
using Tavenir::ProfileSearchEntry;
using Tavenir::ProfileSearchRecord;

namespace {

// A key's name and its value are both lists of fields. These are the places of the ones that we read.
enum NameField { kCameraDisplayName = 1, kLensDisplayName, kCropFactor = 5, kRaw, kRating = 10, kNameFieldCount = 12 };
enum ValueField { kMake, kModel, kLens, kAssetId, kValueFieldCount };

constexpr std::string_view kSeparator = "::";
constexpr float kCropFactorTolerance = 0.05f;

// What one key says about a profile.
struct ListedProfile {
    std::vector<std::string> name;
    std::vector<std::string> value;
    float cropFactor;
    bool raw;
    uint8_t stars;
};

std::string_view TextOf(const char* criterion)
{
    return criterion ? criterion : "";
}

std::string PatternFor(const ProfileSearchRecord& record)
{
    const char* const fields[kNameFieldCount] = {record.make, record.model, record.lens, record.spareCriteria[0],
                                                 record.spareCriteria[1]};
    std::string pattern;
    for (const char* field : fields) {
        if (!pattern.empty())
            pattern += kSeparator;
        pattern += TextOf(field).empty() ? "*" : field;
    }
    return pattern;
}

std::vector<std::string> SplitFields(std::string_view text)
{
    std::vector<std::string> fields;
    for (size_t end; (end = text.find(kSeparator)) != text.npos; text.remove_prefix(end + kSeparator.size()))
        fields.emplace_back(text.substr(0, end));
    fields.emplace_back(text);
    return fields;
}

std::optional<float> LeadingNumber(const std::string& field)
{
    char* end = nullptr;
    const float number = std::strtof(field.c_str(), &end);
    return end != field.c_str() ? std::optional(number) : std::nullopt;
}

uint8_t StarsFor(float rating)
{
    return rating < 0.5f ? 0 : rating < 1.5f ? 1 : rating < 2.5f ? 2 : 3;
}

std::optional<ListedProfile> ParseKey(const ServiceKey& key)
{
    auto name = SplitFields(key.name);
    auto value = SplitFields(key.value);
    if (name.size() < kNameFieldCount || value.size() < kValueFieldCount)
        return std::nullopt;

    const auto cropFactor = LeadingNumber(name[kCropFactor]);
    const auto raw = LeadingNumber(name[kRaw]);
    const auto rating = LeadingNumber(name[kRating]);
    if (!cropFactor || !raw || !rating)
        return std::nullopt;
    return ListedProfile{std::move(name), std::move(value), *cropFactor, *raw != 0, StarsFor(*rating)};
}

// A profile measured on a smaller sensor knows nothing of the image's corners, unless it is of that very camera.
bool SuitsImage(const ListedProfile& profile, const ProfileSearchRecord& record)
{
    const auto isSame = [](const char* ours, const std::string& listed) {
        return !listed.empty() && TextOf(ours) == listed;
    };
    return profile.cropFactor <= record.cropFactor + kCropFactorTolerance ||
           (isSame(record.make, profile.value[kMake]) && isSame(record.imageModel, profile.name[kCameraDisplayName]));
}

// Zeroed; nothing when the host has no room. For a count of 0 the host may well answer null.
template <typename T>
std::optional<T*> AllocateInHost(const BasicSuite& basic, size_t count)
{
    void* block = nullptr;
    if (basic.allocateBlock(count * sizeof(T), &block) != 0 || (!block && count > 0))
        return std::nullopt;
    std::uninitialized_value_construct_n(static_cast<T*>(block), count);
    return static_cast<T*>(block);
}

// Null when the host has no room.
ProfileSearchEntry* MakeEntry(const BasicSuite& basic, const ListedProfile& profile)
{
    ProfileSearchEntry* entry = AllocateInHost<ProfileSearchEntry>(basic, 1).value_or(nullptr);
    if (!entry)
        return nullptr;
    entry->raw = profile.raw;
    entry->alert = true;
    entry->cropFactor = profile.cropFactor;
    entry->rating = profile.stars;

    const std::pair<char*&, const std::string&> texts[] = {
        {entry->name, profile.value[kAssetId]}, {entry->make, profile.value[kMake]},
        {entry->model, profile.value[kModel]},  {entry->cameraDisplayName, profile.name[kCameraDisplayName]},
        {entry->lens, profile.value[kLens]},    {entry->lensDisplayName, profile.name[kLensDisplayName]},
    };
    for (const auto& [field, text] : texts) {
        field = CopyToHostBlock(basic, text);
        if (!field) {
            FreeProfileSearchEntry(basic, entry);
            break;
        }
    }
    return entry;
}

SearchStatus AppendResults(const BasicSuite& basic, const std::vector<ServiceKey>& keys, ProfileSearchRecord& record)
{
    const auto results = AllocateInHost<ProfileSearchEntry*>(basic, keys.size());
    if (!results)
        return SearchStatus::kOutOfMemory;
    record.results = *results;

    for (const ServiceKey& key : keys) {
        const auto profile = ParseKey(key);
        if (!profile || !SuitsImage(*profile, record))
            continue;
        ProfileSearchEntry* const entry = MakeEntry(basic, *profile);
        if (!entry)
            return SearchStatus::kOutOfMemory;
        record.results[record.count++] = entry;
    }
    return SearchStatus::kDone;
}

} // namespace

SearchStatus SearchOnlineProfiles(const BasicSuite& basic, ProfileSearchRecord& record)
{
    TWebConnection connection;
    connection.Connect();
    const KeyListing listing = connection.ListGKeys(PatternFor(record));

    if (listing.outcome == KeyListing::Outcome::kNoAnswer)
        return SearchStatus::kTimedOut;
    if (listing.outcome == KeyListing::Outcome::kRefused)
        return SearchStatus::kServiceFailed;
    return AppendResults(basic, listing.keys, record);
}

} // namespace Project
