// The measures and the painting of a strip of tabs: overlapping tabs with titles, or a bar of icons above a label.
#pragma once

#include "graphics/ports/SystemPort.h"
#include "graphics/skin/StateImageSet.h"

#include <memory>
#include <optional>

namespace Orvalo {

class CTabbedPane;

struct TabFonts {
    CFont label;
    CFont boldLabel;
};

// Heights count from the top of the strip.
struct TabMetrics {
    int32_t stripHeight;
    int32_t tabBottom;
    int32_t optionButtonTop;
    int32_t optionButtonBottom;
    CInsets tabInsets; // from the strip's edges to the tabs
    CInsets hitInsets; // from a tab's rectangle to the part of it that takes clicks
    int32_t gap;       // the least that shows of a tab, when they do not all fit
    int32_t minimumWidth;
    int32_t overlap;
};

// The strip as it is to be painted. Each of the tabs is null when there is none.
struct TabStrip {
    CRect rect;
    bool enabled;
    bool active;
    bool hasTabs;
    const CTabbedPane* front;
    const CTabbedPane* pressed;
    const CTabbedPane* hot;
    std::optional<CRect> optionButton;
    SkinState optionButtonState;
};

class CTabLook {
public:
    virtual ~CTabLook() = default;

    const TabMetrics& GetMetrics() const { return mMetrics; }
    // Before it is brought within the minimum and the room that there is.
    virtual int32_t MeasureTab(CSystemPort& port, const CTabbedPane& tab) const = 0;
    // Whether tabs need a tip to say what they are.
    virtual bool ShowsTips() const = 0;

    // In this order, and the tabs from back to front.
    virtual void DrawBehindTabs(CSystemPort& port, const TabStrip& strip) const = 0;
    virtual void DrawTab(CSystemPort& port, const TabStrip& strip, const CTabbedPane& tab) const = 0;
    virtual void DrawOverTabs(CSystemPort& port, const TabStrip& strip) const = 0;

protected:
    explicit CTabLook(const TabMetrics& metrics) : mMetrics(metrics) {}

private:
    TabMetrics mMetrics;
};

std::unique_ptr<CTabLook> MakeTextTabLook(const TabFonts& fonts);
// The port is for measuring.
std::unique_ptr<CTabLook> MakeIconTabLook(const TabFonts& fonts, CSystemPort& port);

} // namespace Orvalo
