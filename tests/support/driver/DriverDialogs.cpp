// The driver's answers to the system's own windows: message boxes, file dialogs and menus.
#include "support/driver/Driver.h"

#include "support/driver/NativeWindows.h"

#include <algorithm>
#include <stdexcept>

namespace Testing {
namespace {

constexpr std::string_view kDialogClass = "#32770";
constexpr std::string_view kMenuClass = "#32768";
constexpr int kFileTypesBox = 0x470;

// A disabled dialog does not count. One that has opened a modal dialog of its own is disabled
// meanwhile, so a wait finds the one in front.
bool IsDialog(HWND window)
{
    return ClassOf(window) == kDialogClass && ::IsWindowEnabled(window);
}

bool IsFileDialog(HWND window)
{
    // File dialogs share the class of message boxes, so only the presence of this control tells
    // them apart.
    return IsDialog(window) && ::GetDlgItem(window, kFileTypesBox);
}

bool IsMenu(HWND window)
{
    return ClassOf(window) == kMenuClass;
}

HWND VisibleItem(HWND dialog, int id)
{
    HWND item = ::GetDlgItem(dialog, id);
    // IsWindowVisible is false for a null handle too, so a missing control and a hidden one both
    // give null.
    return ::IsWindowVisible(item) ? item : nullptr;
}

Alert ReadAlert(HWND dialog)
{
    Alert alert{TextOf(dialog), "", ::GetDlgCtrlID(::GetFocus())};
    for (HWND item : DescendantsOf(dialog)) {
        const bool isIcon = (::GetWindowLongW(item, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        // A message spread over several static controls is joined without a separator. Icons are
        // static controls as well, so they are left out by their style.
        if (ClassOf(item) == "Static" && !isIcon)
            alert.text += TextOf(item);
    }
    return alert;
}

HMENU MenuOf(HWND menuWindow)
{
    return reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
}

// Gives an entry's text as a person reads it: "&Save\tCtrl+S" becomes "Save", and "A && B" becomes
// "A & B". The shortcut after the tab goes first; without a tab, find returns npos and the whole
// text stays.
std::string PlainText(std::wstring_view text)
{
    text = text.substr(0, text.find(L'\t'));
    std::wstring plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // At an ampersand the index moves on and the character after it is taken as it is, so a
        // doubled one leaves one. An ampersand at the very end is dropped.
        if (text[i] != L'&' || ++i < text.size())
            plain += text[i];
    }
    return Narrow(plain);
}

std::vector<MenuEntry> EntriesOf(HMENU menu)
{
    std::vector<MenuEntry> entries;
    // Separators get an entry too, so that an index in the result is also the position in the
    // menu, which PositionOf relies on. For an invalid menu the count is -1 and the list stays
    // empty.
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        wchar_t text[512] = {};
        ::GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);
        const UINT state = ::GetMenuState(menu, position, MF_BYPOSITION);
        entries.push_back({PlainText(text), (state & (MF_GRAYED | MF_DISABLED)) == 0, (state & MF_CHECKED) != 0});
    }
    return entries;
}

int PositionOf(HMENU menu, std::string_view text)
{
    const auto entries = EntriesOf(menu);
    // The text must match exactly, and the first of several equal entries wins.
    const auto entry = std::ranges::find(entries, text, &MenuEntry::text);
    if (entry == entries.end())
        throw std::runtime_error("The menu has no entry " + std::string(text));
    return static_cast<int>(entry - entries.begin());
}

CPoint CenterOfEntry(HWND window, HMENU menu, int position)
{
    RECT bounds{};
    ::GetMenuItemRect(window, menu, position, &bounds);
    return CRect{bounds.left, bounds.top, bounds.right, bounds.bottom}.Center();
}

} // namespace

void Driver::PressDialogButton(HWND dialog, int button)
{
    HWND item = VisibleItem(dialog, button);
    // Windows gives a lone OK button the id of Cancel.
    if (!item && button == IDOK)
        item = VisibleItem(dialog, IDCANCEL);
    if (!item)
        throw std::runtime_error("The dialog has no button " + std::to_string(button));
    Click(CenterOf(item));
}

Alert Driver::AnswerAlert(int button)
{
    HWND dialog = WaitForMatch([](HWND window) { return IsDialog(window) && !IsFileDialog(window); }, "an alert");
    // This must come before the press, while the dialog still exists, and on the UI thread,
    // because GetFocus knows only the calling thread's focus.
    const Alert alert = OnUi([&] { return ReadAlert(dialog); });
    PressDialogButton(dialog, button);
    // Otherwise a following wait could find this same dialog again.
    WaitUntilGone(dialog);
    return alert;
}

HWND Driver::WaitForFileDialog()
{
    return WaitForMatch(IsFileDialog, "a file dialog");
}

// An empty path leaves the name field as it stands. Unlike CancelFileDialog, this returns without
// waiting for the dialog to go.
void Driver::AnswerFileDialog(std::string_view path)
{
    HWND dialog = WaitForFileDialog();
    // The name field starts with the focus.
    if (!path.empty())
        OnUi([&] { ::SetWindowTextW(::GetFocus(), Widen(path).c_str()); });
    PressDialogButton(dialog, IDOK);
}

void Driver::CancelFileDialog()
{
    HWND dialog = WaitForFileDialog();
    PressDialogButton(dialog, IDCANCEL);
    WaitUntilGone(dialog);
}

HWND Driver::WaitForMenu()
{
    return WaitForMatch(IsMenu, "a menu");
}

std::vector<MenuEntry> Driver::ReadMenu()
{
    HWND window = WaitForMenu();
    return OnUi([&] { return EntriesOf(MenuOf(window)); });
}

void Driver::ChooseMenuItem(std::string_view text)
{
    HWND window = WaitForMenu();
    HMENU menu = MenuOf(window);
    const int position = OnUi([&] { return PositionOf(menu, text); });
    Click(OnUi([&] { return CenterOfEntry(window, menu, position); }));
    // An entry with a submenu leaves its menu open, so the wait is for a second menu window,
    // recognised by its handle. Any other entry closes the menu.
    if (HMENU submenu = ::GetSubMenu(menu, position))
        WaitForMatch([&](HWND other) { return IsMenu(other) && MenuOf(other) == submenu; }, "a submenu");
    else
        WaitUntilGone(window);
}

void Driver::DismissMenus()
{
    HWND window = WaitForMenu();
    // EndMenu closes the menu of the calling thread, hence the call on the UI thread.
    OnUi(::EndMenu);
    WaitUntilGone(window);
}

void Driver::OpenMenu(HWND window, std::string_view title)
{
    HMENU bar = ::GetMenu(window);
    // The menu bar is searched like a popup, so the title is given without its ampersand.
    Click(OnUi([&] { return CenterOfEntry(window, bar, PositionOf(bar, title)); }));
    WaitForMenu();
}

} // namespace Testing
