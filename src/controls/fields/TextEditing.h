// What a control needs to let the user edit text in a native edit window, mixed in beside its pane: the editing state,
// the selection and the clipboard, the commands of the Edit menu, and the choice of who gets each key.
//
// Its value messages carry no value: whoever receives one reads the text. A control without an id sends none.
#pragma once

#include "runtime/Flags.h"
#include "runtime/messages/Messenger.h"
#include "runtime/messages/ValueMessage.h"
#include "runtime/text/String.h"

#include <optional>

namespace Orvalo {

enum class KeyRoute { kToEdit, kToWindow, kConsumed };

struct TextSelection {
    int32_t start = 0;
    int32_t end = 0;

    int32_t Length() const { return end - start; }
    bool operator==(const TextSelection&) const = default;
};

class CTextEditing : public virtual CMessenger {
public:
    // From taking the keyboard target to losing it, while the control responds. The end commits the text.
    bool IsEditing() const { return mEditing; }
    void SetEditing(bool editing);
    // False when the control refuses the text.
    virtual bool CommitText() = 0;

    CString GetText() const;
    int32_t GetTextLength() const { return static_cast<int32_t>(GetText().GetLength()); }
    // The limit holds for typing, and not for pasting.
    bool CanInsertChar() const;

    TextSelection GetSelection() const;
    bool HasSelection() const { return GetSelection().Length() > 0; }
    void SetSelection(int32_t start, int32_t end) { SendToEdit(EM_SETSEL, static_cast<WPARAM>(start), end); }
    void SelectAll() { SetSelection(0, -1); }
    void SelectContents() override { SelectAll(); }

    bool CanPaste() const;
    void Cut();
    void Copy();
    void Paste();
    void Clear();

    // Keys that the edit window never sees. Only Tab starts out so.
    void SetTabToWindow(bool on) { mWindowKeys.Set(kTab, on); }
    void SetKeypadEnterToWindow(bool on) { mWindowKeys.Set(kKeypadEnter, on); }
    void SetReturnToWindow(bool on) { mWindowKeys.Set(kReturn, on); }
    void SetEscapeToWindow(bool on) { mWindowKeys.Set(kEscape, on); }
    void SetLeftRightToWindow(bool on) { mWindowKeys.Set(kLeftRight, on); }
    void SetUpDownToWindow(bool on) { mWindowKeys.Set(kUpDown, on); }
    void SetRejectedToWindow(bool on) { mWindowKeys.Set(kRejected, on); }

protected:
    // No limit unless it is positive.
    explicit CTextEditing(int32_t maxCharacters) : mMaxCharacters(maxCharacters) {}

    // Null when there is none; the text is then empty, and editing never begins.
    virtual HWND GetEditHandle() const = 0;
    virtual bool IsWritable() const { return GetEditHandle() != nullptr; }
    LRESULT SendToEdit(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    virtual void NotifyEditBegins() { SendPhase(kPhase_EditBegin); }
    virtual void NotifyEditEnds() { CommitText(); }
    void SendPhase(EValuePhase phase);
    // A command under the control's id. Answers whether somebody handled it.
    bool SendEnterCommand();

    // Acts on a key of the edit window's, and says where it goes next. The control may be gone afterwards.
    KeyRoute RouteKey(const CKeyboardMessage& key);
    virtual bool IsWindowKey(const CKeyboardMessage& key) const;
    virtual bool IsAcceptedChar(const CKeyboardMessage& key) const;
    // The control's own keys: here those of the clipboard. No answer leaves the key to the general rules.
    virtual std::optional<KeyRoute> HandleEditKey(const CKeyboardMessage& key);
    // A key that is left to the window's shortcuts.
    virtual bool IsShortcut(const CKeyboardMessage& key) const;
    // Whether a clipboard key that is held down acts again.
    virtual bool RepeatsClipboardKeys() const { return false; }

    // The Edit menu, while the control is editing.
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

private:
    enum WindowKey : uint32_t {
        kTab = 1 << 0,
        kKeypadEnter = 1 << 1,
        kReturn = 1 << 2,
        kEscape = 1 << 3,
        kLeftRight = 1 << 4,
        kUpDown = 1 << 5,
        kRejected = 1 << 6,
    };

    bool CanCut() const { return IsWritable() && HasSelection(); }

    int32_t mMaxCharacters;
    Flags<WindowKey> mWindowKeys = kTab;
    bool mEditing = false;
};

} // namespace Orvalo
