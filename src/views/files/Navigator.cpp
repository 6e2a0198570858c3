/*
 * Runs the system's open and save dialogs and turns the chosen path into a folder and a name.
 * CSaveFile and COpenFile prepare the flags and, for saving, the filter, extension and template;
 * the shared RunDialog fills in the rest and shows the dialog. The system calls back through the
 * static HookProc, which finds the navigator through sRunning and passes the message to its
 * HandleHookMessage. Cancelling gives an empty optional all the way up.
 */
#include "views/files/Navigator.h"

#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "runtime/io/Path.h"
#include "runtime/process/Process.h"
#include "runtime/system/ActivationScope.h"
#include "runtime/system/Module.h"

namespace Orvalo {
namespace {

constexpr DWORD kMaxPathLength = 4096;

const wchar_t* NullIfEmpty(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// The message is tested first, because lParam points to an NMHDR only for WM_NOTIFY.
bool IsNotification(UINT message, LPARAM lParam, UINT code)
{
    return message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == code;
}

} // namespace

CNavigator::CNavigator(const CMessenger* owner, NavigatorOptions options, uint32_t dialogId)
    : mOptions(options), mOwner(owner), mDialogId(dialogId)
{
    if (const CProcess* process = CProcess::GetCurrent())
        mTexts.back() = Localized(process->GetProcessName());
}

std::wstring CNavigator::BuildFilterStringWide() const
{
    std::wstring filters;
    for (const FileTypeFilter& filter : mFilters) {
        const CString name = Localized(filter.GetName());
        if (filter.GetExtensionCount() > 0 && name.IsNotEmpty())
            filters += name.ToStdWString() + L'\0' + filter.GetPattern().ToStdWString() + L'\0';
    }
    // The list ends with an empty string, as in "Images\0*.jpg;*.jpeg\0\0". Each pattern brings
    // its own terminator, so one more is enough, but an empty list needs both.
    return filters.append(filters.empty() ? 2 : 1, L'\0');
}

std::optional<CNavigator::Answer> CNavigator::RunDialog(decltype(::GetOpenFileNameW)& show, OPENFILENAMEW record,
                                                        const CString& name)
{
    // The record only points to these strings, so they must live until the dialog returns.
    const std::wstring filters = BuildFilterStringWide();
    const std::wstring title = mTitle.ToStdWString();
    std::wstring path = name.ToStdWString();
    // The name becomes the start of the dialog's output buffer. The string's own terminator is the
    // last of the 4096 characters, and a longer name is cut.
    path.resize(kMaxPathLength - 1);

    record.lStructSize = sizeof record;
    record.hwndOwner = mOwner ? mOwner->GetWindowHandle() : nullptr;
    record.lpstrFilter = filters.c_str();
    record.lpstrFile = path.data();
    record.nMaxFile = kMaxPathLength;
    record.lpstrInitialDir = NullIfEmpty(mStartFolder.GetNativePath());
    record.lpstrTitle = NullIfEmpty(title);
    // Added to the flags that the caller set, not in place of them.
    record.Flags |= OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;

    // HookProc gets no pointer to the navigator, so it has to be set before the dialog opens.
    const ScopedValue running(sRunning, this);
    const CActivationScope activation;
    // The dialog returns false both when the user cancels and when it fails, and the two are not
    // told apart.
    if (!show(&record))
        return std::nullopt;
    // Taken through c_str, so the path ends at the first null and the buffer's padding is dropped.
    return Answer{ConvertSlashesToBackslashes(path.c_str()), record.nFileOffset};
}

UINT_PTR CALLBACK CNavigator::HookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // 0 leaves the message to the dialog's own handling. It is also the result when no navigator
    // runs.
    UINT_PTR result = 0;
    if (sRunning)
        RunAndReport([&] { result = sRunning->HandleHookMessage(dialog, message, wParam, lParam); });
    return result;
}

std::optional<FolderAndName> CSaveFile::Run(const FileTypeFilter& filter, const CString& defaultName, Hook hook)
{
    mHook = std::move(hook);
    // The given filter is only a fallback for an empty list. After this the list has at least one
    // entry, which GetDefaultExtension relies on when it takes the front one.
    if (mFilters.empty())
        AddFileTypeFilter(filter);
    const std::wstring extension = GetDefaultExtension(defaultName).ToStdWString();

    OPENFILENAMEW record{};
    record.nFilterIndex = FindFilterIndex(filter);
    record.lpstrDefExt = NullIfEmpty(extension);
    record.Flags = OFN_NOREADONLYRETURN | OFN_ENABLESIZING;
    if (!mOptions.Has(kNavigator_NoOverwriteQuestion))
        record.Flags |= OFN_OVERWRITEPROMPT;
    if (mHook && mTemplateId)
        AddTemplate(record);

    const auto answer = RunDialog(::GetSaveFileNameW, record, defaultName);
    if (!answer || answer->nameOffset == 0)
        return std::nullopt;
    // The offset is where the name starts: for "C:\Docs\a.jpg" it is 8, which gives "C:\Docs\" and
    // "a.jpg".
    return FolderAndName{CDirectory(AppendPathSeparator(answer->path.substr(0, answer->nameOffset))),
                         answer->path.substr(answer->nameOffset)};
}

// Counts from 1; 0 is none.
DWORD CSaveFile::FindFilterIndex(const FileTypeFilter& filter) const
{
    for (DWORD index = 0; index < mFilters.size(); ++index) {
        const FileTypeFilter& offered = mFilters[index];
        // Only the first type and first extension of an offered filter are compared. One without
        // an extension yields 0 there and never matches.
        if (filter.MatchesType(offered.GetFirstType()) && filter.MatchesExtension(offered.GetFirstExtension()))
            return index + 1;
    }
    return 0;
}

CString CSaveFile::GetDefaultExtension(const CString& name) const
{
    const CString own = name.SplitFileName().extension;
    // Going through a four-character code cuts a longer extension to four characters.
    return FourCharCodeToString(own.IsEmpty() ? mFilters.front().GetFirstExtension() : StringToFourCharCode(own));
}

void CSaveFile::AddTemplate(OPENFILENAMEW& record) const
{
    HRSRC resource = ::FindResourceW(GetModuleInstance(), MAKEINTRESOURCEW(mTemplateId), RT_DIALOG);
    // Without the template the record stays as it was, so the dialog opens plain and the hook is
    // not called.
    if (!resource)
        return;
    // With OFN_ENABLETEMPLATEHANDLE, hInstance is the loaded template and not a module.
    record.hInstance = static_cast<HINSTANCE>(::LoadResource(GetModuleInstance(), resource));
    record.lpfnHook = HookProc;
    // A dialog with a hook takes the old style unless OFN_EXPLORER is given, and only the Explorer
    // style sends the CDN_ notifications.
    record.Flags |= OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
}

UINT_PTR CSaveFile::HandleHookMessage(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    // By CDN_INITDONE the dialog has arranged its controls around the template's, so the hook can
    // work on the final layout.
    if (mHook && IsNotification(message, lParam, CDN_INITDONE))
        mHook(dialog, message, *this);
    return 0;
}

std::optional<FolderAndName> COpenFile::Run()
{
    const auto answer = RunDialog(::GetOpenFileNameW, {.Flags = OFN_FILEMUSTEXIST | OFN_EXPLORER}, {});
    if (!answer)
        return std::nullopt;
    const CVolEntry file = CVolEntry::ConstructFromPath(answer->path);
    return FolderAndName{file.GetParent(), file.GetName()};
}

std::optional<CFile> COpenFile::ChooseFile()
{
    const auto chosen = Run();
    if (!chosen)
        return std::nullopt;
    return CFile(chosen->folder, EntryName::Literal(chosen->name));
}

UINT_PTR COpenFile::HandleHookMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    return IsNotification(message, lParam, CDN_INCLUDEITEM);
}

} // namespace Orvalo
