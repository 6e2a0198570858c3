#include "panes/tabs/SwitchPane.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {

CCasePane::CCasePane(CView& supervisor, const PaneSetup& setup, const CString& title)
    : CPane(supervisor, setup.With(kView_Target)), mTitle(Localized(title))
{
}

CCasePane::CCasePane(CView& supervisor, const UlaLayoutRecord& record)
    : CCasePane(supervisor, ReadPaneSetup(supervisor, record), ReadTitleAttribute(record))
{
}

CSwitchPane::CSwitchPane(CView& supervisor, const PaneSetup& setup, CObjID caseId)
    : CPane(supervisor, setup.With(kView_Target)), mCurrentCaseId(caseId)
{
}

CSwitchPane::CSwitchPane(CView& supervisor, const UlaLayoutRecord& record)
    : CSwitchPane(supervisor, ReadPaneSetup(supervisor, record), ReadIdAttribute(record, "case_id"))
{
}

void CSwitchPane::OnPrepare()
{
    CPane::OnPrepare();
    SetCurrentCaseId(mCurrentCaseId);
}

std::vector<CCasePane*> CSwitchPane::ListCases() const
{
    std::vector<CCasePane*> cases;
    for (CPane& child : Children()) {
        if (auto* page = dynamic_cast<CCasePane*>(&child))
            cases.push_back(page);
    }
    return cases;
}

CCasePane* CSwitchPane::GetCase(uint32_t number) const
{
    const std::vector<CCasePane*> cases = ListCases();
    return number >= 1 && number <= cases.size() ? cases[number - 1] : nullptr;
}

uint32_t CSwitchPane::FindCaseNumber(CObjID id) const
{
    const std::vector<CCasePane*> cases = ListCases();
    const auto found = std::ranges::find_if(cases, [id](const CCasePane* page) { return id && page->GetId() == id; });
    return found == cases.end() ? 0 : static_cast<uint32_t>(found - cases.begin()) + 1;
}

CObjID CSwitchPane::GetCaseIdAt(uint32_t index) const
{
    const CCasePane* page = GetCaseAt(index);
    return page ? page->GetId() : CObjID();
}

uint32_t CSwitchPane::GetIndexOfCaseId(CObjID id) const
{
    const uint32_t number = FindCaseNumber(id);
    return number ? CaseNumberToIndex(number) : 0;
}

void CSwitchPane::SetCurrentCaseId(CObjID id)
{
    ShowOnly([id](const CCasePane& page) { return id && page.GetId() == id; });
}

void CSwitchPane::SetCurrentIndex(uint32_t index)
{
    ShowOnly([wanted = GetCaseAt(index)](const CCasePane& page) { return &page == wanted; });
}

// Hiding a case takes the keyboard from its fields, which report that; so a handler may change the children meanwhile.
void CSwitchPane::ShowOnly(const std::function<bool(const CCasePane&)>& isWanted)
{
    mCurrentCaseId = {};
    ForEachChild([&](CPane& child) {
        const auto* page = dynamic_cast<const CCasePane*>(&child);
        if (!page)
            return;
        const bool wanted = isWanted(*page);
        if (wanted)
            mCurrentCaseId = page->GetId();
        child.SetShown(wanted);
    });
}

} // namespace Orvalo
