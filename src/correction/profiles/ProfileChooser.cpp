/*
 * Drives the choice of a lens profile: it searches the host and, on request, the online service,
 * keeps the found rows and the popups' names, and loads the selected row into the settings.
 * Searches fill mEntries, OrderForImage ranks them for the image, and ApplyRow or
 * ApplyFirstReadableRow loads one through ApplyProfile. The settings are shared state: queries
 * read their two search options, and applying a profile rewrites their path and record. A changed
 * list needs a row applied afterwards, because the selection is only a row number.
 */
#include "correction/profiles/ProfileChooser.h"

#include "correction/storage/DownloadedProfiles.h"
#include "runtime/errors/SystemError.h"

#include <set>
#include <utility>

using Orvalo::CString;

namespace Project {
namespace {

const TExifPart& Image()
{
    return PMetaData::GetInstance().GetCamera();
}

// The popup's names are made by this function, so a later ChooseName must use it too, or the name
// is not found in the list.
std::string CameraNameOf(const TLensRepresent& entry)
{
    if (!entry.GetCameraDisplayName().empty())
        return entry.GetCameraDisplayName();
    return entry.GetModel().empty() ? entry.GetMake() : entry.GetModel();
}

std::string LensNameOf(const TLensRepresent& entry)
{
    return entry.GetLensDisplayName().empty() ? entry.GetLens() : entry.GetLensDisplayName();
}

// The set both sorts the names and merges equal ones, so many profiles of one camera give a single
// item.
std::vector<std::string> SortedNames(const std::vector<TLensRepresent>& entries, auto nameOf)
{
    std::set<std::string> names;
    std::ranges::transform(entries, std::inserter(names, names.end()), nameOf);
    return {names.begin(), names.end()};
}

std::vector<TLensRepresent> SortedWithoutDuplicates(const std::vector<TLensRepresent>& entries)
{
    const std::set<TLensRepresent, LensEntryLess> unique(entries.begin(), entries.end());
    return {unique.begin(), unique.end()};
}

// A downloaded profile's file is named after its online name.
bool NamesOverlap(const std::string& a, const std::string& b)
{
    // Either text may contain the other, as a local path contains the online name within its file
    // name. Empty names are ruled out first, because every string contains the empty one.
    return !a.empty() && !b.empty() && (a.find(b) != std::string::npos || b.find(a) != std::string::npos);
}

} // namespace

// The online service may be null: an online search then reports kServiceFailed, and loading an
// online profile fails.
PProfileChooser::PProfileChooser(PCorrectionRun& run, PHostProfiles host, POnlineProfiles* online)
    : mRun(run), mHost(host), mOnline(online)
{
}

const TLensRepresent* PProfileChooser::GetSelectedEntry() const
{
    // The row number outlives changes to the list. Past the end it gives null, and after a refill
    // it may stand for another entry.
    return mSelection && *mSelection < mEntries.size() ? &mEntries[*mSelection] : nullptr;
}

size_t PProfileChooser::CountOnlineEntries() const
{
    return std::ranges::count(mEntries, false, &TLensRepresent::IsLocal);
}

std::vector<TCameraProfile> PProfileChooser::ListSamples() const
{
    constexpr size_t kMostSamples = 30;
    std::vector<TCameraProfile> samples;
    if (Settings().profile.IsValid()) {
        // Copies are handed out because the pointers end with the next load, which clears the
        // collection.
        for (const TCameraProfile* record : mLoaded.RankByCloseness(Image(), kMostSamples).nearest)
            samples.push_back(*record);
    }
    return samples;
}

// Searching

void PProfileChooser::ChooseSilently()
{
    // A record already in the settings wins, and the stored path is not even tried.
    if (HasChosenProfile() || ApplyProfile(Settings().profilePath, ProfileOrigin::kLocal))
        return;
    // A run that went on without the profile it could not look for would pass for a correction of the lens.
    if (SearchProfiles(SearchScope::kLocal) == SearchStatus::kOutOfMemory)
        throw Orvalo::CSystemError(Orvalo::CSystemError::kOutOfMemory);
}

void PProfileChooser::ListCameraMakes()
{
    if (!mHost.IsAvailable())
        return;
    const double cropFactor = Settings().matchSensorSize ? Image().GetCropFactor() : 0;
    mMakes.SetNames(mHost.ListCameraMakes(Image().GetMake(), Image().GetModel(), cropFactor));
    ListModelsAndLenses();
}

InitialChoice PProfileChooser::ChooseInitialProfile(std::string path)
{
    if (!mHost.IsAvailable())
        return InitialChoice::kSuiteMissing;
    // The path is passed as a copy, so it can still tell below whether a file was named.
    if (!HasChosenProfile() && !ApplyProfile(path, ProfileOrigin::kLocal)) {
        ForgetEntries();
        SearchProfiles(SearchScope::kLocal);
        return path.empty() ? InitialChoice::kBestMatch : InitialChoice::kFileMissing;
    }

    // Must precede QueryFor, which reads both of the options that this adjusts.
    FitSearchOptionsToChosenProfile();
    const TCameraProfile& chosen = Settings().profile;
    ProfileQuery query = QueryFor(chosen.GetMake());
    query.cropFactor = chosen.GetSensorFormatFactor();
    // The wide search by make fills the model and lens popups. The narrow one that follows fills
    // the rows, so it has to come second: this call leaves none.
    if (ListModelsAndLensesOf(query) != SearchStatus::kDone)
        return InitialChoice::kOutOfMemory;

    query.model = chosen.GetModel();
    query.lens = chosen.GetLens();
    if (ListEntries(query) != SearchStatus::kDone)
        return InitialChoice::kOutOfMemory;
    if (mEntries.empty()) {
        ForgetEntries();
        return InitialChoice::kUnknownLens;
    }

    mMakes.ChooseName(query.make);
    // Without a row of that name the first one is applied, and its closest record replaces the
    // chosen one unless its file holds that too.
    ApplyRow(FindRow(Settings().profilePath).value_or(0));
    return InitialChoice::kListed;
}

// So that the search finds the chosen profile.
void PProfileChooser::FitSearchOptionsToChosenProfile()
{
    constexpr float kCropFactorTolerance = 0.05f;
    PCorrectionSettings& settings = Settings();
    const float cropFactor = PMetaData::GetInstance().IsUsable() ? Image().GetCropFactor() : 0;
    // Matching is only ever switched off here, never on. An image at 1.5 keeps it for a profile at
    // 1.53, since 1.55 is not less, but loses it for one at 1.6.
    if (cropFactor <= 0 || cropFactor + kCropFactorTolerance < settings.profile.GetSensorFormatFactor())
        settings.matchSensorSize = false;
    settings.preferRawProfiles = settings.profile.IsDeveloProfile();
}

SearchStatus PProfileChooser::SearchProfiles(SearchScope scope)
{
    const bool isOnline = scope == SearchScope::kLocalAndOnline;
    mPassedOver.clear();
    // The service needs nothing of the host but its memory, so a host without local profiles still gets online ones.
    if (isOnline ? !mHost.HasBasicSuite() : !mHost.IsAvailable())
        return SearchStatus::kSuiteMissing;
    if (!PMetaData::GetInstance().HasMake())
        return SearchStatus::kDone;
    // Set before the query is built from it, and it stays set after the search.
    if (isOnline)
        Settings().matchSensorSize = true;

    ProfileQuery query = QueryFor(Image().GetMake());
    if (const SearchStatus status = ListModelsAndLensesOf(query); status != SearchStatus::kDone)
        return status;
    mMakes.ChooseName(query.make);

    query.lens = Image().GetLens();
    // An image without a lens name gets no local rows, as the step above emptied the list; online
    // ones may still be added.
    if (const SearchStatus status = query.lens.empty() ? SearchStatus::kDone : ListEntries(query);
        status != SearchStatus::kDone)
        return status;

    // A failed online search is reported only at the end, so the local rows are still ordered and
    // applied.
    const SearchStatus status = isOnline ? AddOnlineEntries(query) : SearchStatus::kDone;
    OrderForImage();
    ApplyFirstReadableRow();
    return status;
}

SearchStatus PProfileChooser::AddOnlineEntries(const ProfileQuery& query)
{
    if (!mOnline)
        return SearchStatus::kServiceFailed;

    const ProfileResults found = mHost.SearchWith(query, std::bind_front(&POnlineProfiles::Search, mOnline));
    for (const TLensRepresent& online : found.entries) {
        const auto isSame = [&](const TLensRepresent& listed) {
            // A listed row wins over an online one of the same profile. Accepted online rows join
            // the list at once, so later results are checked against them as well.
            return NamesOverlap(listed.GetName(), online.GetName());
        };
        // Without a name there is nothing to ask the service for.
        if (!online.GetName().empty() && std::ranges::none_of(mEntries, isSame))
            mEntries.push_back(online);
    }
    mEntries = SortedWithoutDuplicates(mEntries);
    return found.status;
}

void PProfileChooser::StartOver()
{
    // The rows go first, so that the model and lens popups come out empty. Applying row 0 of an
    // empty list then unloads the profile, which would otherwise remain if the search found no
    // make to look for.
    ForgetEntries();
    ListCameraMakes();
    ApplyRow(0);
    SearchProfiles(SearchScope::kLocal);
}

ProfileQuery PProfileChooser::QueryFor(const std::string& make) const
{
    return {.make = make,
            .cropFactor = Image().GetCropFactor(),
            .imageModel = Image().GetModel(),
            .matchSensorSize = Settings().matchSensorSize,
            .preferRaw = Settings().preferRawProfiles};
}

SearchStatus PProfileChooser::ListEntries(const ProfileQuery& query)
{
    const ProfileResults found = mHost.Search(query);
    // The rows are replaced whatever the status, so a failure does not leave those of the previous
    // query.
    mEntries = SortedWithoutDuplicates(found.entries);
    return found.status;
}

// Leaves no entries.
SearchStatus PProfileChooser::ListModelsAndLensesOf(const ProfileQuery& query)
{
    const SearchStatus status = ListEntries(query);
    ListModelsAndLenses();
    mEntries.clear();
    return status;
}

// Puts both popups back at their prompts, so a caller that wants them at "All" must set that
// afterwards.
void PProfileChooser::ListModelsAndLenses()
{
    mModels.SetNames(SortedNames(mEntries, CameraNameOf));
    mLenses.SetNames(SortedNames(mEntries, LensNameOf));
}

void PProfileChooser::OrderForImage()
{
    if (!PMetaData::GetInstance().HasMake())
        return;
    const TLensRepresent image(Image().GetMake(), Image().GetModel(), Image().GetLens(), Image().GetCropFactor());
    // A stable sort keeps the order of IsLess among entries that suit the image equally well.
    std::ranges::stable_sort(mEntries, [&](const TLensRepresent& a, const TLensRepresent& b) {
        return TLensRepresent::IsBeforeForImage(a, b, &image);
    });
}

void PProfileChooser::ForgetEntries()
{
    mEntries.clear();
    mHost.Refresh();
}

// Narrowing the search

SearchStatus PProfileChooser::RefilterProfiles()
{
    if (!mHost.IsAvailable())
        return SearchStatus::kSuiteMissing;
    if (!mMakes.IsAtName())
        return SearchStatus::kDone;
    // A popup at its prompt means no narrowing, so the search starts again from the image and
    // applies a row itself. The narrow search below leaves that to the caller.
    if (mModels.IsAtPrompt() || mLenses.IsAtPrompt())
        return SearchProfiles(SearchScope::kLocal);

    ProfileQuery query = QueryFor(mMakes.GetName());
    // At "All" the name is empty, which leaves this part of the query blank.
    query.model = mModels.GetName();
    query.lens = mLenses.GetName();
    const SearchStatus status = ListEntries(query);
    OrderForImage();
    return status;
}

void PProfileChooser::AllowAllModelsAndLenses()
{
    mModels.SetItem(PNameChoice::kAllItem);
    mLenses.SetItem(PNameChoice::kAllItem);
}

void PProfileChooser::ChooseMake(uint32_t item)
{
    if (item == mMakes.GetItem())
        return;

    mMakes.SetItem(item);
    if (mMakes.IsAtName()) {
        // Needed twice. Before the search, a popup at its prompt would turn it into one for the
        // image's own make; afterwards, the new names have put both popups back at their prompts.
        AllowAllModelsAndLenses();
        RefilterProfiles();
        ListModelsAndLenses();
        AllowAllModelsAndLenses();
    } else {
        ForgetEntries();
        ListModelsAndLenses();
    }
    ApplyRow(0);
}

void PProfileChooser::Narrow(PNameChoice& changed, PNameChoice& other, uint32_t item)
{
    if (item == changed.GetItem())
        return;

    changed.SetItem(item);
    // Otherwise RefilterProfiles would take the prompt for a fresh search and lose the choice just
    // made.
    if (other.IsAtPrompt())
        other.SetItem(PNameChoice::kAllItem);
    RefilterProfiles();
    ApplyRow(0);
}

void PProfileChooser::TogglePreferRawProfiles()
{
    Settings().preferRawProfiles = !Settings().preferRawProfiles;
    RefilterProfiles();
    ApplyRow(0);
}

void PProfileChooser::ToggleMatchSensorSize()
{
    Settings().matchSensorSize = !Settings().matchSensorSize;
    if (mEntries.empty())
        return;

    // All of this is copied before the list is cleared: the selected entry lives in that list, and
    // applying a row overwrites the path.
    const std::string path = Settings().profilePath;
    const TLensRepresent* selected = GetSelectedEntry();
    const std::string make = selected && mMakes.IsAtName() ? selected->GetMake() : "";
    const bool wasAtModel = mModels.IsAtName();
    const bool wasAtLens = mLenses.IsAtName();

    ForgetEntries();
    AllowAllModelsAndLenses();
    // Has to run before ListCameraMakes, which puts the make at its prompt; without a make,
    // nothing would be searched. That call also resets the other two popups, hence the second
    // AllowAllModelsAndLenses.
    RefilterProfiles();
    ListCameraMakes();
    AllowAllModelsAndLenses();
    if (!make.empty())
        mMakes.ChooseName(make);

    const std::optional<size_t> row = FindRow(path);
    ApplyRow(row.value_or(0));
    // Model and lens return to a name only if the profile is still listed; otherwise they stay at
    // "All".
    if (row && wasAtModel)
        mModels.ChooseName(CameraNameOf(mEntries[*row]));
    if (row && wasAtLens)
        mLenses.ChooseName(LensNameOf(mEntries[*row]));
}

// Applying a profile

std::optional<size_t> PProfileChooser::FindRow(const std::string& name) const
{
    const auto entry = std::ranges::find(mEntries, name, &TLensRepresent::GetName);
    return entry != mEntries.end() ? std::optional<size_t>(entry - mEntries.begin()) : std::nullopt;
}

bool PProfileChooser::SelectRow(size_t row)
{
    // Selecting the current row again loads nothing and answers true.
    return std::exchange(mSelection, row) == row || ApplySelection();
}

// Unlike SelectRow, this loads even when the number is unchanged, since the list beneath it may be
// another.
void PProfileChooser::ApplyRow(size_t row)
{
    mSelection = row;
    ApplySelection();
}

// A local file that cannot be read is passed over for the next best. A download that fails ends the search: the service
// may be out of reach, and every further row would wait for it as long.
void PProfileChooser::ApplyFirstReadableRow()
{
    for (size_t row = 0; row < mEntries.size(); ++row) {
        mSelection = row;
        if (ApplySelection() || !mEntries[row].IsLocal())
            return;
        mPassedOver.push_back(mEntries[row].GetName());
    }
    // With none read, or none to read, the first row is selected and the settings hold no profile.
    ApplyRow(0);
}

bool PProfileChooser::ApplySelection()
{
    const TLensRepresent* entry = GetSelectedEntry();
    // An empty name is how a profile is unloaded: path, record and loaded collection are all
    // cleared.
    if (!entry)
        return ApplyProfile({}, ProfileOrigin::kLocal);
    return ApplyProfile(entry->GetName(), entry->IsLocal() ? ProfileOrigin::kLocal : ProfileOrigin::kOnline);
}

// The name is taken by value because callers pass the settings' own path, which is cleared before
// the name is used.
bool PProfileChooser::ApplyProfile(std::string name, ProfileOrigin origin)
{
    PCorrectionSettings& settings = Settings();
    settings.profilePath.clear();
    mLoaded.Clear();
    // Loading can fail with records already read, when they are not consistent, so the failure
    // branch clears the collection again.
    if (name.empty() || !Load(name, origin) || mLoaded.GetProfiles().empty()) {
        settings.profile = {};
        mLoaded.Clear();
        return false;
    }

    // Asked before the blended record is inserted, so that only a measured record keeps the
    // earlier choice. A blend made for another shot does not count and is replaced by the closest
    // record for this image.
    const bool isChosenMeasured = std::ranges::any_of(
        mLoaded.GetProfiles(), [&](const TCameraProfile& record) { return record.IsSameProfile(settings.profile); });
    mLoaded.SetName(name);
    mLoaded.AddInterpolatedProfile(Image());
    settings.profilePath = std::move(name);
    if (!isChosenMeasured)
        settings.profile = *mLoaded.RankByCloseness(Image()).closest;
    return true;
}

bool PProfileChooser::Load(const std::string& name, ProfileOrigin origin)
{
    if (origin == ProfileOrigin::kLocal)
        return mLoaded.LoadFile(CString::FromUtf8(name));
    return mOnline && mOnline->Download(name, mLoaded);
}

bool PProfileChooser::HasChosenProfile() const
{
    return !Settings().profile.IsSameProfile({});
}

bool PProfileChooser::SaveOnlineProfileLocally()
{
    const TLensRepresent* selected = GetSelectedEntry();
    // The name equals the settings' path only once the download has been applied, so mLoaded is
    // known to hold this very profile.
    if (!selected || selected->IsLocal() || selected->GetName() != Settings().profilePath)
        return false;
    std::string path = SaveDownloadedProfile(mRun, CString::FromUtf8(selected->GetName()), mLoaded);

    // The row is turned into a local one in place and keeps its position. Applying it again reads
    // the saved file and puts its path into the settings.
    TLensRepresent& entry = mEntries[*mSelection];
    entry.SetLocal(true);
    entry.SetName(std::move(path));
    entry.SetRating(0);
    ApplySelection();
    return true;
}

} // namespace Project
