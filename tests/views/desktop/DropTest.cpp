/*
 * Plays the part of OLE in a drag: it calls the drop target that a window registered and checks
 * which views hear of it and which effect comes back. The fixture supplies a data object and the
 * target, and panes write down the calls they receive in one shared list, so the order across
 * views can be compared. Reference counts show whether the target lets go of the data and whether
 * the window lets go of the target.
 */
#include "views/desktop/Drop.h"

#include "support/ui/UiTest.h"
#include "views/desktop/Desktop.h"

#include <utility>

using namespace Orvalo;
using namespace Testing;
using Microsoft::WRL::ComPtr;
using testing::ElementsAre;

namespace {

constexpr DWORD kAnyEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

TEST(Drop, TheKeysChooseAmongTheAllowedEffects)
{
    // Pressed keys outrank the effect the view wants: Shift moves, Control copies and both
    // together link. Without keys the view's wish counts, and without a wish the result is a move.
    // An effect the source does not allow gives way to one it does, so Shift with link as the sole
    // choice yields a link.
    const struct {
        DWORD keys, allowed;
        DropEffect wanted;
        DWORD chosen;
    } cases[] = {
        {0, kAnyEffect, DropEffect::kNone, DROPEFFECT_MOVE},
        {0, kAnyEffect, DropEffect::kCopy, DROPEFFECT_COPY},
        {MK_SHIFT, kAnyEffect, DropEffect::kCopy, DROPEFFECT_MOVE},
        {MK_CONTROL, kAnyEffect, DropEffect::kNone, DROPEFFECT_COPY},
        {MK_CONTROL | MK_SHIFT, DROPEFFECT_COPY | DROPEFFECT_LINK, DropEffect::kNone, DROPEFFECT_LINK},
        {MK_SHIFT, DROPEFFECT_LINK, DropEffect::kNone, DROPEFFECT_LINK},
        {MK_CONTROL, DROPEFFECT_NONE, DropEffect::kNone, DROPEFFECT_NONE},
    };
    for (const auto& c : cases) {
        CDrop drop(nullptr, c.keys, {}, c.allowed);
        drop.ChooseEffect(c.wanted);
        EXPECT_EQ(drop.GetSystemEffect(), c.chosen) << &c - cases;
    }
}

struct Well : CPane {
    Well(CView& supervisor, int32_t left, std::string name, std::vector<std::string>& heard)
        : CPane(supervisor, PaneSetup{.frame = {left, 0, left + 50, 50}}), name(std::move(name)), heard(heard)
    {
    }

    CView* FindDropTarget(CDrop&) override { return this; }
    // With holdsOn set, the pane remains the target although the mouse is over something else.
    bool AllowsDropLeave(CDrop&) override { return !holdsOn; }
    void OnDropEnter(CDrop&) override { heard.push_back("enter " + name); }
    void OnDropOver(CDrop&) override { heard.push_back("over " + name); }
    void OnDropLeave(CDrop&) override { heard.push_back("leave " + name); }
    void OnDrop(CDrop& drop) override
    {
        heard.push_back("drop " + name);
        // Differs from the move that the drag has offered so far, so the result shows that an
        // effect set during the drop reaches the source.
        drop.SetEffect(DropEffect::kLink);
    }

    std::string name;
    std::vector<std::string>& heard;
    bool holdsOn = false;
};

// Release returns the count that is left, so after the extra AddRef this is the number held before
// the call.
ULONG CountReferences(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

class DropTest : public UiTest {
protected:
    DropTest()
    {
        ::OleInitialize(nullptr);
        ::OleGetClipboard(mData.GetAddressOf());
        Open("", "width: 300, height: 100");
        // Where OLE keeps the target that a window has registered.
        mTarget = static_cast<IDropTarget*>(::GetPropW(Window().GetNativeWindow(), L"OleDropTargetInterface"));
    }

    // The ASSERT macros return from the function they stand in, which a constructor does not
    // allow, so the check waits until here.
    void SetUp() override { ASSERT_TRUE(mData.Get() && mTarget.Get()); }

    template <typename Call>
    DWORD At(int32_t x, Call call)
    {
        const CPoint point = mOrigin + CPoint{x, 10};
        // The same variable carries the allowed effects in and the chosen one out.
        DWORD effect = kAnyEffect;
        EXPECT_EQ(call(POINTL{point.x, point.y}, &effect), S_OK);
        return effect;
    }

    DWORD Enter(int32_t x)
    {
        // The origin is kept for the later calls, because a test may close the window before it
        // drops. Over and Release therefore need an Enter first.
        mOrigin = Window().GetGlobalOrigin();
        return At(x, [&](POINTL point, DWORD* effect) { return mTarget->DragEnter(mData.Get(), 0, point, effect); });
    }
    DWORD Over(int32_t x)
    {
        return At(x, [&](POINTL point, DWORD* effect) { return mTarget->DragOver(0, point, effect); });
    }
    DWORD Release(int32_t x)
    {
        return At(x, [&](POINTL point, DWORD* effect) { return mTarget->Drop(mData.Get(), 0, point, effect); });
    }

    ComPtr<IDataObject> mData;
    ComPtr<IDropTarget> mTarget;
    CPoint mOrigin;
    std::vector<std::string> mHeard;
};

TEST_F(DropTest, ADragVisitsTheViewsUnderIt)
{
    Window().AddChild<Well>(0, "a", mHeard);
    Window().AddChild<Well>(100, "b", mHeard).holdsOn = true;

    EXPECT_EQ(Enter(10), DWORD{DROPEFFECT_MOVE});
    EXPECT_EQ(CDesktop::Get()->GetDragWindow(), &Window());
    // Between the panes, which cover 0 to 50 and 100 to 150, nothing takes the drop.
    EXPECT_EQ(Over(70), DWORD{DROPEFFECT_NONE});
    Over(10);
    Over(110);
    // Pane b refuses to be left, so at 200 it still hears the move and keeps its effect.
    EXPECT_EQ(Over(200), DWORD{DROPEFFECT_MOVE});
    EXPECT_EQ(Release(110), DWORD{DROPEFFECT_LINK});
    EXPECT_THAT(std::exchange(mHeard, {}), ElementsAre("enter a", "over a", "leave a", "enter a", "over a", "leave a",
                                                       "enter b", "over b", "over b", "drop b"));
    EXPECT_EQ(CDesktop::Get()->GetDragWindow(), nullptr);
    // The remaining reference is the fixture's own; the target must drop its own at the end of a
    // drag.
    EXPECT_EQ(CountReferences(mData.Get()), 1u);

    Enter(110);
    // Leaving the window altogether is not up to the pane: b hears the leave although it holds on.
    mTarget->DragLeave();
    EXPECT_THAT(mHeard, ElementsAre("enter b", "over b", "leave b"));
    EXPECT_EQ(CountReferences(mData.Get()), 1u);
}

TEST_F(DropTest, ClosingTheWindowRevokesItsTargetEvenInMidDrag)
{
    Window().AddChild<Well>(0, "a", mHeard);
    Enter(10);
    Window().Close();
    // With the registration revoked, the fixture's pointer is the one reference left, and it keeps
    // the target alive for the drop below.
    EXPECT_EQ(CountReferences(mTarget.Get()), 1u);
    EXPECT_EQ(CDesktop::Get()->GetDragWindow(), nullptr);
    // A target whose window has gone still answers S_OK, which At checks, but accepts nothing.
    EXPECT_EQ(Release(10), DWORD{DROPEFFECT_NONE});
    EXPECT_EQ(CountReferences(mData.Get()), 1u);
}

} // namespace
