// A frame pane whose buttons belong together. It keeps at most one of its radio buttons on, reports a new choice as a
// `CValMsg<CObjID>` under its own id, and lets the arrow keys move the target among its buttons of any kind.
#pragma once

#include "controls/buttons/ButtonControl.h"
#include "controls/frames/FramePane.h"

namespace Orvalo {

class CGroupPane : public CFramePane {
public:
    using CFramePane::CFramePane;

    // The null id when none is on.
    CObjID GetSelectedId() const;
    // Sends no message.
    void SelectId(CObjID id);
    // Reports the change, unless no button was on before.
    virtual void SelectButton(const CButtonControl& button);

    // Of the buttons that can take the target. The search wraps, and starts at the end when `from` is no child.
    CPane* FindFirstButton() const { return FindNextButton(nullptr, true); }
    CPane* FindLastButton() const { return FindNextButton(nullptr, false); }
    CPane* FindNextButton(const CView* from, bool forward) const;

protected:
    bool DoCommand(const CCommandMessage& message) override;
    bool DoKey(const CKeyboardMessage& message) override;

private:
    std::vector<CButtonControl*> ListRadioButtons() const;
};

} // namespace Orvalo
