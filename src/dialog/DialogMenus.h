// The dialog's five pop-up menus. Their commands go to the dialog, which also says which of them are enabled.
#pragma once

#include "controls/menus/Menu.h"
#include "correction/CorrectionSettings.h"
#include "dialog/ZoomCommand.h"

#include <variant>

namespace Orvalo {
class CView;
}

namespace Project {

// Saved settings, and the lens default.
class PDialogFlyoutMenu : public Orvalo::CMenu {
public:
    PDialogFlyoutMenu();
};

// The two options of the search for profiles.
class PSearchFlyoutMenu : public Orvalo::CMenu {
public:
    explicit PSearchFlyoutMenu(const PCorrectionSettings& settings);

    void UpdateCheckMarks(const PCorrectionSettings& settings);

private:
    Orvalo::CCommandItem& mMatchSensorSize;
    Orvalo::CCommandItem& mPreferRawProfiles;
};

// What can be done with the selected profile.
class PProfileFlyoutMenu : public Orvalo::CMenu {
public:
    PProfileFlyoutMenu();
};

class PZoomMenu : public Orvalo::CMenu {
public:
    // A fixed zoom, or one of the two ways to fit the image.
    using Level = std::variant<double, ZoomCommand>;

    PZoomMenu();

    static std::optional<Level> FindLevel(Orvalo::CObjID command);
};

// The shots at which the applied profile was measured.
class PProfileMenu : public Orvalo::CMenu {
public:
    static constexpr uint32_t kMostEntries = 35;

    PProfileMenu();

    // Ignored when the menu is full.
    void AddEntry(TCameraProfile value, const Orvalo::CString& text, bool checked);
    void Clear();
    // Null for a command that is none of the present entries'.
    const TCameraProfile* FindValue(Orvalo::CObjID command) const;

private:
    std::vector<TCameraProfile> mValues;
};

// Opens the menu just beside a context click in the view, unless that very click has closed it.
void PopUpContextMenu(Orvalo::CMenu& menu, Orvalo::CView& view, const Orvalo::MouseEvent& click);

} // namespace Project
