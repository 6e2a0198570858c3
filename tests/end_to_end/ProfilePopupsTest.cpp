// The choice of a lens profile in the dialog, worked with real input through the built DLL.
#include "end_to_end/fixture/FilterTest.h"
#include "standin/DescriptorText.h"
#include "support/driver/NativeWindows.h"

namespace Testing {
namespace {

HWND WaitForDialog(Driver& user)
{
    HWND found = nullptr;
    user.WaitUntil(
        [&] {
            for (const HWND window : VisibleWindowsOf(::GetCurrentThreadId())) {
                if (TextOf(window).starts_with("Aplanis ("))
                    found = window;
            }
            return found != nullptr;
        },
        "the dialog");
    return found;
}

std::string ItemOf(HWND popup, int item)
{
    const auto length = ::SendMessageW(popup, CB_GETLBTEXTLEN, item - 1, 0);
    std::wstring text(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
    ::SendMessageW(popup, CB_GETLBTEXT, item - 1, reinterpret_cast<LPARAM>(text.data()));
    return Narrow(text);
}

// The native drop-down list whose first item is the prompt.
HWND PopupWithPrompt(HWND dialog, std::string_view prompt)
{
    for (const HWND child : DescendantsOf(dialog)) {
        if (ClassOf(child) == "ComboBox" && ::IsWindowVisible(child) && ItemOf(child, 1) == prompt)
            return child;
    }
    throw std::runtime_error("no popup " + std::string(prompt));
}

int SelectedItemOf(HWND popup)
{
    return static_cast<int>(::SendMessageW(popup, CB_GETCURSEL, 0, 0)) + 1;
}

// Opens the list, and clicks the item.
void ChooseItem(Driver& user, HWND popup, int item)
{
    COMBOBOXINFO parts{.cbSize = sizeof(COMBOBOXINFO)};
    ::GetComboBoxInfo(popup, &parts);
    user.Click(BoundsOf(popup).BottomRight() - CPoint{8, 10});
    user.WaitUntil([&] { return ::IsWindowVisible(parts.hwndList) != FALSE; }, "the open list");
    RECT row{};
    ::SendMessageW(parts.hwndList, LB_GETITEMRECT, item - 1, reinterpret_cast<LPARAM>(&row));
    user.Click(ClientBoundsOf(parts.hwndList).TopLeft() +
               CPoint{(row.left + row.right) / 2, (row.top + row.bottom) / 2});
    user.WaitUntil([&] { return SelectedItemOf(popup) == item; }, "the choice");
    user.Settle();
}

HWND OkButtonOf(HWND dialog)
{
    for (const HWND child : DescendantsOf(dialog)) {
        if (ClassOf(child) == "Button" && TextOf(child) == "OK")
            return child;
    }
    throw std::runtime_error("no OK button");
}

std::string RecordedProfileOf(const Outcome& outcome)
{
    std::istringstream lines(StandIn::FormatRecording(outcome.descriptor.value()));
    for (std::string line; std::getline(lines, line);) {
        if (const auto [key, value] = StandIn::SplitAssignment(line); key == "LnPp")
            return std::filesystem::path(value).filename().string();
    }
    return "";
}

// The picture was taken with a Corvane T1 and its 20-60mm, at 24 mm.
class ProfilePopups : public FilterTest {
protected:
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
        EXPECT_EQ(ItemOf(model, SelectedItemOf(model)), "All");
        ChooseItem(user, model, 5);
        EXPECT_EQ(ItemOf(model, SelectedItemOf(model)), "T1");
        user.Click(CenterOf(OkButtonOf(dialog)));
        user.WaitUntilGone(dialog);
    });
    ASSERT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(RecordedProfileOf(outcome), "tele.qvp");
}

} // namespace
} // namespace Testing
