// The choice of a lens profile in the dialog, worked with real input through the built DLL.
#include "end_to_end/fixture/DialogWindow.h"
#include "end_to_end/fixture/FilterTest.h"
#include "standin/DescriptorText.h"
#include "support/driver/NativeWindows.h"

namespace Testing {
namespace {

// Counted from 1.
std::string ItemOf(HWND popup, int item)
{
    // An item below 1 or beyond the end throws, because at() checks the index. That ends the test
    // instead of reading past the list.
    return ItemsOf(popup).at(static_cast<size_t>(item - 1));
}

// The native drop-down list whose first item is the prompt.
HWND PopupWithPrompt(HWND dialog, std::string_view prompt)
{
    // The three lists share one window class, so the prompt in the first row is what tells them
    // apart. Empty lists are skipped before front() is called.
    for (const HWND child : VisibleChildrenOf(dialog, "ComboBox")) {
        if (const auto items = ItemsOf(child); !items.empty() && items.front() == prompt)
            return child;
    }
    throw std::runtime_error("no popup " + std::string(prompt));
}

int SelectedItemOf(HWND popup)
{
    // The message counts from 0 and gives -1 when nothing is selected, so 0 here means no
    // selection.
    return static_cast<int>(::SendMessageW(popup, CB_GETCURSEL, 0, 0)) + 1;
}

std::string RecordedProfileOf(const Outcome& outcome)
{
    std::istringstream lines(StandIn::FormatRecording(outcome.descriptor.value()));
    for (std::string line; std::getline(lines, line);) {
        // Only the file name is kept, since the folder differs between runs. An empty result means
        // that no profile was recorded.
        if (const auto [key, value] = StandIn::SplitAssignment(line); key == "LnPp")
            return std::filesystem::path(value).filename().string();
    }
    return "";
}

// The picture was taken with a Corvane T1 and its 20-60mm, at 24 mm.
class ProfilePopups : public FilterTest {
protected:
    // One profile fits the shot, one is for another body and one for another lens. The file name
    // in the recording then tells which of them was applied.
    ProfilePopups()
    {
        mOptions.xmpPacket = MetadataText(24);
        Install({{.geometry = {.k1 = -0.1}}}, {}, "own.qvp");
        Install({{.geometry = {.k1 = -0.2}}}, {.model = "T0"}, "sister.qvp");
        Install({{.geometry = {.k1 = 0.1}}}, {.lens = "200mm"}, "tele.qvp");
    }
};

TEST_F(ProfilePopups, NarrowTheListAndTheRowThatIsLeftIsApplied)
{
    const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND dialog = WaitForDialog(user);
        const HWND make = PopupWithPrompt(dialog, "Choose a camera make");
        const HWND model = PopupWithPrompt(dialog, "Choose a camera model");
        const HWND lens = PopupWithPrompt(dialog, "Choose a lens model");
        EXPECT_EQ(ItemOf(make, SelectedItemOf(make)), "Corvane");
        EXPECT_EQ(ItemOf(lens, 5), "200mm");

        ChooseItem(user, lens, 5);
        // The input is handled on the dialog's side in its own time, so the lists are read only
        // once the choice has arrived.
        user.WaitUntil([&] { return SelectedItemOf(lens) == 5; }, "the choice");
        // The new lens also resets the model, so the model has to be chosen after the lens.
        EXPECT_EQ(ItemOf(model, SelectedItemOf(model)), "All");
        ChooseItem(user, model, 5);
        user.WaitUntil([&] { return SelectedItemOf(model) == 5; }, "the choice");
        EXPECT_EQ(ItemOf(model, SelectedItemOf(model)), "T1");
        user.Click(CenterOf(ButtonOf(dialog, "OK")));
        user.WaitUntilGone(dialog);
    });
    ASSERT_TRUE(outcome.IsAccepted());
    // The metadata alone would lead to own.qvp, so this name shows that the choice in the dialog
    // was applied.
    EXPECT_EQ(RecordedProfileOf(outcome), "tele.qvp");
}

} // namespace
} // namespace Testing
