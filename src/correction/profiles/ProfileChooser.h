// Chooses the lens profile that corrects the image. It searches for candidates, lists them with the best first, loads
// the selected one, and makes the record that fits the image's shot the settings' profile.
//
// It knows no view. A silent run needs only ChooseSilently. The dialog calls one operation for each thing the user
// does, and then shows the state anew: the three popups, the list and its selection, the samples, and the two search
// options of the settings, which some operations change too.
#pragma once

#include "correction/CorrectionRun.h"
#include "correction/profiles/NameChoice.h"
#include "correction/profiles/OnlineProfiles.h"

namespace Project {

enum class SearchScope { kLocal, kLocalAndOnline };
enum class ProfileOrigin { kLocal, kOnline };

enum class InitialChoice {
    kListed,      // The list shows the profiles of the chosen profile's camera and lens.
    kBestMatch,   // There was neither a profile nor a path, so the image's own best match was chosen.
    kFileMissing, // The image's own best match was chosen instead. The user is to be told.
    kUnknownLens, // The host has no profile of that camera and lens. The caller is to reset, and call StartOver.
    kSuiteMissing,
    kOutOfMemory,
};

class PProfileChooser {
public:
    // Without a service, nothing can be had online.
    PProfileChooser(PCorrectionRun& run, PHostProfiles host, POnlineProfiles* online = nullptr);

    const PNameChoice& GetMakes() const { return mMakes; }
    const PNameChoice& GetModels() const { return mModels; }
    const PNameChoice& GetLenses() const { return mLenses; }
    const std::vector<TLensRepresent>& GetEntries() const { return mEntries; }
    // May lie beyond the entries.
    std::optional<size_t> GetSelection() const { return mSelection; }
    const TLensRepresent* GetSelectedEntry() const;
    size_t CountOnlineEntries() const;
    // The loaded profile's records that lie closest to the image's shot. They are copies, so a menu may keep them.
    std::vector<TCameraProfile> ListSamples() const;
    // The local files that the last search could not read, and so passed over for the next best, in the list's order.
    const std::vector<std::string>& GetPassedOver() const { return mPassedOver; }

    // Unless the settings hold a profile: the file that they name, or else the best match for the image that can be
    // read.
    void ChooseSilently();

    // Asks the host for its camera makes, and leaves all three choices at their prompts.
    void ListCameraMakes();
    // For settings that come with a profile of their own, or the path of one. Without either, it searches.
    InitialChoice ChooseInitialProfile(std::string path);
    // Lists the profiles for the image's make and lens, and applies the best. Without a make, nothing changes. When
    // the service fails, the local ones are listed all the same.
    SearchStatus SearchProfiles(SearchScope scope);
    // Forgets all that was found and chosen, and searches from the image again.
    void StartOver();

    // Each narrows the list and applies its first row. The item that is already chosen changes nothing.
    void ChooseMake(uint32_t item);
    void ChooseModel(uint32_t item) { Narrow(mModels, mLenses, item); }
    void ChooseLens(uint32_t item) { Narrow(mLenses, mModels, item); }
    void TogglePreferRawProfiles();
    // Stays with the selected profile, if the new search still finds it.
    void ToggleMatchSensorSize();

    // Applies the row's profile, unless the row is selected already. False when it could not be loaded.
    bool SelectRow(size_t row);
    // Keeps the settings' profile.
    void ClearSelection() { mSelection.reset(); }
    // False leaves the settings without a profile, which is also what an empty name asks for.
    bool ApplyProfile(std::string name, ProfileOrigin origin);
    // Turns the selected online entry, once applied, into a local one; false when there is none. A file that cannot be
    // written raises its error, and leaves the entry as it was.
    [[nodiscard]] bool SaveOnlineProfileLocally();

private:
    PCorrectionSettings& Settings() const { return mRun.GetSettings(); }
    bool HasChosenProfile() const;
    ProfileQuery QueryFor(const std::string& make) const;

    SearchStatus RefilterProfiles();
    SearchStatus AddOnlineEntries(const ProfileQuery& query);
    SearchStatus ListModelsAndLensesOf(const ProfileQuery& query);
    SearchStatus ListEntries(const ProfileQuery& query);
    void ListModelsAndLenses();
    void AllowAllModelsAndLenses();
    void OrderForImage();
    void Narrow(PNameChoice& changed, PNameChoice& other, uint32_t item);
    void ForgetEntries();
    void FitSearchOptionsToChosenProfile();

    std::optional<size_t> FindRow(const std::string& name) const;
    void ApplyRow(size_t row);
    void ApplyFirstReadableRow();
    bool ApplySelection();
    bool Load(const std::string& name, ProfileOrigin origin);

    PCorrectionRun& mRun;
    PHostProfiles mHost;
    POnlineProfiles* mOnline;

    PNameChoice mMakes = PNameChoice::WithoutAll();
    PNameChoice mModels = PNameChoice::WithAll();
    PNameChoice mLenses = PNameChoice::WithAll();
    std::vector<TLensRepresent> mEntries;
    std::optional<size_t> mSelection = 0;
    TLensCameraProfiles mLoaded;
    std::vector<std::string> mPassedOver;
};

} // namespace Project
