#include "support/ui/UiTest.h"

#include "layout/BuildViews.h"
#include "views/building/ViewBuilders.h"
#include "views/desktop/WindowSystem.h"

#include <ranges>
#include <stdexcept>
#include <utility>

using namespace Orvalo;

namespace Testing {
namespace {

constexpr std::string_view kDialogAttributes =
    "placement: place_column, margin: 10, spacing: 10, window_position_x: 200, window_position_y: 150, "
    "window_features: kWin_CanClose + kWin_CanMove + kWin_CanTarget + kWin_CanBullseye";

// A fast timer on a slow machine never lets the queue run dry.
constexpr int kMostTurnsToSettle = 500;

void TurnEventLoop(EventOptions options = {})
{
    CProcess& process = *CProcess::GetCurrent();
    process.ProcessEvent(options);
    bool closing = false;
    process.Step(closing);
}

void NameViewIdsOf(std::string_view layout)
{
    constexpr std::string_view kAttribute = "view_id:";
    for (size_t at = layout.find(kAttribute); at != layout.npos; at = layout.find(kAttribute, at + 1)) {
        const size_t open = layout.find_first_not_of(' ', at + kAttribute.size());
        if (open != layout.npos && (layout[open] == '\'' || layout[open] == '"'))
            Id(layout.substr(open + 1, layout.find(layout[open], open + 1) - open - 1));
    }
}

} // namespace

UiSession::Installation::Installation()
{
    InstallWindowSystem();
    RegisterViewBuilders();
    // The test before may have left the pointer where this one's window will open.
    ::SetCursorPos(0, 0);
}

UiSession::UiSession() : mLog(CProcess::GetCurrent())
{
    mLog.Open();
}

UiSession::~UiSession()
{
    mLog.onMessage = nullptr;
    mLog.Close();
    for (CWindow* window : mWindows | std::views::reverse)
        delete window;
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << "An error was reported: " << error;
}

CWindow& UiSession::Open(std::string_view views, std::string_view windowAttributes)
{
    std::string attributes(kDialogAttributes);
    if (!windowAttributes.empty())
        attributes.append(", ").append(windowAttributes);
    return OpenLayout("CDialog(" + attributes + ") {" + std::string(views) + "}");
}

CWindow& UiSession::OpenLayout(const std::string& layout, CExecutable* parent)
{
    NameViewIdsOf(layout);
    UlaLayoutRecord record;
    record.parentWindow = parent ? parent : &mLog;
    auto* window = dynamic_cast<CWindow*>(BuildViewsFromText(record, layout.c_str()));
    if (!window)
        throw std::runtime_error("The layout text makes no window");
    mWindows.emplace_back(window);
    window->ApplyPlacement();
    window->Open();
    Settle();
    mLog.Take();
    return *window;
}

CWindow& UiSession::Window() const
{
    if (mWindows.empty() || !mWindows.back())
        throw std::runtime_error("There is no window");
    return *mWindows.back();
}

CView& UiSession::FindView(std::string_view name)
{
    auto* view = dynamic_cast<CView*>(mLog.FindChildById(Id(name)));
    if (!view)
        throw std::runtime_error("There is no view " + std::string(name));
    return *view;
}

const CView& UiSession::Resolve(Target target)
{
    return target.mView ? *target.mView : FindView(target.mName);
}

CPoint UiSession::At(Target view, CPoint point)
{
    return mDriver.OnUi([&] { return Resolve(view).LocalToScreenPoint(point); });
}

CPoint UiSession::Middle(Target view)
{
    return At(view, mDriver.OnUi([&] { return Resolve(view).GetLocalFrame().Center(); }));
}

void UiSession::ClickAt(Target view, CPoint point, HeldKeys keys, Button button)
{
    Do(&Driver::Click, At(view, point), keys, button);
}

void UiSession::Drag(Target view, CPoint from, CPoint to, HeldKeys keys)
{
    Do(&Driver::Drag, At(view, from), At(view, to), keys, Button::kLeft);
}

void UiSession::DragBy(Target view, CPoint offset, HeldKeys keys)
{
    Do(&Driver::Drag, Middle(view), Middle(view) + offset, keys, Button::kLeft);
}

void UiSession::Play(const Driver::Script& script)
{
    Play([] {}, script);
}

void UiSession::Play(const std::function<void()>& blockingCall, const Driver::Script& script)
{
    mDriver.Play(
        [&] {
            blockingCall();
            while (mDriver.IsPlaying())
                TurnEventLoop();
        },
        script);
    Settle();
}

void UiSession::Settle()
{
    int turns = 0;
    do
        TurnEventLoop(EventOption::kNoWaiting);
    while (CProcess::GetCurrent()->IsEventPending() && ++turns < kMostTurnsToSettle);
}

void UiSession::WaitUntil(const std::function<bool()>& condition)
{
    Play([&](Driver& user) { user.WaitUntil(condition); });
}

std::vector<std::string> UiSession::TakeErrors()
{
    std::vector<std::string> errors;
    for (const ErrorAlert& alert : std::exchange(mAlerts.alerts, {}))
        errors.emplace_back((alert.explanation.IsEmpty() ? alert.message : alert.explanation).GetUtf8Bytes());
    return errors;
}

Screenshot UiSession::Look(Target target)
{
    Settle();
    const CView& view = Resolve(target);
    return Screenshot::OfClient(view.GetWindowHandle()).Cropped(view.LocalToContextRect(view.GetLocalFrame()));
}

} // namespace Testing
