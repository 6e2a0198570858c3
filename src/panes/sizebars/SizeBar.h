// A thin pane between two neighbours in its window, by which the user drags their common boundary. With a snap
// direction, a double click collapses the neighbour on that side, and the next one brings it back. The bar knows its
// neighbours by their ids alone, and hides one that has no room left.
#pragma once

#include "views/tree/Pane.h"

namespace Orvalo {

enum SizeBarOrientation : uint32_t {
    kSizeBar_Vertical,
    kSizeBar_Horizontal,
};

// Left is the first neighbour, also above a horizontal bar.
enum SizeBarSnap : uint32_t {
    kSizeBar_SnapNone,
    kSizeBar_SnapLeft,
    kSizeBar_SnapRight,

    kVerticalSizeBar_SnapNone = kSizeBar_SnapNone,
    kVerticalSizeBar_SnapLeft = kSizeBar_SnapLeft,
    kVerticalSizeBar_SnapRight = kSizeBar_SnapRight,
    kHorizontalSizeBar_SnapNone = kSizeBar_SnapNone,
    kHorizontalSizeBar_SnapUp = kSizeBar_SnapLeft,
    kHorizontalSizeBar_SnapDown = kSizeBar_SnapRight,
};

// A drag stops at a hard minimum. Any other it can pass, and the neighbour then ends up at its minimum, or collapsed.
enum SizeBarLimit : uint32_t {
    kSizeBar_LimitNone,
    kSizeBar_LimitHard,
    kSizeBar_LimitSoft,
};

struct SizeBarSetup {
    struct Neighbor {
        CObjID id{};
        int32_t minimum = 0; // none unless it is positive
    };

    SizeBarOrientation orientation = kSizeBar_Vertical;
    Neighbor first{};  // left or above
    Neighbor second{}; // right or below
    SizeBarSnap snap = kSizeBar_SnapNone;
    SizeBarLimit limit = kSizeBar_LimitNone;
    bool animated = false;
};

// Rises from `from` to `to` as the fraction goes from 0 to 1, fast at first.
int32_t EaseOutSine(int32_t from, int32_t to, double fraction);

class CSizeBar : public CPane {
public:
    CSizeBar(CView& supervisor, const PaneSetup& setup, const SizeBarSetup& bar);
    CSizeBar(CView& supervisor, const UlaLayoutRecord& record);

    static void RegisterConstants(UlaLayoutRecord& record);
    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    const SizeBarSetup& GetSetup() const { return mSetup; }
    CAxis GetDragAxis() const;
    bool IsAnimated() const { return mSetup.animated; }
    void SetAnimated(bool animated) { mSetup.animated = animated; }

    // The bar's left or top edge, in the supervisor's coordinates.
    int32_t GetBarPosition() const { return GetDragAxis().Start(GetFrame()); }
    bool IsSnapped() const { return mSizeBeforeSnap.has_value(); }
    // These two need both neighbours.
    void SetBarPosition(int32_t position);
    void ToggleSnap();
    // Shows the pane if the frame has room for it, and hides it otherwise.
    virtual void SetPaneFrame(CPane* pane, const CRect& frame);

    CPoint GetMinimumSize() const override;
    void DrawContent(const CDrawRequest& request) override;
    void AdjustCursor(const InputEvent& event) override;
    void OnPrimaryDown(const MouseEvent& event) override;
    bool OnPrimaryMultiClick(const MouseEvent& event, uint32_t count) override;

protected:
    virtual std::unique_ptr<CTracker> CreateTracker();

private:
    CPane* FindFirstPane() const { return FindNeighbor(mSetup.first.id); }
    CPane* FindSecondPane() const { return FindNeighbor(mSetup.second.id); }
    CPane* FindNeighbor(CObjID id) const;
    bool CanSnap() const { return mSetup.snap != kSizeBar_SnapNone && FindFirstPane() && FindSecondPane(); }
    // From the bar to the far edge of the neighbour that collapses; 0 when none does.
    int32_t MeasureSnapSide() const;
    void Glide(int32_t distance);

    SizeBarSetup mSetup;
    std::optional<int32_t> mSizeBeforeSnap;
};

// Its layout text says left_id, right_id, left_min and right_min.
class CVerticalSizeBar : public CSizeBar {
public:
    CVerticalSizeBar(CView& supervisor, const UlaLayoutRecord& record);

    static void RegisterConstants(UlaLayoutRecord& record);
    static void PrepareLayout(CContext&, UlaLayoutRecord& record);
};

// Its layout text says top_id, bottom_id, top_min and bottom_min.
class CHorizontalSizeBar : public CSizeBar {
public:
    CHorizontalSizeBar(CView& supervisor, const UlaLayoutRecord& record);

    static void RegisterConstants(UlaLayoutRecord& record);
    static void PrepareLayout(CContext&, UlaLayoutRecord& record);
};

} // namespace Orvalo
