/*
 * Controls a text label and a warning icon that report on the online search and on loading a
 * profile. The messages go through Show, which sets the text, adds the icon for warnings and has
 * the window drawn at once; Hide conceals both. The controls are looked up by id each time, and
 * one that is missing is skipped.
 */
#include "dialog/profiles/SearchResultLine.h"

#include "controls/labels/StaticText.h"
#include "dialog/DialogIds.h"
#include "views/window/Window.h"

using namespace Orvalo;

namespace Project {
namespace {

CString DescribeCount(size_t count)
{
    if (count == 0)
        return "$$$/Aplanis/Dialog/ProfileSearchNoResultLabel=No online profiles found";
    if (count == 1)
        return "$$$/Aplanis/Dialog/ProfileSearchResultSingleLabel=1 online profile found";
    // The count takes the place of ^0, so 5 gives "5 online profiles found". None and one have
    // texts of their own.
    return Localized("$$$/Aplanis/Dialog/ProfileSearchResultPluralLabel=^0 online profiles found",
                     std::to_wstring(count));
}

} // namespace

void PSearchResultLine::ShowSearching()
{
    Show("$$$/Aplanis/Dialog/ProfileSearchingLabel=Searching...");
}

void PSearchResultLine::ShowOutcome(SearchStatus status, size_t onlineProfiles)
{
    // The count matters only for a finished search. A status that is neither done nor timed out is
    // shown as an unavailable service.
    if (status == SearchStatus::kDone)
        Show(DescribeCount(onlineProfiles));
    else if (status == SearchStatus::kTimedOut)
        ShowTimeout();
    else
        Show("$$$/Aplanis/Dialog/ProfileServiceUnavailableLabel=Service Unavailable", Tone::kWarning);
}

void PSearchResultLine::ShowLoading()
{
    Show("$$$/Aplanis/Dialog/ProfileLoadingLabel=Loading...");
}

void PSearchResultLine::ShowTimeout()
{
    Show("$$$/Aplanis/Dialog/ProfileSearchTimeoutLabel=Connection Timeout", Tone::kWarning);
}

void PSearchResultLine::Hide()
{
    SetShown(false, false);
}

void PSearchResultLine::Show(const CString& text, Tone tone)
{
    // The text is set before the label is shown, so an old message does not reappear.
    if (auto* label = mWindow.FindDescendant<CStaticText>(DialogIds::kSearchResultLabel))
        label->SetText(text);
    SetShown(true, tone == Tone::kWarning);
    mWindow.UpdateVisible();
    // The service is about to keep the event loop waiting, and the screen would show the old line until it is done.
    CWindow::ShowDrawingNow();
}

void PSearchResultLine::SetShown(bool text, bool icon)
{
    if (CPane* label = mWindow.FindDescendantById(DialogIds::kSearchResultLabel))
        label->SetShown(text);
    if (CPane* warning = mWindow.FindDescendantById(DialogIds::kSearchWarningIcon))
        warning->SetShown(icon);
}

} // namespace Project
