// The correction dialog, worked with real input through the built DLL.
#include "end_to_end/fixture/DialogWindow.h"
#include "end_to_end/fixture/FilterTest.h"
#include "standin/DescriptorText.h"
#include "standin/files/DocumentMetadata.h"
#include "standin/files/PictureFile.h"
#include "support/driver/NativeWindows.h"
#include "support/driver/Screenshot.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace Testing {
namespace {

// Reads in binary, so that Windows does not turn CR LF into LF and the bytes arrive as they are
// stored. A file that cannot be opened gives an empty string and no exception, so a wrong path
// shows up only in what the caller does with the text.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The descriptor's values, as "LnRa" to "3.5".
std::map<std::string, std::string> ValuesOf(const StandIn::Descriptor& descriptor)
{
    // Goes through the text form of the descriptor, one assignment to a line. A key that came
    // twice would keep its first value, as emplace does not overwrite.
    std::map<std::string, std::string> values;
    std::istringstream lines(StandIn::FormatRecording(descriptor));
    for (std::string line; std::getline(lines, line);) {
        const auto [key, value] = StandIn::SplitAssignment(line);
        values.emplace(key, value);
    }
    return values;
}

// Where the folder named by APLANIS_SHOTS is set, the dialog is saved there for a person to look at.
void SaveShot(Driver& user, HWND window, const std::string& name)
{
    const char* folder = std::getenv("APLANIS_SHOTS");
    if (!folder)
        return;
    // The wait comes before the shot, so that what the last input changed has been painted. The
    // picture is named after the shot: "dialog" becomes dialog.png in that folder.
    user.WaitForPaint();
    user.OnUi([&] { Screenshot::OfWindow(window).SavePng(std::string(folder) + "/" + name + ".png"); });
}

// What the tests share. A test first sets up mOptions and perhaps a lens profile, then
// FilterInDialog runs the filter while the given function works the dialog through the driver.
// That function has to close the dialog itself and wait until it is gone; the Outcome then tells
// what the host received.
class Dialog : public FilterTest {
protected:
    // A test that needs other metadata replaces this packet before it opens the dialog.
    Dialog() { mOptions.xmpPacket = MetadataText(24); }

    // Found from the Custom tab, 80 pixels to its right, so both tabs must keep that distance for
    // the clicks to land.
    static CPoint AutoTabOf(HWND window) { return CustomTabOf(window) - CPoint{80, 0}; }

    // The part of the client area, as it shows once nothing changes any more. The pipeline's new pixels wait for a
    // paint while the driver's questions are answered, so two shots taken before it would look alike.
    static Screenshot SteadyShot(Driver& user, HWND window, const CRect& area)
    {
        // Empty until a first shot is taken. An empty optional equals no screenshot, so it takes
        // at least two shots in a row that look alike to end the wait.
        std::optional<Screenshot> last;
        user.WaitUntil(
            [&] {
                if (Driver::IsPaintWaiting()) {
                    // A shot from before the paint must not be compared with one from after it, so
                    // the comparison starts anew.
                    last.reset();
                    return false;
                }
                Screenshot now = Screenshot::OfClient(window).Cropped(area);
                // Compared before the new shot replaces the old one; the other way round, a shot
                // would be compared with itself.
                const bool steady = last == now;
                last = std::move(now);
                return steady;
            },
            "a steady picture");
        return *last;
    }

    // The preview, once the pipeline has nothing left to do.
    static Screenshot PreviewOf(Driver& user, HWND window)
    {
        const CRect client = ClientBoundsOf(window);
        const CRect ok = BoundsOf(ButtonOf(window, "OK"));
        // The margins leave out what can change without the image doing so: the status line along
        // the top, the tools on the left, and the zoom buttons, which lie 65 pixels above the
        // bottom and so within the 100 cut off there.
        const CRect preview{client.left + 40, client.top + 60, ok.left - 40, client.bottom - 100};
        // The bounds are on the screen, but the shot is of the client area. With the client area
        // at 300 across, a preview that starts at 340 on the screen is cropped from 40.
        return SteadyShot(user, window, preview.Offset(-client.TopLeft()));
    }

    // The image's top-left on the screen, inside the black line that the preview draws around it.
    static CPoint ImageOriginOf(Driver& user, HWND window)
    {
        // Needs the image's left and top edges in view, with nothing purely black between them and
        // where the walks start, since the first black pixel is taken for the line and nothing
        // else ends a walk. At 800%, for example, the line lies outside the preview.
        const Screenshot shot = user.OnUi([&] { return Screenshot::OfClient(window); });
        const CRect client = ClientBoundsOf(window);
        const int32_t middleY = client.Height() / 2;
        // Halfway between the client area's left and the column of buttons, where the preview has
        // its middle, so that the walk downwards meets the top line and does not pass beside the
        // image.
        const int32_t middleX = (BoundsOf(ButtonOf(window, "OK")).left - client.left) / 2;
        int32_t x = 40;
        while (shot.At({x, middleY}) != 0)
            ++x;
        int32_t y = 60;
        while (shot.At({middleX, y}) != 0)
            ++y;
        // One pixel past the line on both axes. A line met at x = 300 and y = 200 puts the image's
        // first pixel at 301, 201 of the client area, and the client area's own corner turns that
        // into a place on the screen.
        return client.TopLeft() + CPoint{x + 1, y + 1};
    }

    // Runs the dialog, and then the filter silently with the descriptor that the dialog returned.
    void ExpectReplayGivesTheSame(const Picture& picture, const Outcome& asked)
    {
        ASSERT_EQ(asked.result, Tavenir::kNoError);
        ASSERT_TRUE(asked.descriptor);
        // The descriptor stays in mOptions afterwards. A test that calls this in a loop opens its
        // next dialog with the previous round's descriptor in the options.
        mOptions.descriptor = *asked.descriptor;
        const Outcome replayed = Filter(picture);
        ASSERT_EQ(replayed.result, Tavenir::kNoError);
        EXPECT_TRUE(replayed.picture == asked.picture);
        // Without this, a filter that changed nothing at all would pass, as two untouched pictures
        // are alike too.
        EXPECT_FALSE(asked.picture == picture);
    }
};

// Shows the dialog with a real photo at its first size, at a chosen one and at its smallest,
// saving shots of each on the way. What it checks is the smallest size and that Escape leaves the
// picture alone.
TEST_F(Dialog, OpensOnTheSampleAndKeepsToItsLaidOutSize)
{
    const StandIn::PictureFile sample = StandIn::ReadPictureFile(SampleFile("facade.png"));
    mOptions.xmpPacket = ReadText(SampleFile("facade.xmp"));
    mOptions.profileFolders = {SampleFile("")};
    const Outcome outcome = FilterInDialog(sample.picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        SaveShot(user, window, "auto-large");
        user.Click(CustomTabOf(window));
        SaveShot(user, window, "custom-large");
        user.Click(AutoTabOf(window));
        user.OnUi([&] { ::SetWindowPos(window, nullptr, 0, 0, 1180, 760, SWP_NOMOVE | SWP_NOZORDER); });
        // A hundred pixels left of the window's middle, because the column of controls on the
        // right moves the preview's middle to the left.
        user.RightClick(CenterOf(window) - CPoint{100, 0});
        user.ChooseMenuItem("Fit in View");
        user.MoveTo(CenterOf(window));
        SaveShot(user, window, "dialog");
        user.Click(CustomTabOf(window));

        // Asks for far less than the dialog can be laid out in. The dialog has to refuse and keep
        // to its own minimum, which the next lines expect to be more than 600 by 400.
        user.OnUi([&] { ::SetWindowPos(window, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER); });
        user.WaitForPaint();
        const CPoint smallest = ClientBoundsOf(window).Size();
        EXPECT_GT(smallest.x, 600);
        EXPECT_GT(smallest.y, 400);
        SaveShot(user, window, "custom-small");
        user.Click(AutoTabOf(window));
        SaveShot(user, window, "auto-small");
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
    // Escape ends the filter with 1, not with kNoError, and no tile has been written by then.
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(outcome.writtenTiles.empty());
}

// Works through the fields one after the other without resetting them, so that the settings add
// up. The descriptor at the end must hold them together, and a silent run with it must give the
// same pixels.
TEST_F(Dialog, EveryFieldChangesThePreviewAndOkRendersWhatAReplayWould)
{
    // A profile with a distortion of its own gives the automatic correction something to do,
    // beside what is typed later. Its 24 millimetres are the number that the fixture's metadata is
    // made with.
    Install({{.geometry = {.k1 = -0.2, .focalX = 1, .focalY = 1}, .millimetres = 24}});
    const Picture picture = Waves(240, 160);
    const std::pair<CustomField, const char*> typed[] = {
        {kDistortion, "12.5"}, {kRedCyan, "-20"},  {kGreenMagenta, "15"}, {kBlueYellow, "30"}, {kVignette, "40"},
        {kMidpoint, "30"},     {kVertical, "-10"}, {kHorizontal, "6"},    {kAngle, "3.5"},     {kScale, "110"},
    };
    const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        Screenshot before = PreviewOf(user, window);
        const auto expectChanged = [&](const std::string& what) {
            Screenshot after = PreviewOf(user, window);
            EXPECT_FALSE(after == before) << what;
            // Each picture becomes the one that the next change is compared with. Comparing with
            // the first picture instead would let a field without effect pass, as the earlier ones
            // had already changed it.
            before = std::move(after);
        };

        const HWND autoScale = ButtonOf(window, "Auto Scale Image");
        user.Click(CenterOf(autoScale));
        EXPECT_FALSE(IsChecked(autoScale));

        user.Click(CustomTabOf(window));
        const std::vector<HWND> fields = CustomFieldsOf(window);
        // Must hold before the loop, which uses the CustomField values as indices into this list.
        // On failure the assertion leaves this function only, with the dialog still open.
        ASSERT_EQ(fields.size(), kFieldCount);
        for (const auto& [field, text] : typed) {
            TypeInto(user, fields[field], text);
            expectChanged(text);
        }
        // The field shows its value with a sign and two decimals, while the descriptor holds plain
        // "12.5", as the table at the end expects.
        EXPECT_EQ(TextOf(fields[kDistortion]), "+12.50");

        user.Click(AutoTabOf(window));
        // On the Auto tab the edge's popup is the first visible combo box. The Custom tab has one
        // of its own, so the tab has to be switched before this line.
        const HWND edgeFill = VisibleChildrenOf(window, "ComboBox").at(0);
        user.Click(CenterOf(edgeFill));
        user.Press(VK_DOWN);
        user.Press(VK_DOWN);
        user.Press(VK_RETURN);
        expectChanged("white edges");

        // Kept apart, because expectChanged overwrites the picture to compare with. Switching the
        // preview off and on again must bring back exactly these pixels.
        const Screenshot corrected = before;
        user.Click(CenterOf(ButtonOf(window, "Preview")));
        expectChanged("the original");
        user.Click(CenterOf(ButtonOf(window, "Preview")));
        expectChanged("the correction again");
        EXPECT_TRUE(before == corrected);

        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    ExpectReplayGivesTheSame(picture, asked);

    // The values that were typed, now under the descriptor's keys. "LnAs" is 0 because the
    // automatic scaling was switched off at the start. A key that is absent makes at() throw
    // instead of comparing with an empty text.
    const auto values = ValuesOf(*asked.descriptor);
    const std::pair<const char*, const char*> expected[] = {
        {"LnAs", "0"},  {"LnIa", "12.5"}, {"LnRc", "-20"}, {"LnGm", "15"},  {"LnBy", "30"},  {"LnSb", "40"},
        {"LnSt", "30"}, {"LnVp", "-10"},  {"LnHp", "6"},   {"LnRa", "3.5"}, {"LnSi", "110"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(values.at(key), value) << key;
}

TEST_F(Dialog, ASliderAndTheDialMoveTheirFieldsAndThePreview)
{
    const Outcome asked = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        const std::vector<HWND> fields = CustomFieldsOf(window);
        Screenshot before = PreviewOf(user, window);

        // The slider runs below its label and field, and ends where the field does.
        const CRect distortion = BoundsOf(fields[kDistortion]);
        // Five pixels short of the field's right end and nine below it, which is near the slider's
        // upper end. The value there must be positive, and the field shows that by its leading
        // plus.
        user.Click({distortion.right - 5, distortion.bottom + 9});
        EXPECT_TRUE(TextOf(fields[kDistortion]).starts_with("+")) << TextOf(fields[kDistortion]);
        Screenshot after = PreviewOf(user, window);
        EXPECT_FALSE(after == before);

        // The dial stands left of its field, with 0 at the top.
        user.Click(CenterOf(fields[kAngle]) - CPoint{129 - 14, 0});
        // The dial's middle lies 129 pixels left of the field's, and the click 14 to the right of
        // that middle. That is a quarter turn from the top, so 90 degrees, with 2 allowed for
        // whole pixels.
        EXPECT_NEAR(std::stod(TextOf(fields[kAngle])), 90, 2);
        EXPECT_FALSE(PreviewOf(user, window) == after);

        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    ASSERT_EQ(asked.result, Tavenir::kNoError);
    EXPECT_NEAR(std::stod(ValuesOf(*asked.descriptor).at("LnRa")), 90, 2);
}

// The preview is made for the screen, the result in the picture's own format. Going through the
// formats shows that what OK writes does not depend on the way there, dialog or replay.
TEST_F(Dialog, OkInEveryFormatGivesThePixelsOfAReplay)
{
    Install({{.geometry = {.k1 = -0.2, .focalX = 1, .focalY = 1}, .millimetres = 24}});
    for (const PixelFormat& format : kAllFormats) {
        SCOPED_TRACE(testing::PrintToString(format));
        const Picture picture = Waves(200, 140, format);
        const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
            const HWND window = WaitForDialog(user);
            // Called for its waiting alone: Enter comes when the preview has settled, and the shot
            // is thrown away.
            PreviewOf(user, window);
            user.Press(VK_RETURN);
            user.WaitUntilGone(window);
        });
        ExpectReplayGivesTheSame(picture, asked);
    }
}

// The same button does two things: with Alt it puts the settings back and leaves the dialog open,
// without it the dialog closes and nothing is kept.
TEST_F(Dialog, CancelWritesNothingAndWithAltResets)
{
    const Outcome cancelled = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        const HWND scale = CustomFieldsOf(window)[kScale];
        TypeInto(user, scale, "120");

        const HWND cancel = ButtonOf(window, "Cancel");
        user.Hold(kAlt);
        // The dialog notices Alt in its own time, so the label is waited for. A click before that
        // might still meet Cancel and close the dialog.
        user.WaitUntil([&] { return TextOf(cancel) == "Reset"; }, "Cancel to turn into Reset");
        user.Click(CenterOf(cancel), kAlt);
        user.Hold({});
        user.WaitUntil([&] { return TextOf(cancel) == "Cancel"; }, "Reset to turn back into Cancel");
        // The scale is back from 120 to 100 while the window still stands, which tells a reset
        // from a cancel.
        EXPECT_EQ(TextOf(scale), "100");
        EXPECT_TRUE(::IsWindowVisible(window));

        user.Click(CenterOf(cancel));
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(cancelled.result, 1);
    EXPECT_TRUE(cancelled.writtenTiles.empty());
    EXPECT_FALSE(cancelled.descriptor);
}

// WM_QUIT is posted to the thread that runs the dialog, which is the host's. The dialog's own loop
// meets it first and has to close, yet also leave a quit in the queue for the host's loop.
TEST_F(Dialog, AHostThatQuitsCancelsTheDialogAndStillGetsItsQuit)
{
    std::optional<WPARAM> exitCode;
    const Outcome quitted = FilterInDialog(
        Waves(240, 160),
        [&](Driver& user) {
            const HWND window = WaitForDialog(user);
            ::PostThreadMessageW(::GetWindowThreadProcessId(window, nullptr), WM_QUIT, 7, 0);
            user.WaitUntilGone(window);
        },
        [&] {
            // Looks for nothing but WM_QUIT in the calling thread's queue and does not wait. If
            // none is there, exitCode stays empty and the comparison with 7 fails, as it does if
            // the code got lost on the way.
            if (MSG quit; ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
                exitCode = quit.wParam;
        });
    EXPECT_EQ(quitted.result, 1);
    EXPECT_TRUE(quitted.writtenTiles.empty());
    EXPECT_FALSE(quitted.descriptor);
    EXPECT_EQ(exitCode, 7u);
}

TEST_F(Dialog, ZoomsByKeysAndMenusAndShowsTheZoomInItsTitle)
{
    const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        // Waits for the title, not just for the dialog, since the steps below count from 100%: one
        // step down is 66.7%, and one up is 100% again.
        const HWND window = user.WaitForWindow("Aplanis (100%)");
        const HWND cancel = ButtonOf(window, "Cancel");
        user.Press(VK_OEM_MINUS, kCtrl);
        user.WaitForWindow("Aplanis (66.7%)");
        user.Press(VK_OEM_PLUS, kCtrl);
        user.WaitForWindow("Aplanis (100%)");

        // Safe to look for the origin at 100%, where the picture of 240 by 160 fits into the
        // preview with its black line in view.
        user.RightClick(ImageOriginOf(user, window) + CPoint{20, 20});
        user.ChooseMenuItem("300%");
        user.WaitForWindow("Aplanis (300%)");
        // The hand pans an image larger than the preview.
        user.RightClick(CenterOf(window));
        user.ChooseMenuItem("800%");
        user.WaitForWindow("Aplanis (800%)");
        user.Press('H');
        const Screenshot before = PreviewOf(user, window);
        // Moves 50 pixels to the left and 30 down. At 800% the picture is 1920 by 1280, so there
        // is more of it to pull into view.
        user.Drag(CenterOf(window) - CPoint{100, 0}, CenterOf(window) - CPoint{150, 30});
        EXPECT_FALSE(PreviewOf(user, window) == before);

        user.RightClick(CenterOf(window));
        user.ChooseMenuItem("Actual Pixels");
        user.WaitForWindow("Aplanis (100%)");

        // A click of the zoom tool zooms in at the point, and one with Alt out again.
        user.Press('Z');
        // Looked for anew after the zooming and panning. 120, 80 is the middle of the picture, so
        // that the picture stays in the preview's middle when it is doubled.
        const CPoint inImage = ImageOriginOf(user, window) + CPoint{120, 80};
        user.Click(inImage);
        user.WaitForWindow("Aplanis (200%)");
        user.Click(CenterOf(window), kAlt);
        user.WaitForWindow("Aplanis (100%)");
        // While the dialog still sees Alt, Escape resets rather than cancels.
        user.WaitUntil([&] { return TextOf(cancel) == "Cancel"; }, "Reset to turn back into Cancel");
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(outcome.result, 1);
}

TEST_F(Dialog, TheZoomButtonsAndADoubleClickOnATool)
{
    const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = user.WaitForWindow("Aplanis (100%)");
        // Both lie at the top left, and the zoom buttons under the preview's bottom left corner.
        const CRect client = ClientBoundsOf(window);
        // These places are counted from the client area's corners, as the tools and zoom buttons
        // are not looked up as windows. The tools are 22 pixels apart and the zoom buttons 18, so
        // a change of the layout must be followed here.
        const CPoint handTool = client.TopLeft() + CPoint{20, 90};
        const CPoint zoomTool = client.TopLeft() + CPoint{20, 112};
        const CPoint zoomOut{client.left + 52, client.bottom - 65};
        const CPoint zoomIn{client.left + 70, client.bottom - 65};

        user.Click(zoomIn);
        user.WaitForWindow("Aplanis (200%)");
        user.Click(zoomOut);
        user.WaitForWindow("Aplanis (100%)");

        // The image is smaller than the preview, and fitting it enlarges it.
        user.DoubleClick(handTool);
        // The zoom that fits depends on the size of the dialog, so any title other than 100% will
        // do.
        user.WaitUntil([&] { return !TextOf(window).ends_with("(100%)"); }, "an enlarged preview");
        user.DoubleClick(zoomTool);
        user.WaitForWindow("Aplanis (100%)");
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(outcome.result, 1);
}

TEST_F(Dialog, TheStatusLineHelpsWithTheControlUnderTheMouse)
{
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        // In the client area's coordinates: the strip from 6 to 24 pixels below the top, ending 40
        // short of the buttons. The help text appears there and nothing else is compared.
        const CRect status{40, 6, BoundsOf(ButtonOf(window, "OK")).left - ClientBoundsOf(window).left - 40, 24};
        user.MoveTo(CenterOf(window));
        // Taken with the pointer over the preview, where the line shows its default text. The same
        // place is used again below, so that the same text must return.
        const Screenshot idle = SteadyShot(user, window, status);
        user.MoveTo(CenterOf(ButtonOf(window, "Preview")));
        user.WaitUntil([&] { return !(Screenshot::OfClient(window).Cropped(status) == idle); }, "a help text");
        user.MoveTo(CenterOf(window));
        user.WaitUntil([&] { return Screenshot::OfClient(window).Cropped(status) == idle; }, "the default text");
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
}

TEST_F(Dialog, KeysToggleThePreviewAndTheGrid)
{
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        const HWND preview = ButtonOf(window, "Preview");
        const HWND grid = ButtonOf(window, "Show Grid");
        user.Press('P');
        EXPECT_FALSE(IsChecked(preview));
        // Typed as a small letter, where the key was pressed before: both ways have to reach the
        // same switch.
        user.Type("p");
        EXPECT_TRUE(IsChecked(preview));

        // With Ctrl this key is the grid's switch; by itself it picks the hand tool.
        user.Press('H', kCtrl);
        EXPECT_TRUE(IsChecked(grid));
        user.Press('H', kCtrl);
        EXPECT_FALSE(IsChecked(grid));
        // The grid tool shows the grid, and never hides it.
        user.Press('M');
        user.Press('M');
        EXPECT_TRUE(IsChecked(grid));
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
}

TEST_F(Dialog, HoldingLShowsTransparencyOverWhite)
{
    const Picture picture =
        Paint(240, 160, kRgba8, [](int x, int, int plane) { return plane == 3 && x < 120 ? 0 : 0.2; });
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        const Screenshot pattern = PreviewOf(user, window);
        // The left 120 columns have no opacity, and 60, 80 is the middle of them, well away from
        // the edge to the other half.
        const CPoint transparent = ImageOriginOf(user, window) + CPoint{60, 80} - ClientBoundsOf(window).TopLeft();
        const auto isWhite = [&] { return Screenshot::OfClient(window).At(transparent) == 0xFFFFFF; };
        // Must hold before the key goes down, or the wait for white would end without the key
        // having done anything.
        EXPECT_FALSE(user.OnUi(isWhite));
        user.KeyDown('L');
        user.WaitUntil(isWhite, "white where the picture is transparent");
        user.KeyUp('L');
        user.WaitUntil([&] { return !isWhite(); }, "the host's pattern again");
        EXPECT_TRUE(PreviewOf(user, window) == pattern);
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
}

// Nothing is waited for between letting go of L and pressing Enter. Repeats of L that are still
// being worked off must neither swallow the Enter nor delay it.
TEST_F(Dialog, EnterIsOkAtOnceAfterLIsHeld)
{
    const Outcome asked = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(ImageOriginOf(user, window) + CPoint{20, 20});
        // Going down, and then twice again as the keyboard repeats it.
        for (int down = 0; down < 3; ++down)
            user.KeyDown('L');
        user.KeyUp('L');
        user.Press(VK_RETURN);
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(asked.result, Tavenir::kNoError);
}

// With a single colour plane there are no channels to shift against each other, so the controls
// for colour fringes are disabled on both tabs.
TEST_F(Dialog, AGreyPictureHasNoFringesToFix)
{
    Install({{.geometry = {.k1 = -0.2, .focalX = 1, .focalY = 1}, .millimetres = 24}});
    const Outcome outcome = FilterInDialog(Waves(240, 160, {1, false, 8}), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        EXPECT_FALSE(::IsWindowEnabled(ButtonOf(window, "Chromatic Aberration")));
        EXPECT_TRUE(::IsWindowEnabled(ButtonOf(window, "Geometric Distortion")));
        user.Click(CustomTabOf(window));
        const std::vector<HWND> fields = CustomFieldsOf(window);
        for (const CustomField field : {kRedCyan, kGreenMagenta, kBlueYellow})
            EXPECT_FALSE(::IsWindowEnabled(fields[field])) << field;
        // The others must stay enabled, or a dialog that disabled everything would pass as well.
        for (const CustomField field : {kDistortion, kVignette, kScale})
            EXPECT_TRUE(::IsWindowEnabled(fields[field])) << field;
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(outcome.result, 1);
}

TEST_F(Dialog, OpensAgainLookingTheSameAndLeavesNoWindowBehind)
{
    // Counts the windows of the thread that calls it, here the one that the test itself runs on.
    // The count is taken outside the dialog's run, before and after, and has to be the same.
    const auto countWindows = [] { return VisibleWindowsOf(::GetCurrentThreadId()).size(); };
    const size_t windowsBefore = countWindows();
    std::vector<Screenshot> shots;
    for (int run = 0; run < 2; ++run) {
        FilterInDialog(Waves(240, 160), [&](Driver& user) {
            const HWND window = WaitForDialog(user);
            shots.push_back(PreviewOf(user, window));
            // The pointer is put in the same place in both runs, as the status line follows it and
            // this shot takes in the whole client area.
            user.MoveTo(CenterOf(window));
            shots.push_back(SteadyShot(user, window, CRect::FromSize(ClientBoundsOf(window).Size())));
            SaveShot(user, window, "run" + std::to_string(run));
            user.Press(VK_ESCAPE);
            user.WaitUntilGone(window);
        });
        EXPECT_EQ(countWindows(), windowsBefore);
    }
    ASSERT_EQ(shots.size(), 4);
    // Each run adds two shots, first the preview and then the whole dialog: 0 and 1 come from the
    // first run, 2 and 3 from the second.
    EXPECT_TRUE(shots[0] == shots[2]);
    EXPECT_TRUE(shots[1] == shots[3]);
}

// The labels under the preview name the camera, the lens and the shot. For a camera's file they say what the sample's
// metadata says of the same camera and shot, and not what another camera's would.
TEST_F(Dialog, NamesTheCameraAndLensThatACamerasExifGave)
{
    const StandIn::PictureFile photo = StandIn::ReadPictureFile(PhotoFile("portrait-6.jpg"));
    mOptions.profileFolders = {SampleFile("")};
    const auto labelsWith = [&](std::string packet) {
        mOptions.xmpPacket = std::move(packet);
        std::optional<Screenshot> labels;
        FilterInDialog(photo.picture, [&](Driver& user) {
            const HWND window = WaitForDialog(user);
            const CRect client = ClientBoundsOf(window);
            // The labels end before the Preview check box, with ten pixels to spare, and lie in
            // the lowest 50 rows of the client area.
            const int32_t right = BoundsOf(ButtonOf(window, "Preview")).left - client.left - 10;
            labels = SteadyShot(user, window, {20, client.Height() - 50, right, client.Height()});
            user.Press(VK_ESCAPE);
            user.WaitUntilGone(window);
        });
        return std::move(labels).value();
    };
    // The first comparison says that both sources lead to the same labels. The second has to
    // differ, or labels that ignored the metadata would pass the first one too.
    const Screenshot fromExif = labelsWith(StandIn::FillFromExif(photo.xmpPacket, photo.exifProperties));
    EXPECT_TRUE(fromExif == labelsWith(ReadText(SampleFile("facade.xmp"))));
    EXPECT_FALSE(fromExif == labelsWith(MetadataText(24)));
}

// The line goes 200 pixels to the right and 35 up. The arc tangent of 35 / 200 is 9.9262 degrees,
// which the field rounds to 9.93.
TEST_F(Dialog, TheStraightenToolTurnsTheImageByTheLinesSlope)
{
    const Picture picture = Waves(240, 160);
    const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Press('A');
        const CPoint origin = ImageOriginOf(user, window);
        user.Drag(origin + CPoint{20, 100}, origin + CPoint{220, 65});
        user.Click(CustomTabOf(window));
        EXPECT_EQ(TextOf(CustomFieldsOf(window)[kAngle]), "9.93");
        user.Press(VK_RETURN);
        user.WaitUntilGone(window);
    });
    ExpectReplayGivesTheSame(picture, asked);
    // Narrow enough to tell the measured angle from the one shown: 9.93 would be off by 0.0038, so
    // the descriptor must not be filled from the field's text.
    EXPECT_NEAR(std::stod(ValuesOf(*asked.descriptor).at("LnRa")), 9.9262, 1e-3);
}

TEST_F(Dialog, TheStraightenLineShowsWhileItIsDrawn)
{
    // An even grey without any black, so that each black pixel counted inside the picture belongs
    // to the line.
    const Picture picture = Paint(240, 160, kRgb8, [](int, int, int) { return 0.5; });
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Press('A');
        const CPoint origin = ImageOriginOf(user, window);
        const CPoint local = origin - ClientBoundsOf(window).TopLeft();
        user.MoveTo(origin + CPoint{20, 80});
        // The button stays down over the next steps, since the line exists only during the drag.
        user.ButtonDown();
        user.MoveTo(origin + CPoint{120, 80});
        user.MoveTo(origin + CPoint{220, 80});
        user.WaitForPaint();
        // Looks along row 80 from 30 to 209, inside the line's ends at 20 and 220. More than 20
        // black pixels of these 180 are enough, so the line need not be black throughout.
        const auto countBlack = [&] {
            const Screenshot shot = Screenshot::OfClient(window);
            int black = 0;
            for (int x = 30; x < 210; ++x)
                black += shot.At(local + CPoint{x, 80}) == 0;
            return black;
        };
        SaveShot(user, window, "straighten");
        EXPECT_GT(user.OnUi(countBlack), 20);
        user.ButtonUp();
        // Waits until the picture is steady, so that the line has had its chance to go. The line
        // was level, so letting go does not turn the picture either.
        PreviewOf(user, window);
        EXPECT_EQ(user.OnUi(countBlack), 0);
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
}

TEST_F(Dialog, TheGridToolShowsAndMovesTheGrid)
{
    // On black the grid's grey lines stand out, and a pixel beside a line must be 0.
    const Picture picture = Paint(240, 160, kRgb8, [](int, int, int) { return 0.0; });
    const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        const HWND showGrid = ButtonOf(window, "Show Grid");
        EXPECT_FALSE(IsChecked(showGrid));
        user.Press('M');
        EXPECT_TRUE(IsChecked(showGrid));

        const CPoint origin = ImageOriginOf(user, window);
        // A drag moves the grid by its length, 30 across and 20 down, not to where it ends: the
        // end at 80 would give lines at 80 - 64 = 16. Lines are thus expected at x = 30 and 94 and
        // at y = 20.
        user.Drag(origin + CPoint{50, 50}, origin + CPoint{80, 70});
        PreviewOf(user, window);
        const Screenshot shot = user.OnUi([&] { return Screenshot::OfClient(window); });
        const CPoint local = origin - ClientBoundsOf(window).TopLeft();
        constexpr uint32_t kGridColor = 0x7F7F7F;
        EXPECT_EQ(shot.At(local + CPoint{30, 5}), kGridColor);
        EXPECT_EQ(shot.At(local + CPoint{30 + 64, 5}), kGridColor);
        EXPECT_EQ(shot.At(local + CPoint{5, 20}), kGridColor);
        EXPECT_EQ(shot.At(local + CPoint{31, 5}), 0);

        // A click without a drag puts a crossing under the pointer. With lines every 64 pixels,
        // 100 leaves 36 and 37 stays 37, which are the offsets expected below.
        user.Click(origin + CPoint{100, 37});
        user.Press(VK_RETURN);
        user.WaitUntilGone(window);
    });
    ASSERT_EQ(asked.result, Tavenir::kNoError);
    const auto values = ValuesOf(*asked.descriptor);
    EXPECT_EQ(values.at("LnIh"), "36");
    EXPECT_EQ(values.at("LnIv"), "37");
    EXPECT_EQ(asked.picture, picture); // the grid is never rendered
}

TEST_F(Dialog, TheGridTakesItsSizeFromTheFieldAndItsColourFromTheHostsPicker)
{
    const Picture picture = Waves(240, 160);
    const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Press('M');
        const int32_t rightColumn = BoundsOf(ButtonOf(window, "OK")).left;
        std::vector<HWND> fields = VisibleChildrenOf(window, "Edit");
        // Both the size field and the correction's fields are edit controls. Those in the right
        // column are dropped, and exactly one must be left.
        std::erase_if(fields, [&](HWND field) { return BoundsOf(field).left > rightColumn; });
        ASSERT_EQ(fields.size(), 1);
        const HWND gridSize = fields[0];
        TypeInto(user, gridSize, "32");

        // The swatch is the first grey to the right of the size field.
        const CRect client = ClientBoundsOf(window);
        CPoint swatch = CenterOf(gridSize) - client.TopLeft();
        const Screenshot shot = SteadyShot(user, window, CRect::FromSize(client.Size()));
        while (shot.At(swatch) != 0x7F7F7F && swatch.x < client.Width())
            ++swatch.x;
        // Six pixels further in, to hit the swatch itself and not its rim, and back in screen
        // coordinates for the click.
        swatch = client.TopLeft() + swatch + CPoint{6, 0};
        user.Click(swatch);

        // #32770 is the class that Windows gives its standard dialog boxes, so the picker is found
        // whatever its title is in the system's language.
        const HWND picker = user.WaitForWindowOfClass("#32770");
        constexpr int kRedField = 706, kGreenField = 707, kBlueField = 708;
        for (const auto& [field, text] : {std::pair{kRedField, "200"}, {kGreenField, "30"}, {kBlueField, "60"}}) {
            user.Click(CenterOf(::GetDlgItem(picker, field)));
            // Home and then Shift with End select all of the field, so that the typed number
            // replaces the old one instead of being added to it.
            user.Press(VK_HOME);
            user.Press(VK_END, kShift);
            user.Type(text);
        }
        user.Click(CenterOf(::GetDlgItem(picker, IDOK)));
        user.WaitUntilGone(picker);
        const CPoint local = swatch - client.TopLeft();
        // The three numbers in hexadecimal: 200 is C8, 30 is 1E and 60 is 3C. The descriptor lists
        // the same colour in decimal.
        user.WaitUntil([&] { return Screenshot::OfClient(window).At(local) == 0xC81E3C; }, "the new colour");

        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    ASSERT_EQ(asked.result, Tavenir::kNoError);
    const auto values = ValuesOf(*asked.descriptor);
    EXPECT_EQ(values.at("LnNa"), "32");
    EXPECT_EQ(values.at("LnIs"), "200,30,60");
    EXPECT_EQ(values.at("LnNm"), "1");
}

TEST_F(Dialog, ARecordedGridOrRotationOutOfRangeIsSurvived)
{
    // A grid size of 0 cannot be divided by, and a rotation of 1e30 is so large that adding a few
    // degrees to it changes nothing. Both come from a recording and not from a field that could
    // have limited them.
    Set({"LnNa=0", "LnRa=1e30"});
    const Picture picture = Waves(240, 160);
    const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        const CPoint origin = ImageOriginOf(user, window);
        user.Press('M');
        user.Click(origin + CPoint{100, 70});
        user.Press('A');
        // First a level line, which asks for no turn, and then a sloping one, so that the tool has
        // to reckon with the recorded rotation in both cases.
        user.Drag(origin + CPoint{20, 100}, origin + CPoint{220, 100});
        user.Press('A');
        user.Drag(origin + CPoint{20, 100}, origin + CPoint{220, 65});
        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    ASSERT_EQ(asked.result, Tavenir::kNoError);
    const auto values = ValuesOf(*asked.descriptor);
    // The grid is spaced as the preview draws it, every 64 pixels.
    EXPECT_EQ(values.at("LnIh"), "36");
    // The click at 100, 70 leaves 36 and 6 when divided by 64.
    EXPECT_EQ(values.at("LnIv"), "6");
    const double rotation = std::stod(values.at("LnRa"));
    // Which angle comes out is left open, but it has to be a number within one turn; NaN would
    // fail both comparisons.
    EXPECT_GE(rotation, 0);
    EXPECT_LT(rotation, 360);
}

TEST_F(Dialog, TheDistortionToolKeepsTheGrabbedPointUnderThePointer)
{
    // Without automatic scaling, which would resize the corrected picture and so move the point
    // away from the pointer again.
    Set({"LnAs=0"});
    const CPoint grabbed{200, 40};
    // The middle is at 120, 80, so the grabbed point lies 80 and -40 from it and the dropped one
    // 88 and -44: 1.1 times as far in the same direction, as a radial distortion moves it.
    const CPoint dropped{208, 36}; // a tenth further from the middle
    const Picture picture = Paint(240, 160, kRgb8, [&](int x, int y, int) {
        // A white square of five by five pixels around the grabbed point, on black. The drop is
        // eight columns away, so the square's old and new places can be told apart.
        return std::abs(x - grabbed.x) <= 2 && std::abs(y - grabbed.y) <= 2 ? 1.0 : 0.0;
    });
    const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Press('D');
        const CPoint origin = ImageOriginOf(user, window);
        user.Drag(origin + grabbed, origin + dropped);
        user.Press(VK_RETURN);
        user.WaitUntilGone(window);
    });
    ExpectReplayGivesTheSame(picture, asked);
    // White has arrived where the pointer let go, and the old place has turned dark. The limits
    // leave room for the softening that resampling brings.
    EXPECT_GT(asked.picture.Sample(dropped.x, dropped.y, 0), 200);
    EXPECT_LT(asked.picture.Sample(grabbed.x, grabbed.y, 0), 50);
}

TEST_F(Dialog, ResizesWithoutTrailsAndComesBackWhereItWas)
{
    const CRect placed{60, 40, 60 + 1100, 40 + 800};
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.OnUi([&] {
            ::SetWindowPos(window, nullptr, placed.left, placed.top, placed.Width(), placed.Height(), SWP_NOZORDER);
        });
        PreviewOf(user, window);
        const Screenshot resized = user.OnUi([&] { return Screenshot::OfClient(window); });
        // Has everything drawn again from nothing. If resizing had left old pixels behind, this
        // would wipe them and the two shots would differ.
        user.OnUi([&] { ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); });
        PreviewOf(user, window);
        EXPECT_TRUE(user.OnUi([&] { return Screenshot::OfClient(window); }) == resized);
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        // A second run of the filter must open at the place and size in which the first was
        // closed, though that one was cancelled.
        EXPECT_EQ(BoundsOf(window), placed);
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
}

// Takes two runs: the first accepts a scale of 110, the second starts at 100 and fetches the 110
// through the settings' popup.
TEST_F(Dialog, PreviousCorrectionBringsBackWhatWasAcceptedLastTime)
{
    const Picture picture = Waves(240, 160);
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        TypeInto(user, CustomFieldsOf(window)[kScale], "110");
        user.Press(VK_RETURN);
        user.WaitUntilGone(window);
    });
    const Outcome again = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        const HWND scale = CustomFieldsOf(window)[kScale];
        // Shows that the earlier values do not come back by themselves, so that the 110 below is
        // the popup's doing.
        EXPECT_EQ(TextOf(scale), "100");
        const HWND settings = VisibleChildrenOf(window, "ComboBox").at(0); // the only one of the Custom tab
        user.Click(CenterOf(settings));
        user.Press(VK_UP);
        user.Press(VK_UP);
        user.Press(VK_RETURN);
        user.WaitUntil([&] { return TextOf(scale) == "110"; }, "the previous scale");
        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    ASSERT_TRUE(again.descriptor);
    EXPECT_EQ(ValuesOf(*again.descriptor).at("LnSi"), "110");
}

// A host that takes its time over every tile that it is given.
Tavenir::AdvanceStateProc gAdvanceState = nullptr;

// Stands in for the host's own procedure and hands on its result. It is a plain function pointer
// that cannot carry anything along, which is why the procedure it calls is kept in a global.
Tavenir::Error AdvanceStateSlowly()
{
    ::Sleep(20);
    return gAdvanceState();
}

TEST_F(Dialog, ALongRenderShowsItsProgressWhoseCancelKeepsTheDialogOpen)
{
    Install({{.geometry = {.k1 = -0.2, .focalX = 1, .focalY = 1}, .millimetres = 24}});
    mOptions.adjustRecord = [](Tavenir::FilterRecord& record) {
        // The exchange puts the slow procedure into the record and returns the host's, which has
        // to be in gAdvanceState before the filter first asks for a tile.
        gAdvanceState = std::exchange(record.advanceState, &AdvanceStateSlowly);
    };
    // A large picture and 20 milliseconds for each call make the render last long enough for the
    // progress window to appear and be clicked.
    const Outcome outcome = FilterInDialog(Waves(2400, 1600), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Press(VK_RETURN);
        const HWND progress = user.WaitForWindow("Progress");
        user.Click(CenterOf(ButtonOf(progress, "Cancel")));
        user.WaitUntilGone(progress);
        // Cancelling the progress ends the rendering only: the dialog must still be there and take
        // another OK.
        EXPECT_TRUE(::IsWindowVisible(window));

        // What was rendered is kept, and the next OK goes on from there.
        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(outcome.result, Tavenir::kNoError);
    EXPECT_TRUE(outcome.descriptor);
}

} // namespace
} // namespace Testing
