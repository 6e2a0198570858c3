// The part of the dialog in which the user chooses a lens profile: the three popups, the list, Search Online with the
// line of text below it, and the commands of the search and profile flyouts. `PProfileChooser` does the choosing; the
// panel tells it what the user did, and shows what became of that.
#pragma once

#include "correction/profiles/ProfileChooser.h"
#include "dialog/profiles/SearchResultLine.h"
#include "online/ProfileSearch.h"
#include "runtime/messages/ObjID.h"

#include <span>

namespace Orvalo {
class CCommandMessage;
class CMenuMessage;
class CValueMessage;
} // namespace Orvalo

namespace Project {

class PDialog;

class PProfilePanel {
public:
    // The dialog need have no views yet.
    explicit PProfilePanel(PDialog& dialog);

    const PProfileChooser& GetChooser() const { return mChooser; }

    // For the dialog, which shows the changed settings afterwards.

    void FillCameraMakePopup();
    // Among the local profiles.
    void SearchProfiles();
    // For settings that carry or name a profile, or else the best match for the image. When a named file is gone, the
    // user is told; when the host knows nothing of the profile's lens, the dialog is reset.
    void ChooseInitialProfile();
    // For settings loaded without a profile path, whose profile stays as it is.
    void ClearSelection() { mChooser.ClearSelection(); }
    // Forgets all that was found and chosen, and searches from the image again.
    void StartOver();
    void HideSearchResult() { mResultLine.Hide(); }

    // Sends no message, and refills only what has changed.
    void UpdateControls();

    // False for a message that is none of the panel's.
    bool DoValue(const Orvalo::CValueMessage& message);
    bool DoCommand(const Orvalo::CCommandMessage& message);
    bool DoMenu(const Orvalo::CMenuMessage& message);

private:
    struct NamePopup;
    struct Command;

    static std::span<const NamePopup> GetNamePopups();
    static const Command* FindCommand(Orvalo::CObjID id);

    void FillNamePopups();
    void FillProfileList();
    bool OnNameChosen(const NamePopup& popup, const Orvalo::CValueMessage& message);
    bool OnProfileSelected(const Orvalo::CValueMessage& message);
    void SelectRow(size_t row);

    void SearchOnline();
    void ToggleMatchSensorSize();
    void TogglePreferRawProfiles();
    bool CanSaveOnlineProfile() const;
    void SaveOnlineProfileLocally();
    bool CanShowInExplorer() const;
    void ShowInExplorer();
    void BrowseProfileToolPage();

    PDialog& mDialog;
    POnlineService mService;
    PProfileChooser mChooser;
    PSearchResultLine mResultLine;
};

} // namespace Project
