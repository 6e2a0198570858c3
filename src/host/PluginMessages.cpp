// The menu items, commands and keys that the dialog's views leave to the end of the chain.
#include "dialog/DialogWindow.h"
#include "dialog/about/AboutBox.h"
#include "dialog/menubar/MenuBar.h"
#include "host/Plugin.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"

using namespace Orvalo;

namespace Project {
namespace {

struct Shortcut {
    ZoomCommand command;
    KeyCode key;
    KeyCode padKey;
    std::u32string_view characters; // what the key types on other keyboards
};

constexpr Shortcut kShortcuts[] = {
    {ZoomCommand::kZoomIn, kKey_Plus, kKey_PadPlus, U"+=;"},
    {ZoomCommand::kZoomOut, kKey_Minus, kKey_PadMinus, U"-"},
    {ZoomCommand::kActualPixels, kKey_1, kKey_None, U"1"},
};

std::optional<ZoomCommand> FindShortcut(const CKeyboardMessage& message)
{
    const KeyModifiers held = message.GetModifiers();
    if (!held.HasCommand() || message.IsAutoRepeat())
        return std::nullopt;

    const auto isTyped = [&](char32_t character) { return message.MatchesCharacter(character, held, false); };
    for (const Shortcut& shortcut : kShortcuts) {
        if (message.IsKeyDown(shortcut.key) || message.IsKeyDown(shortcut.padKey) ||
            std::ranges::any_of(shortcut.characters, isTyped))
            return shortcut.command;
    }
    return std::nullopt;
}

} // namespace

HWND PPlugin::GetWindowHandle() const
{
    // Not the dialog's GetWindowHandle, which asks its parent while it has no native window.
    const HWND dialog = mDialog ? mDialog->GetNativeHandle() : nullptr;
    return dialog ? dialog : CTavenirFilter::GetWindowHandle();
}

CExecutable* PPlugin::GetExecutable()
{
    if (mDialog)
        return mDialog;
    return this;
}

std::unique_ptr<CProcessMenuBar> PPlugin::CreateMenuBar()
{
    return std::make_unique<PMenuBar>();
}

// The host may ask for it between the selectors of a run, and the dialog by its Help menu.
void PPlugin::ShowAbout()
{
    PAboutBox(this).Run();
}

void PPlugin::ShowHelpText(const CString& text, CView*)
{
    if (mDialog)
        mDialog->ShowHelpText(text);
}

bool PPlugin::DoMenu(const CMenuMessage& message)
{
    const std::optional<bool> enabled = IsMenuItemEnabled(message.GetCode());
    if (!enabled)
        return CTavenirFilter::DoMenu(message);
    message.SetItemEnabled(*enabled);
    return true;
}

// Nothing for an item that is not ours to decide.
std::optional<bool> PPlugin::IsMenuItemEnabled(CObjID item) const
{
    if (!mDialog || !mDialog->IsActive() || !IsActive())
        return std::nullopt;
    if (item == Ids::kAppleMenu || item == Ids::kViewMenu || item == Ids::kAboutCommand)
        return true;
    if (const std::optional<ZoomCommand> command = FindZoomCommand(item))
        return mDialog->CanZoom(*command);
    return std::nullopt;
}

bool PPlugin::DoCommand(const CCommandMessage& message)
{
    if (message.GetCode() == Ids::kAboutCommand)
        ShowAbout();
    else if (const std::optional<ZoomCommand> command = FindZoomCommand(message.GetCode()))
        Zoom(*command);
    else
        return CTavenirFilter::DoCommand(message);
    return true;
}

bool PPlugin::DoKey(const CKeyboardMessage& message)
{
    if (!mDialog || !mDialog->IsResponsive())
        return CTavenirFilter::DoKey(message);

    if (message.IsEnter() || message.IsEscape()) {
        if (CMessenger* preview = mDialog->FindPreviewTarget();
            preview && preview->IsBullseye() && !preview->IsTarget())
            preview->BecomeTarget();
    } else if (const std::optional<ZoomCommand> command = FindShortcut(message)) {
        Zoom(*command);
    } else {
        return CTavenirFilter::DoKey(message);
    }
    return true;
}

void PPlugin::Zoom(ZoomCommand command)
{
    if (mDialog && mDialog->CanZoom(command))
        mDialog->Zoom(command);
}

} // namespace Project
