/*
 * Opens layouts written as text and compares the views and windows that come out with frames
 * worked out by hand. The view classes declared here are registered under their names before the
 * layout that mentions them is opened, since the text refers to a class by that name alone. The
 * tests then look views up by the view_id in the text, or use the window that OpenLayout returns.
 */
#include "layout/AttributeReaders.h"
#include "layout/LayoutConstants.h"
#include "support/ui/UiTest.h"
#include "views/building/Builders.h"
#include "views/popups/Tip.h"
#include "views/tree/SizeBox.h"

namespace Orvalo {
namespace {

using namespace Testing;
using Builders = UiTest;

class CLamp : public CPane {
public:
    // The two options sit on different sides of the reading. kView_Disabled is a default that
    // view_options can replace, while With adds kView_TabStop afterwards, so view_tabstop: false
    // in the layout does not remove it.
    CLamp(CView& supervisor, const UlaLayoutRecord& record)
        : CPane(supervisor, ReadPaneSetup(supervisor, record, {.options = kView_Disabled}).With(kView_TabStop)),
          watts(ReadIntAttribute(record, "watts"))
    {
    }

    static void RegisterConstants(UlaLayoutRecord& record) { DefineLayoutConstant(record, "kLamp_Bright", 100); }
    static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, {12, 14}); }

    CRect GetContentArea(InteriorKind kind) const override { return GetImage().Inset(kind); }

    int32_t watts;
};

class CDeskLamp : public CLamp {
public:
    using CLamp::CLamp;
};

// Shine stays pure, so no object of this class can exist. Registering it must still compile, and a
// layout that names it gets no view.
class CAnyLamp : public CLamp {
public:
    using CLamp::CLamp;
    virtual void Shine() = 0;
};

TEST_F(Builders, AClassInheritsItsDefaultSizeAndConstants)
{
    RegisterBuilder<CDeskLamp>("CDeskLamp");
    RegisterBuilder<CAnyLamp>("CAnyLamp");
    Open("CDeskLamp(view_id: 'plain', watts: kLamp_Bright, view_tabstop: false);"
         "CDeskLamp(view_id: 'wider', width: 40, cushion: 3, view_options: kView_NoOptions) {"
         "    CPane(view_id: 'inside', frame_interior: 2);"
         "}"
         "CAnyLamp(view_id: 'abstract');"
         "CSizeBox(view_id: 'corner', size_live: true);",
         "margin: 0");

    const CDeskLamp& plain = Find<CDeskLamp>("plain");
    EXPECT_EQ(plain.GetFrame(), (CRect{0, 0, 12, 14}));
    EXPECT_EQ(plain.watts, 100);
    EXPECT_TRUE(plain.IsTabStop() && !plain.IsEnabled());

    const CPane& wider = Find("wider");
    // The cushion of 3 moves the frame in from the edge. The given width of 40 replaces the
    // default 12, and the height keeps its default 14.
    EXPECT_EQ(wider.GetFrame().left, 3);
    EXPECT_EQ(wider.GetFrame().Size(), (CPoint{40, 14}));
    EXPECT_TRUE(wider.IsEnabled());
    // The pane gives no size and so fills its parent's content area: the image 0, 0, 40, 14 inset
    // by an interior of 2 on all sides.
    EXPECT_EQ(Find("inside").GetFrame(), (CRect{2, 2, 38, 12}));

    EXPECT_EQ(Window().FindDescendantById(Id("abstract")), nullptr);
    EXPECT_EQ(Find("corner").GetFrame().Size(), (CPoint{16, 16}));
    EXPECT_TRUE(Find<CSizeBox>("corner").IsLive());
}

TEST_F(Builders, APaneTakesItsImageAndTipsFromTheLayout)
{
    Open("CPane(view_id: 'sheet', width: 50, height: 40, view_binding: kBind_YScrollable, view_bounds_height: 90,"
         "      view_tip: 'Anywhere', view_tip_win: 'On Windows', view_help_disabled: 'Not now',"
         "      tip_placement: kTip_PlaceBelow);");
    const CPane& pane = Find("sheet");
    // The image is as wide as the frame, 50, but takes its height from view_bounds_height, 90
    // instead of 40.
    EXPECT_EQ(pane.GetImage(), (CRect{0, 0, 50, 90}));
    EXPECT_EQ(pane.FindTip(TipKind::kTip)->GetText(), "On Windows");
    EXPECT_EQ(pane.FindTip(TipKind::kTip)->GetPlacement(), kTip_PlaceBelow);
    EXPECT_EQ(pane.FindTip(TipKind::kDisabledHelp)->GetText(), "Not now");
    EXPECT_EQ(pane.FindTip(TipKind::kHelp), nullptr);
}

TEST_F(Builders, EachWindowClassBuildsItsKindWithSizeAndTitle)
{
    const std::pair<std::string, WindowStyle> kinds[] = {
        {"CWindow", kWin_Document}, {"CDocumentWindow", kWin_Document}, {"CDialog", kWin_Dialog},
        {"CAlert", kWin_Alert},     {"CFloater", kWin_Palette},         {"CToolbar", kWin_Toolbar},
        {"CPopup", kWin_Popup},
    };
    for (const auto& [className, kind] : kinds) {
        CWindow& window =
            OpenLayout(className + "(window_title: 'Built', margin: 5) { CPane(width: 190, height: 90); }");
        EXPECT_EQ(window.GetKind(), kind) << className;
        // The window wraps its content and the margin on both sides: 190 + 2 * 5 = 200 and 90 + 2
        // * 5 = 100.
        EXPECT_EQ(window.GetPortSize(), (CPoint{200, 100})) << className;
        EXPECT_EQ(window.GetTitle(), "Built") << className;
        window.Close();
    }
}

} // namespace
} // namespace Orvalo
