// A drop-down list that, when it is editable, is also a text field: the user may type anything, and the selection
// follows the item whose text that is. Otherwise it has no text, and works as a radio popup.
//
// Under its id it sends the text's phases (EditBegin, Changed for each edit, Committed) without a value, and each
// change of the selection as a `CValMsg<uint32_t>`.
#pragma once

#include "controls/choice/ChoiceControl.h"
#include "controls/fields/TextEditing.h"
#include "layout/options/ControlOptions.h"

namespace Orvalo {

struct ComboSetup {
    ComboOptions options{};
    int32_t maxItems = CChoiceControl::kDefaultMaxItems;
    int32_t maxCharacters = 0; // no limit
};

class CComboBox : public CChoiceControl, public CTextEditing {
public:
    CComboBox(CView& supervisor, const PaneSetup& setup, const CFont& font, const ComboSetup& combo = {});
    CComboBox(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    bool IsEditable() const { return mOptions.Has(kCombo_Editable); }
    // Selects the new text, and sends no message.
    void SetText(const CString& text, bool localize = true, bool now = false);
    bool CommitText() override;

    CString GetItemTextOrText(uint32_t index) const { return GetItem(index) ? GetItemText(index) : GetText(); }
    // Among the items that can be chosen; one that matches in case too is preferred.
    uint32_t FindItemByText(const CString& text) const;
    // Answers whether the selection changed.
    bool SyncSelectionFromText();

    CRect GetFieldRect() const { return GetImage().Inset({.right = kArrowWidth}); }
    CRect GetFieldContentRect() const { return GetFieldRect().Inset(2); }
    CRect GetArrowRect() const { return GetImage().Inset({.left = GetImage().Width() - kArrowWidth}); }

    CPoint GetMinimumSize() const override { return GetContext() ? MeasureFor("00", GetPadding(mOptions)) : CPoint(); }
    CPoint GetPreferredSize() const override;
    HWND GetFocusHandle() const override { return mEditChild ? GetEditHandle() : GetNativeHandle(); }
    void DrawContent(const CDrawRequest& request) override;
    void AdjustCursor(const InputEvent& event) override;

    bool HandleCommandNotification(uint16_t code) override;
    std::optional<LRESULT> DrawItem(const DRAWITEMSTRUCT& request) override;

protected:
    HWND GetEditHandle() const override { return mEditChild ? mEditChild->GetHandle() : nullptr; }
    std::optional<KeyRoute> HandleEditKey(const CKeyboardMessage& key) override;
    virtual void NotifyTextEdited() { ReportText(kPhase_Changed); }

    // The messages of the edit window inside the native combo box
    virtual LRESULT HandleEditChildMessage(const NativeMessage& message);
    virtual LRESULT OnEditChildKey(const NativeMessage& message);
    virtual LRESULT OnEditChildSystemKey(const NativeMessage& m) { return CallEditChildProc(m); }
    virtual LRESULT OnEditChildSetCursor(const NativeMessage& m) { return CallEditChildProc(m); }
    virtual LRESULT OnEditChildSetFocus(const NativeMessage& m) { return CallEditChildProc(m); }
    virtual LRESULT OnEditChildKillFocus(const NativeMessage& m) { return CallEditChildProc(m); }
    virtual LRESULT OnEditChildOtherMessage(const NativeMessage& m) { return CallEditChildProc(m); }
    LRESULT CallEditChildProc(const NativeMessage& message) { return mEditChild->CallPrevious(message); }

    void RevertNativeSelection() override;
    void MoveNativeWindow() override;

    void OnTargetGained() override { SetEditing(IsActive()); }
    void OnTargetLost() override { SetEditing(false); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static constexpr int32_t kArrowWidth = 19;
    static constexpr int32_t GetPadding(ComboOptions options)
    {
        return options.Has(kCombo_Editable) ? 6 : kListPadding;
    }

    void SubclassEditChild();
    void ReplaceText(const CString& text);
    void ReportText(EValuePhase phase);
    KeyRoute HandleEnter();

    ComboOptions mOptions;
    std::optional<CWindowSubclass> mEditChild;
    CString mTextAtOpening;
    bool mIsReplacingText = false;
    bool mKeyIsForList = false;
};

} // namespace Orvalo
