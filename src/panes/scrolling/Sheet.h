// A scroll pane that can edit a piece of its content in place, and the base of cell sheets, lists and trees. The edit
// ends when the sheet scrolls, changes its frame, or loses the activation or the keyboard; whoever began it reads the
// field's text.
#pragma once

#include "controls/menus/Menu.h"
#include "panes/scrolling/ScrollPane.h"

namespace Orvalo {

class CEditString;

// Unless the layout text says otherwise, a sheet fills its scroller, scrolls both ways and takes context clicks.
PaneSetup ReadSheetSetup(const CView& supervisor, const UlaLayoutRecord& record);

class CSheet : public CScrollPane {
public:
    CSheet(CView& supervisor, const PaneSetup& setup);
    CSheet(CView& supervisor, const UlaLayoutRecord& record);

    // For a derived sheet to pop up. The sheet does not own it.
    CMenu* GetContextMenu() const { return mContextMenu; }
    void SetContextMenu(CMenu* menu) { mContextMenu = menu; }

    // Null while nothing is being edited.
    CEditString* GetActiveEditField() const;
    bool IsEditing() const { return GetActiveEditField() != nullptr; }
    // Lays a new field over the cell, and answers it. It lives, hidden once the edit is over, until the next edit.
    CEditString* BeginEdit(const CRect& cell, const CFont& font, const CString& text, TextAlign align = kAlign_Default,
                           bool takeTarget = true);
    virtual void EndEdit();

protected:
    // Hidden and disabled. Null refuses the edit.
    virtual CEditString* CreateEditField(const CRect& cell, const CFont& font, TextAlign align);

    // A derived sheet offers these the messages that its items did not want. Enter ends an edit.
    virtual bool DoSheetKey(const CKeyboardMessage& message);
    virtual bool DoSheetMenu(const CMenuMessage&) { return false; }
    virtual bool DoSheetCommand(const CCommandMessage&) { return false; }
    virtual bool DoSheetValue(const CValueMessage&) { return false; }

    // An override calls these.
    void FrameChanged(const EdgeDeltas& deltas) override;
    void OnScrolled(CPoint) override { EndEdit(); }
    void OnDeactivated() override;
    void OnLeaveTargetChain() override;

private:
    ViewRef<CMenu> mContextMenu;
    ViewRef<CEditString> mEditField;
};

} // namespace Orvalo
