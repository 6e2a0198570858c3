// A label. It may name the control that it labels: its mnemonic then acts on that control, and dragging sideways on it
// changes the control's value.
#pragma once

#include "layout/options/ControlOptions.h"
#include "views/tree/Pane.h"

namespace Orvalo {

struct LabelSetup {
    CString text{}; // may be a localized-string key
    CFont font{};
    TextAlign alignX = kAlign_Default;
    TextAlign alignY = kAlign_Default;
    TextTrim trim = kTrim_None;
    StaticOptions options{};
    CObjID hotkeyId{}; // without one, "&" is an ordinary character
    CObjID scrubId{};
};

class CStaticText : public CPane {
public:
    CStaticText(CView& supervisor, const PaneSetup& setup, const LabelSetup& label);
    CStaticText(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    const CString& GetText() const { return mLabel.text; }
    const CFont& GetTextFont() const { return mLabel.font; }
    CObjID GetHotkeyId() const { return mLabel.hotkeyId; }
    CObjID GetScrubId() const { return mLabel.scrubId; }

    // Each redraws, and without `now` only invalidates.
    void SetText(const CString& text, bool now = false);
    void SetTextFont(const CFont& font, bool now = false);
    void SetAlignX(TextAlign align, bool now = false);
    void SetAlignY(TextAlign align, bool now = false);
    void SetTrim(TextTrim trim, bool now = false);
    void SetHotkeyId(CObjID id, bool now = false);
    void SetScrubId(CObjID id, bool now = false);
    void SetWrap(bool wrap, bool now = false);
    void SetGroupTitle(bool groupTitle, bool now = false);

    // An ancestor with the id, else a pane among the label's siblings and their descendants.
    CPane* FindHotkeyTarget() const { return FindNamedPane(mLabel.hotkeyId); }
    CPane* FindScrubTarget() const { return FindNamedPane(mLabel.scrubId); }
    bool CanScrubTarget() const;

    CPoint GetMinimumSize() const override;
    void DrawContent(const CDrawRequest& request) override;
    bool DoKeyCommand() override;

    void AdjustCursor(const InputEvent& event) override;
    void OnPrimaryDown(const MouseEvent& event) override;
    bool TrackStart(CTracker& tracker) override;
    bool TrackMove(CTracker& tracker, bool moved, bool modifiersChanged) override;
    bool TrackStillDown(CTracker& tracker, double time) override;
    void TrackEnd(CTracker& tracker, bool aborted) override;

private:
    CPane* FindNamedPane(CObjID id) const;
    bool IsScrubbable() const { return IsActive() && IsEnabled() && CanScrubTarget(); }
    void ScrubTarget(const InputEvent& event, int32_t distance, EValuePhase phase);

    void UpdateKeyCommand();
    void LayoutChanged(bool now);
    CRect GetTextRect() const;
    CFont GetDrawingFont() const;
    TextOptions GetDrawingOptions() const;

    LabelSetup mLabel;
    mutable std::optional<CPoint> mMinimumSize;
};

} // namespace Orvalo
