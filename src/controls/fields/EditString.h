// A text field. It reports that editing begins, each edit, and the commit that Enter or leaving the field makes. Enter
// also sends a command under the field's id, and goes on to the window's default button when nobody handles that.
#pragma once

#include "controls/fields/TextEditing.h"
#include "controls/native/SystemControl.h"
#include "layout/options/ControlOptions.h"

namespace Orvalo {

// How far a field may grow with its text, and which point of it stays where it is. Widths are those of the text.
struct GrowLimits {
    AnchorPosition anchor = kPos_TopLeft;
    int32_t minWidth = 3;
    int32_t maxWidth = 128;
    int32_t minLines = 1;
    int32_t maxLines = 3;
};

struct EditSetup {
    EditOptions options{};
    CFont font{};
    TextAlign alignX = kAlign_Default;
    int32_t maxCharacters = 0;            // no limit unless it is positive
    CInsets whiteSpace = CInsets::All(1); // around the text, and inside the frame
    GrowLimits grow{};
};

EditSetup ReadEditSetup(const UlaLayoutRecord& record);
// The size of a field with room for the text that the record describes, in digits, characters, pixels and lines.
CPoint MeasureField(CSystemPort& port, const UlaLayoutRecord& record, const EditSetup& edit);

class CEditString : public CSystemControl, public CTextEditing {
public:
    // Answers whether the text is accepted. It should show no alert unless it `mayAlert`.
    using CommitHandler = std::function<bool(CEditString& field, bool mayAlert)>;

    static constexpr CInsets kFrameInsets = CInsets::All(2);

    CEditString(CView& supervisor, const PaneSetup& setup, const EditSetup& edit);
    CEditString(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    // Sends no message.
    void SetText(const CString& text, bool localize = false);
    int32_t GetLineCount() const;

    bool CommitText() override;
    void SetCommitHandler(CommitHandler handler) { mCommitHandler = std::move(handler); }
    void ClearCommitHandler() { mCommitHandler = nullptr; }

    // The Edit menu's undo is left to others, unless a derived field claims it.
    virtual bool CanUndo() const { return false; }
    virtual void Undo();

    bool IsAutoGrow() const { return HasOption(kEdit_AutoGrow); }
    void SetAutoGrow(bool on);
    void SetGrowLimits(const GrowLimits& limits);

    void SetReturnIsEnter(bool on) { mEdit.options.Set(kEdit_ReturnIsEnter, on); }
    void SetIgnoreFKeys(bool on) { mEdit.options.Set(kEdit_IgnoreFKeys, on); }
    void SetNoRangeAlert(bool on) { mEdit.options.Set(kEdit_NoRangeAlert, on); }

    CPoint GetMinimumSize() const override { return GetSizeFor("00"); }
    CPoint GetPreferredSize() const override { return GetSizeFor(GetText()); }
    ViewBackground GetBackgroundFill() const override;
    void AdjustCursor(const InputEvent& event) override;

protected:
    // While one lives, the field reports neither edits nor commits. The field may go before it does.
    class QuietScope {
    public:
        explicit QuietScope(CEditString& field);
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;
        ~QuietScope();

    private:
        ViewRef<CEditString> mField;
        bool mWasQuiet;
    };

    bool IsQuiet() const { return mQuiet; }
    bool HasOption(EditOption option) const { return mEdit.options.Has(option); }
    bool MayAlert() const;

    virtual void NotifyTextEdited();

    HWND GetEditHandle() const override { return GetNativeWindow(); }
    bool IsWritable() const override { return !HasOption(kEdit_ReadOnly); }
    std::optional<KeyRoute> HandleEditKey(const CKeyboardMessage& key) override;
    bool IsShortcut(const CKeyboardMessage& key) const override;
    bool RepeatsClipboardKeys() const override { return true; }

    bool HandleCommandNotification(uint16_t code) override;
    LRESULT OnNativeKey(const NativeMessage& message) override;
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

    void OnTargetGained() override;
    void OnTargetLost() override { SetEditing(false); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool IsMultiLine() const { return HasOption(kEdit_MultiLine); }
    bool HasScrollBar() const { return IsMultiLine() && HasOption(kEdit_CanScroll); }

    void CreateEditWindow();
    CPoint GetSizeFor(const CString& text) const;
    void ResumeEditing();
    bool HandleFunctionKey(const CKeyboardMessage& key);
    KeyRoute HandleEnter();

    void Grow();
    void GrowWidth();
    void GrowHeight();
    CPoint GetGrowSpacing() const;
    void ResizeAroundAnchor(CAxis axis, int32_t length);

    EditSetup mEdit;
    CommitHandler mCommitHandler;
    bool mQuiet = false;
    bool mGrowing = false;
};

} // namespace Orvalo
