/*
 * Checks static texts and images: the mnemonics and drags that a text passes on to another
 * control, its wrapping and alignment, and the place of an image in its pane. A label finds its
 * partner by id, given as hotkey_id or scrub_id. Drawing is judged by comparing screenshots, or by
 * the bounds of the pixels that differ from the background.
 */
#include "controls/ControlTest.h"
#include "controls/labels/StaticText.h"
#include "graphics/skin/Cursor.h"
#include "graphics/skin/StateImageSet.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using LabelTest = ControlTest;

class ScrubbedPane : public CPane {
public:
    explicit ScrubbedPane(CView& supervisor) : CPane(supervisor, {.id = Id("amount")}) {}

    bool CanScrub() const override { return true; }
    void Scrub(const InputEvent&, int32_t distance, EValuePhase phase) override
    {
        scrubs.emplace_back(phase, distance);
    }

    std::vector<std::pair<EValuePhase, int32_t>> scrubs;
};

// Around all that differs from the top left pixel.
CRect InkBoundsOf(const Screenshot& look)
{
    CRect bounds;
    for (int32_t y = 0; y < look.Size().y; ++y) {
        for (int32_t x = 0; x < look.Size().x; ++x) {
            // The corner pixel stands for the background, so the content must not touch it. A
            // picture of a single color gives an empty rectangle.
            if (look.At({x, y}) != look.At({0, 0}))
                bounds = bounds.Union(CRect::At({x, y}, {1, 1}));
        }
    }
    return bounds;
}

TEST_F(LabelTest, TheMnemonicActsOnTheNamedControl)
{
    Open(R"(CStaticText(view_id: 'label', text: '$$$/Test/Grid=&Grid:', hotkey_id: 'box');
            CStaticText(text: '&Lost', hotkey_id: 'nowhere');
            CStaticText(view_id: 'itself', text: '&Itself', hotkey_id: 'itself');
            CCheckButton(view_id: 'box');)");
    for (const char key : {'G', 'L', 'I'})
        Press(key, kAlt);
    EXPECT_THAT(TakeMessages(), ElementsAre("box Changed 1"));

    Find<CStaticText>("label").SetText("&Show:");
    // The new text has to drop the old key: if G still worked, the box would change twice.
    Press('G', kAlt);
    Press('S', kAlt);
    EXPECT_THAT(TakeMessages(), ElementsAre("box Changed 0"));
}

TEST_F(LabelTest, AnAmpersandIsAMarkOnlyWithAHotkey)
{
    CWindow& window = Open(R"(CStaticText(view_id: 'plain', text: 'Angle');
                              CStaticText(view_id: 'marked', text: '&Angle', hotkey_id: 'plain');
                              CStaticText(view_id: 'literal', text: '&Angle');)");
    // Without a hotkey_id the ampersand is drawn and takes up width; with one it is only a mark
    // and takes none.
    EXPECT_GT(Find("literal").GetFrameWidth(), Find("plain").GetFrameWidth());
    EXPECT_EQ(Find("marked").GetFrameWidth(), Find("plain").GetFrameWidth());
    window.SetShowKeyboardAccelerators(true);
    EXPECT_NE(Look("marked"), Look("plain"));
}

TEST_F(LabelTest, DraggingScrubsTheNamedPaneWhileThatIsEnabled)
{
    // The label exists before the pane that it names, so the id has to be looked up later than
    // when the label is built.
    auto& pane = Open("CStaticText(view_id: 'label', text: 'Amount', scrub_id: 'amount');").AddChild<ScrubbedPane>();
    Play([&](Driver& user) {
        user.MoveTo(Middle("label"));
        user.WaitUntil([] { return ::GetCursor() == GetPointingHandCursor().GetHandle(); });
        user.ButtonDown();
        // Distances count from the previous step, not from the start: 5 and then -2, where a total
        // would be 3. The purely vertical step causes no call.
        for (const CPoint step : {CPoint{5, 0}, {0, 3}, {-2, 0}})
            user.MoveBy(step);
        user.ButtonUp();
    });
    // Also empties the list, so that the second drag is judged on its own.
    EXPECT_THAT(std::exchange(pane.scrubs, {}), ElementsAre(Pair(kPhase_TrackStart, 0), Pair(kPhase_Tracking, 5),
                                                            Pair(kPhase_Tracking, -2), Pair(kPhase_TrackEnd, 0)));
    pane.Disable();
    DragBy("label", {5, 0});
    EXPECT_THAT(pane.scrubs, IsEmpty());
    EXPECT_EQ(::GetCursor(), GetArrowCursor().GetHandle());
}

TEST_F(LabelTest, WrapsToTheWidthThatItIsGiven)
{
    const std::string text = "text: 'Drag towards or away from the center to correct the distortion of the lens.');";
    Open("CStaticText(view_id: 'oneLine', " + text + "CStaticText(view_id: 'unsized', static_wrap: true, " + text +
         "CStaticText(view_id: 'narrow', static_wrap: true, width: 100, " + text +
         "CStaticText(view_id: 'sliver', static_wrap: true, width: 18, " + text);
    const CPoint line = Find("oneLine").GetFrame().Size();
    const CPoint unsized = Find("unsized").GetFrame().Size();
    // A text that fits into 258 would not need to wrap, and the comparisons below would prove
    // nothing.
    ASSERT_GT(line.x, 258);
    EXPECT_LE(unsized.x, 258);
    EXPECT_GT(unsized.y, line.y);
    EXPECT_GT(Find("narrow").GetFrameHeight(), unsized.y);
    // At a width of 18 the label gives up wrapping and stays one line high, yet its minimum size
    // is that of the wrapped text.
    EXPECT_EQ(Find("sliver").GetFrameHeight(), line.y);
    EXPECT_EQ(Find("sliver").GetMinimumSize(), unsized);

    Find<CStaticText>("sliver").SetWrap(false);
    EXPECT_EQ(Find("sliver").GetMinimumSize(), line);
}

TEST_F(LabelTest, RedrawsForEachChange)
{
    Open("CStaticText(view_id: 'label', text: 'A rather long text for the room', width: 90, height: 40);");
    auto& label = Find<CStaticText>("label");
    const Screenshot clipped = Look(label);
    // Nothing here calls Refresh, so each setter has to bring about the redraw itself.
    label.SetTrim(kTrim_Middle);
    EXPECT_NE(Look(label), clipped);

    label.SetText("Size");
    // The label is 90 x 40, so this is its upper left quarter; the alignments below move the text
    // to the lower right one.
    EXPECT_TRUE((CRect{0, 0, 45, 20}).Contains(InkBoundsOf(Look(label))));
    label.SetAlignX(kAlign_Right);
    label.SetAlignY(kAlign_Bottom);
    const Screenshot enabled = Look(label);
    EXPECT_TRUE((CRect{45, 20, 90, 40}).Contains(InkBoundsOf(enabled)));
    label.Disable();
    EXPECT_NE(Look(label), enabled);
}

TEST_F(LabelTest, AnImageSitsInTheMiddleOfTheInterior)
{
    Open(R"(CStaticImage(view_id: 'tight', icon: 'Trash.png', interior_width: 16, interior_height: 16);
            CStaticImage(view_id: 'roomy', icon: 'Trash.png', interior_width: 21, frame_size_left: 10);)");
    EXPECT_EQ(Find("roomy").GetFrame().Size(), (CPoint{31, 32}));
    EXPECT_EQ(Find("roomy").GetMinimumSize(), (CPoint{26, 16}));
    const CRect ink = InkBoundsOf(Look("tight"));
    // If the image were missing, two blank pictures could pass for a match.
    ASSERT_FALSE(ink.IsEmpty());
    // Across, 10 for the frame and (21 - 16) / 2 = 2, rounded down; downwards, (32 - 16) / 2 = 8.
    EXPECT_EQ(InkBoundsOf(Look("roomy")), ink.Offset({12, 8}));
}

} // namespace
