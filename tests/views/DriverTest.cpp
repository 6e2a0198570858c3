// The driver against plain Win32 windows, so that a failure elsewhere is not the driver's own.
#include "support/driver/Driver.h"

#include "support/TemporaryFolder.h"
#include "support/driver/NativeWindows.h"
#include "support/driver/Screenshot.h"

#include <gmock/gmock.h>
#include <png.h>

using namespace Testing;
using testing::ElementsAre;

namespace {

using WindowHandle = Orvalo::UniqueHandle<HWND, ::DestroyWindow>;

WindowHandle OpenNative(const wchar_t* className, DWORD style = 0)
{
    return WindowHandle(::CreateWindowExW(0, className, L"", WS_POPUP | WS_VISIBLE | style, 100, 100, 300, 200, nullptr,
                                          nullptr, nullptr, nullptr));
}

TEST(Driver, TypesAndSelectsWithAModifierHeld)
{
    const auto field = OpenNative(L"EDIT");
    Driver().Play([] {},
                  [&](Driver& user) {
                      user.Click({300, 110});
                      user.Type("Größe 1.5!");
                      EXPECT_EQ(TextOf(field.get()), "Größe 1.5!");
                      user.Click({101, 105}, kShift);
                      user.Press(VK_DELETE);
                  });
    EXPECT_EQ(TextOf(field.get()), "");
}

TEST(Driver, KeepsAModifierDownThroughADrag)
{
    const auto window = OpenNative(L"STATIC", SS_NOTIFY);
    Driver().Play([] {},
                  [&](Driver& user) {
                      user.Hold(kCtrl);
                      for (int step = 0; step < 20; ++step) {
                          user.MoveTo({110 + step, 150});
                          ASSERT_TRUE(user.OnUi([] { return ::GetAsyncKeyState(VK_CONTROL) < 0; })) << step;
                      }
                      user.Hold({});
                  });
}

TEST(Driver, ReadsAndChoosesFromMenus)
{
    const auto window = OpenNative(L"STATIC");
    const Orvalo::UniqueHandle<HMENU, ::DestroyMenu> menu(::CreatePopupMenu());
    HMENU submenu = ::CreatePopupMenu();
    ::AppendMenuW(submenu, MF_STRING, 7, L"Deep");
    ::AppendMenuW(menu.get(), MF_CHECKED | MF_GRAYED, 1, L"Cut && &Paste\tCtrl+V");
    ::AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"More");

    int chosen = 0;
    Driver().Play([&] { chosen = ::TrackPopupMenu(menu.get(), TPM_RETURNCMD, 150, 150, 0, window.get(), nullptr); },
                  [](Driver& user) {
                      EXPECT_THAT(user.ReadMenu(),
                                  ElementsAre(MenuEntry{"Cut & Paste", false, true}, MenuEntry{"More", true, false}));
                      user.ChooseMenuItem("More");
                      user.ChooseMenuItem("Deep");
                  });
    EXPECT_EQ(chosen, 7);
}

TEST(Driver, AFailedScriptEndsTheAlertItLeftOpen)
{
    const auto showAlert = [] { ::MessageBoxW(nullptr, L"Text", L"Title", MB_OKCANCEL); };
    EXPECT_THROW(Driver().Play(showAlert, [](Driver& user) { user.AnswerAlert(IDYES); }), std::runtime_error);
}

TEST(Driver, SavesAScreenshot)
{
    const auto window = OpenNative(L"STATIC");
    Driver().Play([] {}, [](Driver& user) { user.WaitForPaint(); });
    HDC dc = ::GetDC(window.get());
    ::SetPixel(dc, 3, 2, RGB(10, 20, 30));
    ::ReleaseDC(window.get(), dc);

    const auto shot = Screenshot::OfWindow(window.get()).Cropped({3, 2, 4, 3});
    EXPECT_EQ(shot.At({0, 0}), 0x0A141Eu);

    const TemporaryFolder folder;
    shot.SavePng(folder.PathOf("shot.png").GetTemporaryCString());
    const std::string file = folder.Read("shot.png");
    png_image image{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    ASSERT_EQ(PNG_IMAGE_SIZE(image), 4u);
    uint8_t pixel[4] = {};
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixel, 0, nullptr));
    EXPECT_THAT(pixel, ElementsAre(10, 20, 30, 255));
}

} // namespace
