// A container that shows one of its cases at a time, like the pages of a notebook. The cases are those of its children
// that are case panes; it leaves the others alone. Numbers and indexes count from 1, and 0 stands for none.
#pragma once

#include "views/tree/Pane.h"

namespace Orvalo {

class CCasePane : public CPane {
public:
    // The title may be a localized-string key.
    CCasePane(CView& supervisor, const PaneSetup& setup, const CString& title = {});
    CCasePane(CView& supervisor, const UlaLayoutRecord& record);

    const CString& GetTitle() const { return mTitle; }
    // Redraws nothing.
    void SetTitle(const CString& title) { mTitle = title; }

private:
    CString mTitle;
};

class CSwitchPane : public CPane {
public:
    // All cases show until the pane is prepared; from then on, only the current one.
    CSwitchPane(CView& supervisor, const PaneSetup& setup, CObjID caseId = {});
    CSwitchPane(CView& supervisor, const UlaLayoutRecord& record);

    uint32_t CountCases() const { return static_cast<uint32_t>(ListCases().size()); }
    CCasePane* GetCase(uint32_t number) const;
    CCasePane* GetCaseAt(uint32_t index) const { return index ? GetCase(IndexToCaseNumber(index)) : nullptr; }
    CCasePane* FindCase(CObjID id) const { return GetCase(FindCaseNumber(id)); }
    CObjID GetCaseIdAt(uint32_t index) const;
    uint32_t GetIndexOfCaseId(CObjID id) const;

    CCasePane* GetCurrentCase() const { return FindCase(mCurrentCaseId); }
    CObjID GetCurrentCaseId() const { return mCurrentCaseId; }
    uint32_t GetCurrentIndex() const { return GetIndexOfCaseId(mCurrentCaseId); }
    // Neither sends a message. Naming no case hides them all.
    void SetCurrentCaseId(CObjID id);
    void SetCurrentIndex(uint32_t index);

protected:
    // For a subclass whose callers number the cases differently from their order among the children.
    virtual uint32_t CaseNumberToIndex(uint32_t number) const { return number; }
    virtual uint32_t IndexToCaseNumber(uint32_t index) const { return index; }

    std::vector<CCasePane*> ListCases() const;
    void OnPrepare() override;

private:
    uint32_t FindCaseNumber(CObjID id) const;
    void ShowOnly(const std::function<bool(const CCasePane&)>& isWanted);

    CObjID mCurrentCaseId;
};

} // namespace Orvalo
