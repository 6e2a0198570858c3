// The panes of a docking panel: the panel, and the enclosure that holds one. The framework has no dock to put them in,
// so they are plain containers.
#pragma once

#include "views/tree/Pane.h"

namespace Orvalo {

inline constexpr int32_t kTab_DefaultPanelWidth = 206;
inline constexpr int32_t kTab_DefaultPanelHeight = 96;

// Starts hidden. Without an id of its own it takes one, by its index, from the range that is kept for panels.
class CTabPane : public CPane {
public:
    CTabPane(CView& supervisor, const PaneSetup& setup);
    CTabPane(CView& supervisor, const UlaLayoutRecord& record);

    static void RegisterConstants(UlaLayoutRecord& record);

    uint32_t GetPanelIndex() const { return mPanelIndex; }
    void SetPanelIndex(uint32_t index);

private:
    uint32_t mPanelIndex = 0;
};

// What a dock needs of whatever holds one of its panels.
class CTabEnclosure {
public:
    virtual ~CTabEnclosure() = default;

    virtual CView& GetView() = 0;
    virtual uint32_t GetEnclosureIndex() const = 0;

    CWindow* GetWindow() { return GetViewWindow(GetView()); }
    CPoint GetSize() { return GetView().GetImage().Size(); }
    void UpdateNow() { GetView().UpdateVisible(); }
};

class CTabEnclosurePane : public CPane, public CTabEnclosure {
public:
    CTabEnclosurePane(CView& supervisor, const PaneSetup& setup, uint32_t index = 0);
    CTabEnclosurePane(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    CView& GetView() override { return *this; }
    uint32_t GetEnclosureIndex() const override { return mIndex; }

    void DrawContent(const CDrawRequest& request) override;

private:
    uint32_t mIndex;
};

} // namespace Orvalo
