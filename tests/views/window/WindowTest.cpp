// Creating, showing, activating and closing windows.
#include "runtime/errors/SystemError.h"
#include "support/driver/NativeWindows.h"
#include "support/ui/UiTest.h"
#include "views/desktop/Desktop.h"
#include "views/window/WindowKinds.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;

namespace {

using WindowTest = UiTest;

constexpr WindowPlacement kSmall{.size = {200, 100}, .position = {600, 500}};
constexpr WindowFeatures kTargetable = kWin_CanTarget | kWin_CanBullseye;
constexpr char kDocumentLayout[] = "CDocumentWindow(width: 300, height: 200, window_position_x: 100, "
                                   "window_position_y: 100, window_can_bullseye: true);";

bool IsClassRegistered()
{
    WNDCLASSW description;
    return ::GetClassInfoW(::GetModuleHandleW(nullptr), L"Orvalo_WindowClass", &description);
}

TEST(WindowRun, ADialogRunsModallyOverItsOwnerInEachRun)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        {
            FrameworkScope framework;
            UiSession session;
            CWindow& owner = session.OpenLayout(kDocumentLayout);
            CDialog dialog(&owner, kWin_CanClose | kWin_CanMove | kTargetable, {.size = {}, .position = {500, 400}});
            dialog.OpenFromLayoutText(
                "CDialog(window_title: '$$$/Test/Title=Settings', margin: 5) {"
                "    CPane(view_id: 'field', width: 190, height: 90, view_options: kView_TabStop);"
                "}");
            EXPECT_EQ(dialog.GetPortSize(), (CPoint{200, 100}));
            EXPECT_TRUE(session.Find("field").IsTarget());
            EXPECT_TRUE(IsClassRegistered());

            session.Play([&] { dialog.Run(); },
                         [&](Driver& user) {
                             HWND handle = user.WaitForWindow("Settings");
                             user.Click(session.Middle(owner));
                             user.OnUi([&] {
                                 EXPECT_FALSE(::IsWindowEnabled(owner.GetNativeWindow()));
                                 EXPECT_FALSE(owner.IsActive());
                                 EXPECT_TRUE(dialog.IsActive());
                                 EXPECT_TRUE(CDesktop::Get()->IsHeld());
                             });
                             user.Press(VK_F4, kCtrl);
                             user.WaitUntilGone(handle);
                         });

            EXPECT_EQ(dialog.GetNativeWindow(), nullptr);
            EXPECT_TRUE(::IsWindowEnabled(owner.GetNativeWindow()));
            EXPECT_TRUE(owner.IsActive());
            EXPECT_TRUE(owner.IsTarget());
            EXPECT_FALSE(CDesktop::Get()->IsHeld());
        }
        EXPECT_FALSE(IsClassRegistered());
    }
}

TEST(WindowStyling, EachKindTakesWhatItCanOfTheFeatures)
{
    const WindowFeatures all = kWin_AllFeatures | kWin_DisableOwner;
    constexpr DWORD kFull = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
    const struct {
        WindowStyle kind;
        WindowFeatures asked;
        DWORD style, extendedStyle;
        WindowFeatures actual;
    } cases[] = {
        {kWin_Document, kWin_HasSizeBox, WS_CAPTION | WS_SYSMENU, WS_EX_WINDOWEDGE, kWin_CanClose | kWin_CanMove},
        {kWin_MDIDocument, all, WS_CHILD | WS_CLIPSIBLINGS | kFull, WS_EX_MDICHILD, all},
        {kWin_Alert, kWin_AllFeatures, WS_CAPTION, WS_EX_DLGMODALFRAME, kWin_CanMove | kWin_DisableOwner},
        {kWin_Dialog, kWin_AllFeatures, kFull, 0, all},
        {kWin_Dialog, kWin_CanClose | kWin_CanSize, WS_POPUP | WS_DLGFRAME, 0, kWin_DisableOwner},
        {kWin_Palette, {}, WS_CAPTION | WS_BORDER, WS_EX_TOOLWINDOW, kWin_CanMove},
        {kWin_Toolbar, all, WS_POPUP | WS_BORDER, 0, kWin_DisableOwner},
        {kWin_Popup, all, WS_POPUP | WS_DLGFRAME, WS_EX_TOPMOST, {}},
        {kWin_Layered, kWin_CanMove, WS_POPUP, WS_EX_LAYERED | WS_EX_TOOLWINDOW, kWin_CanMove},
        {kWin_TopmostTool, {}, WS_CAPTION, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kWin_CanMove},
    };
    for (const auto& c : cases) {
        const WindowStyling styling = GetWindowStyling(c.kind, c.asked);
        EXPECT_EQ(styling.style, c.style) << c.kind;
        EXPECT_EQ(styling.extendedStyle, c.extendedStyle) << c.kind;
        EXPECT_EQ(styling.features.Bits(), c.actual.Bits()) << c.kind;
    }
}

TEST_F(WindowTest, AModalWindowUndoesOnlyWhatItDid)
{
    CWindow& owner = OpenLayout(kDocumentLayout);
    owner.Disable();
    CDialog dialog(&owner, {}, kSmall);
    dialog.Open();
    dialog.Show();
    dialog.Hide();
    EXPECT_FALSE(CDesktop::Get()->IsHeld());
    EXPECT_FALSE(::IsWindowEnabled(owner.GetNativeWindow()));
}

TEST_F(WindowTest, AFailureOnTheWayUpLeavesNoNativeWindow)
{
    struct Failing : CDialog {
        using CDialog::CDialog;
        void CreateContents() override { throw CError("No contents"); }
    } failing(&Log(), {}, kSmall);
    EXPECT_THROW(failing.Open(), CError);
    EXPECT_EQ(failing.GetNativeWindow(), nullptr);

    CDialog garbled(&Log(), {}, kSmall);
    EXPECT_ANY_THROW(garbled.OpenFromLayoutText("CDialog() { CPane(width: ; }"));
    EXPECT_EQ(garbled.GetNativeWindow(), nullptr);

    CWindow frameless(&Log(), kWin_MDIDocument, {}, kSmall);
    EXPECT_THROW(frameless.Open(), CSystemError);
    EXPECT_THAT(Log().GetChildExecutables(), testing::Each(testing::Property(&CExecutable::IsClosed, true)));
}

TEST_F(WindowTest, TheCloseBoxAsksTheTargetFirst)
{
    struct Field : CPane {
        using CPane::CPane;
        bool CanResignTarget(bool) override { return isValid; }
        bool isValid = false;
    };
    CWindow& window = Open("CPane(width: 100, height: 50);");
    auto& field = window.AddChild<Field>(PaneSetup{.frame = {0, 0, 10, 10}, .options = kView_Bullseye});
    ASSERT_TRUE(field.BecomeTarget());
    HWND handle = window.GetNativeWindow();

    ::SendMessageW(handle, WM_CLOSE, 0, 0);
    Settle();
    EXPECT_TRUE(window.IsOpen());

    field.isValid = true;
    ::SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(handle));
    Settle();
    EXPECT_FALSE(::IsWindow(handle));
}

TEST_F(WindowTest, ADocumentClosesWithAllItsWindows)
{
    auto document = std::make_unique<CDocument>(&Log());
    document->Open();
    CWindow& first = OpenLayout(kDocumentLayout, document.get());
    CWindow& second = OpenLayout(kDocumentLayout, document.get());
    ::SendMessageW(second.GetNativeWindow(), WM_CLOSE, 0, 0);
    Settle();
    EXPECT_TRUE(document->IsClosed() && first.IsClosed() && second.IsClosed());
}

TEST_F(WindowTest, APaletteSharesItsOwnersLookAndFate)
{
    CWindow& owner = OpenLayout(kDocumentLayout);
    CWindow palette(&owner, kWin_Palette, {}, kSmall);
    palette.Open();
    Click(palette);
    EXPECT_TRUE(owner.IsActive() && palette.IsActive());

    Process().Suspend();
    EXPECT_FALSE(owner.IsActive() || palette.IsVisible());
    Process().Resume();
    EXPECT_TRUE(owner.IsActive() && palette.IsVisible());

    // A window of the host's has no CWindow to be compared with.
    const UniqueHandle<HWND, ::DestroyWindow> foreign(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 900,
                                                                        0, 50, 50, nullptr, nullptr, nullptr, nullptr));
    Settle();
    EXPECT_FALSE(owner.IsActive() || palette.IsActive());
    Click(owner);
    EXPECT_TRUE(owner.IsActive() && palette.IsActive());

    CDialog dialog(&owner, {}, {.size = {100, 100}, .position = {900, 500}});
    dialog.Open();
    EXPECT_FALSE(::IsWindowEnabled(palette.GetNativeWindow()));
    dialog.Close();
    EXPECT_TRUE(::IsWindowEnabled(palette.GetNativeWindow()));
}

TEST_F(WindowTest, EnterInAToolbarHandsTheKeyboardBack)
{
    CWindow& owner = OpenLayout(kDocumentLayout);
    OpenLayout("CToolbar(window_position_x: 600, window_can_target: true) {"
               "    CPane(view_id: 'field', width: 50, height: 20, view_options: kView_Bullseye);"
               "}",
               &owner);
    Click("field");
    ASSERT_TRUE(Find("field").IsTarget());
    Press(VK_RETURN);
    EXPECT_TRUE(owner.IsTarget());
}

TEST_F(WindowTest, AnExceptionInAHandlerIsReportedAndGoesNoFurther)
{
    struct Thrower : CPane {
        using CPane::CPane;
        void OnPrimaryDown(const MouseEvent&) override { throw CError("The lens fell off."); }
        void OnContextDown(const MouseEvent&) override { throw 42; }
    };
    CWindow& window = Open("CPane(width: 100, height: 50);");
    auto& thrower = window.AddChild<Thrower>(PaneSetup{.frame = {0, 0, 10, 10}});

    Click(thrower);
    EXPECT_THAT(TakeErrors(), ElementsAre("The lens fell off."));
    // Sent directly, so that no event loop could be the one to catch it.
    EXPECT_EQ(::SendMessageW(window.GetNativeWindow(), WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5)), 0);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(WindowTest, AHandlerMayDeleteItsWindow)
{
    struct Saboteur : CPane {
        using CPane::CPane;
        void OnPrimaryDown(const MouseEvent&) override { delete GetViewWindow(*this); }
    };
    CWindow& window = Open("CPane(width: 100, height: 50);");
    HWND handle = window.GetNativeWindow();
    Click(window.AddChild<Saboteur>(PaneSetup{.frame = {0, 0, 10, 10}}));
    EXPECT_FALSE(::IsWindow(handle));
}

} // namespace
