// A window that opens at a point, lives while the user works in it, and closes on Enter, Escape or a click elsewhere.
// Whichever way it closes, it sends `Ids::kPopupClosed` to its parents. Its owner keeps it, and can open it again.
#pragma once

#include "views/window/Window.h"

namespace Orvalo {

class CPopup : public CWindow {
public:
    // Messages go to the owner view, which must outlive the popup.
    CPopup(CView& owner, WindowFeatures features, const WindowPlacement& placement = {}, CObjID id = {});
    CPopup(CExecutable* parent, const UlaLayoutRecord& record) : CWindow(parent, kWin_Popup, record) {}
    ~CPopup() override { Dispose(); }

    CView* GetOwnerView() const { return mOwnerView; }

    // Places the popup and hands it the press that opened it. Points are in screen coordinates. True when the user
    // held the button down and is done on releasing it; false after a quick click, which should leave the popup open.
    bool OpenAt(const MouseEvent& press, CPoint anchor, double xFraction, double yFraction,
                RoundingFunction round = RoundHalfAwayFromZero);
    // Opens the popup with the point at these fractions of its size on the anchor, as far as the screen allows.
    void PlaceAt(CPoint anchor, double xFraction, double yFraction, RoundingFunction round = RoundHalfAwayFromZero);
    bool TrackClick(const MouseEvent& press);

    void ShowAndSelect() override;
    void OnPrimaryDown(const MouseEvent& event) override;

    // The open popups. Closing goes from the newest to the oldest; `update` repaints at once what they covered. Each
    // answers whether there was anything to do.
    static bool IsAnyOpen() { return !sOpen.empty(); }
    static bool IsOwnerOfOpenPopup(const CView* view);
    static bool CloseAll(bool update = true) { return CloseOthers(nullptr, update); }
    static bool CloseOthers(const CPopup* kept, bool update = true);
    // Down to and including this one.
    static bool CloseThrough(const CPopup* last, bool update = true);
    static bool HideAll();
    static bool RequestCloseAll();
    // Closes what a press in the window should close; null is a window of the host. Answers whether the press goes on.
    static bool DismissForClick(const CWindow* window, CPoint screenPoint);

protected:
    virtual CPoint GetDefaultSize() const { return {100, 100}; }
    // The view that takes the opening press.
    virtual CView* GetClickTarget() { return this; }
    // False has a click outside close this popup alone, and do nothing else.
    virtual bool PassesOutsideClick(CPoint /*screenPoint*/) const { return true; }

    bool DoKey(const CKeyboardMessage& message) override;
    void OnOpen() override;
    void OnClose() override;

private:
    static std::vector<ViewRef<CPopup>> NewestFirst() { return {sOpen.rbegin(), sOpen.rend()}; }

    static inline std::vector<CPopup*> sOpen;

    CView* mOwnerView = nullptr;
};

} // namespace Orvalo
