// What a window needs of the controls, which are built a layer above it: its push buttons, its menu bar, and the panes
// that host a native child window.
#pragma once

#include "runtime/FourCC.h"
#include "runtime/Win32.h"
#include "runtime/input/KeyModifiers.h"
#include "runtime/messages/ObjID.h"
#include "runtime/process/ProcessMenuBar.h"

#include <optional>

namespace Orvalo {

class CView;
class CWindow;

// A push button, which Enter or Escape may press. It adds itself to its window, and removes itself again.
class CWindowButton {
public:
    virtual CView& GetButtonView() = 0;

    virtual bool IsDefault() const = 0;
    virtual bool IsCancel() const = 0;
    virtual void SetDefaultFlag(bool isDefault) = 0;
    virtual void SetCancelFlag(bool isCancel) = 0;
    // Worn by the one button that Enter would press.
    virtual void SetDefaultLook(bool defaultLook) = 0;
    // Answers whether the button acted.
    virtual bool PerformClick() = 0;

protected:
    ~CWindowButton() = default;
};

// A menu bar that a window can show. Neither owns the other, and whichever goes first undoes the link.
class CWindowMenuBar : public CProcessMenuBar {
public:
    ~CWindowMenuBar() override;

    CWindow* GetWindow() const { return mWindow; }

    virtual HMENU GetNativeMenu() const = 0;
    // Invokes the item with this id, and answers whether there is one.
    virtual bool ChooseItem(CObjID id, KeyModifiers modifiers, double time) = 0;

private:
    friend class CWindow;

    CWindow* mWindow = nullptr;
};

// Receives what a native child window tells its parent. The child has one of the controls' window kind codes, or
// kMDIClientCode, as its id.
class CNativeControl {
public:
    static constexpr uint32_t kMDIClientCode = FourCC("Omdi");

    // Null for any window that Attach has not marked.
    static CNativeControl* FromHandle(HWND child);

    // WM_COMMAND, WM_HSCROLL and WM_VSCROLL; they answer whether they handled it.
    virtual bool HandleCommandNotification(uint16_t /*code*/) { return false; }
    virtual bool HandleScrollNotification(uint16_t /*code*/, uint16_t /*position*/) { return false; }
    // WM_DRAWITEM for a combo box.
    virtual std::optional<LRESULT> DrawItem(const DRAWITEMSTRUCT&) { return std::nullopt; }

protected:
    ~CNativeControl() = default;

    // These use the child's user-data word.
    void Attach(HWND child);
    static void Detach(HWND child);
};

} // namespace Orvalo
