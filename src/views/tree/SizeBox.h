// The grip in a window's bottom right corner, by which the user drags its size. The commands `Ids::kSizeBoxBegin` and
// `Ids::kSizeBoxEnd` go up around the drag. As a filler, between two scroll bars say, it only paints the corner.
#pragma once

#include "views/tree/Pane.h"

namespace Orvalo {

// Also the side of a size box.
constexpr int32_t GetScrollBarThickness()
{
    return 16;
}

class CSizeBox : public CPane {
public:
    static constexpr CPoint kSize{GetScrollBarThickness(), GetScrollBarThickness()};

    CSizeBox(CView& supervisor, const PaneSetup& setup, bool live = false, bool filler = false);
    CSizeBox(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, kSize); }

    bool IsLive() const { return mLive; }
    void SetLive(bool live) { mLive = live; }
    void SetFiller(bool filler) { mFiller = filler; }
    // Whether the window is in a state to be resized.
    bool CanResize() const;

    CPoint GetMinimumSize() const override { return kSize; }
    void DrawContent(const CDrawRequest& request) override;
    void AdjustCursor(const InputEvent& event) override;
    void OnPrimaryDown(const MouseEvent& event) override;

private:
    bool HasGrip() const { return !mFiller && CanResize(); }

    bool mLive;
    bool mFiller;
};

} // namespace Orvalo
