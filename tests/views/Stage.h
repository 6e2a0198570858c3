// A window with one empty pane of 300 x 200, and panes to put on it that note down what happens to them.
#pragma once

#include "support/Canvas.h"
#include "support/ui/UiTest.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

using Notes = std::vector<std::string>;

inline std::string ToText(CPoint point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

class Probe : public Orvalo::CPane {
public:
    using InputEvent = Orvalo::InputEvent;
    using MouseEvent = Orvalo::MouseEvent;

    Probe(CView& supervisor, const Orvalo::PaneSetup& setup, std::string name, Notes& notes)
        : CPane(supervisor, setup), mName(std::move(name)), mNotes(notes)
    {
        SetId(Id(mName));
    }

    Orvalo::CColor color = kWhite;
    bool takesMultiClicks = false;
    bool takesWheel = false;
    bool keepsTarget = false;
    std::function<void(const MouseEvent&)> onPress;
    // Takes the place of filling with the colour.
    std::function<void(const Orvalo::CDrawRequest&)> onDraw;
    // All that it was asked to draw, request by request.
    std::vector<Orvalo::CRegion> drawn;

    void DrawContent(const Orvalo::CDrawRequest& request) override
    {
        drawn.push_back(request.region);
        // More than was asked for, so that a wrong clip shows.
        onDraw ? onDraw(request) : request.port.FillRectWith(GetImage().Inset(-50), Orvalo::CFill(color));
    }

    void OnMouseEnter(const InputEvent&) override { Note("enter"); }
    void OnMouseExit() override { Note("exit"); }
    void OnPrimaryUp(const MouseEvent&) override { Note("up"); }
    void OnContextDown(const MouseEvent&) override { Note("context"); }
    void OnTertiaryDown(const MouseEvent&) override { Note("tertiary"); }

    void OnPrimaryDown(const MouseEvent& event) override
    {
        Note("down " + ToText(event.point));
        // A copy, which outlives a handler that deletes the probe.
        if (const auto handler = onPress)
            handler(event);
    }

    bool OnPrimaryMultiClick(const MouseEvent&, uint32_t count) override
    {
        Note("multi " + std::to_string(count));
        return takesMultiClicks;
    }

    bool DoWheel(const InputEvent& event, Orvalo::CAxis axis, int32_t steps) override
    {
        if (takesWheel)
            Note("wheel " + ToText(axis.Point(steps, 0)) + " at " + ToText(event.point));
        return takesWheel;
    }

    bool CanResignTarget(bool) override { return !keepsTarget; }

protected:
    void OnMouseDownOutside(const MouseEvent&) override { Note("border"); }
    void OnPrepare() override { Note("prepare"); }
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }

private:
    void Note(const std::string& what) { mNotes.push_back(mName + " " + what); }

    std::string mName;
    Notes& mNotes;
};

// A base of its own, so that it outlives the windows.
struct NoteBook {
    Notes notes;
};

class StageTest : public NoteBook, public UiTest {
public:
    StageTest()
    {
        Open("CPane(view_id: 'stage', width: 300, height: 200, view_target: true);");
        // Out of the way of whatever the test puts up.
        HoverAt("stage", {299, 199});
    }

    Orvalo::CPane& Stage() { return Find("stage"); }

    Probe& Add(const std::string& name, const Orvalo::PaneSetup& setup) { return Add(Stage(), name, setup); }
    Probe& Add(Orvalo::CView& supervisor, const std::string& name, const Orvalo::PaneSetup& setup)
    {
        return supervisor.AddChild<Probe>(setup, name, notes);
    }

    // A frame of 100 x 80 over an image of 400 x 300, in which no two neighbouring squares look alike.
    Probe& AddScrolling(Orvalo::ViewOptions options = {})
    {
        Probe& probe = Add("scrolling", {.frame = {50, 40, 150, 120},
                                         .options = options,
                                         .binding = Orvalo::kBind_Scrollable,
                                         .imageSize = CPoint{400, 300}});
        probe.onDraw = [&probe](const Orvalo::CDrawRequest& request) {
            constexpr int32_t kSide = 10;
            for (int32_t y = 0; y < 300; y += kSide) {
                for (int32_t x = 0; x < 400; x += kSide) {
                    const CRect square = CRect::At({x, y}, {kSide, kSide}).Offset(probe.GetImage().TopLeft());
                    const Orvalo::CColor color(0xFF000040 | x / 2 << 16 | y / 2 << 8);
                    if (square.Intersects(request.GetBounds()))
                        request.port.FillRectWith(square, Orvalo::CFill(color));
                }
            }
        };
        Settle();
        return probe;
    }

    // What the window shows of the stage just now, without drawing anything.
    Canvas Shown() { return {Window().GetWindowPort(), Stage().LocalToContextRect(Stage().GetLocalFrame())}; }
    Orvalo::CColor ShownAt(CPoint point) { return Shown().At(Stage().LocalToContextPoint(point)); }

    // Drawing everything afresh would change no pixel.
    bool IsUpToDate()
    {
        const Screenshot before = Screenshot::OfClient(Window().GetNativeWindow());
        Window().DrawVisibleNow();
        return Screenshot::OfClient(Window().GetNativeWindow()) == before;
    }

    Notes TakeNotes() { return std::exchange(notes, {}); }
};

} // namespace Testing
