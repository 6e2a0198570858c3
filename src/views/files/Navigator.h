// Navigators ask the user for a file, through the system's dialogs. Make one on the stack, give it its title, start
// folder and filters, and run it. A dialog that is cancelled, or cannot be shown, answers nothing.
#pragma once

#include "runtime/Flags.h"
#include "runtime/Win32.h"
#include "runtime/io/File.h"
#include "views/files/FileTypeFilter.h"

#include <array>
#include <functional>
#include <optional>

namespace Orvalo {

class CMessenger;

enum NavigatorOption : uint32_t { kNavigator_NoOverwriteQuestion = 1 << 5 };
using NavigatorOptions = Flags<NavigatorOption>;

class CNavigator {
public:
    using Hook = std::function<void(HWND dialog, UINT message, CNavigator& navigator)>;

    // The owner's window, if there is one, owns the dialog. The id is a four-character code of the caller's choice.
    CNavigator(const CMessenger* owner, NavigatorOptions options, uint32_t dialogId);
    virtual ~CNavigator() = default;

    uint32_t GetDialogId() const { return mDialogId; }

    void AddFileTypeFilter(FileTypeFilter filter) { mFilters.push_back(std::move(filter)); }
    const FileTypeFilter& GetFileTypeFilterAt(size_t index) const { return mFilters.at(index); }
    void ClearFileTypeFilters() { mFilters.clear(); }

    // Texts may be localized-string keys.
    void SetTitle(const CString& title) { mTitle = Localized(title); }
    void ClearTitle() { mTitle.Clear(); }
    // Four more, numbered from 1, that the system's dialogs have no place for. The last starts as the process's name.
    const CString& GetText(size_t number) const { return mTexts.at(number - 1); }
    void SetText(size_t number, const CString& text) { mTexts.at(number - 1) = Localized(text); }
    void ClearText(size_t number) { SetText(number, {}); }

    void SetStartFolder(const CVolEntry& folder) { mStartFolder = CDirectory(folder); }
    void ClearStartFolder() { mStartFolder = {}; }

    // Names and patterns in turn, each ended by a NUL, and one more NUL.
    std::wstring BuildFilterStringWide() const;

protected:
    struct Answer {
        std::wstring path;
        size_t nameOffset;
    };

    // Adds the owner, title, start folder and filters to the record, and shows the dialog.
    std::optional<Answer> RunDialog(decltype(::GetOpenFileNameW)& show, OPENFILENAMEW record, const CString& name);
    static UINT_PTR CALLBACK HookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    virtual UINT_PTR HandleHookMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) = 0;

    NavigatorOptions mOptions;
    std::vector<FileTypeFilter> mFilters;
    Hook mHook;

private:
    static inline CNavigator* sRunning = nullptr;

    const CMessenger* mOwner;
    uint32_t mDialogId;
    CString mTitle;
    std::array<CString, 4> mTexts;
    CDirectory mStartFolder;
};

class CSaveFile : public CNavigator {
public:
    using CNavigator::CNavigator;

    // A dialog resource that extends the system's dialog, provided that Run is given a hook to look after it.
    void SetTemplateId(uint16_t id) { mTemplateId = id; }

    // Preselects the filter, and adds it if there are none. The hook is called once the dialog is set up.
    std::optional<FolderAndName> Run(const FileTypeFilter& filter, const CString& defaultName, Hook hook = {});

protected:
    UINT_PTR HandleHookMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DWORD FindFilterIndex(const FileTypeFilter& filter) const;
    CString GetDefaultExtension(const CString& name) const;
    void AddTemplate(OPENFILENAMEW& record) const;

    uint16_t mTemplateId = 0;
};

class COpenFile : public CNavigator {
public:
    using CNavigator::CNavigator;

    // Only kept: the open dialog runs without a hook, which would cost it its modern look.
    void SetHook(Hook hook) { mHook = std::move(hook); }

    // Both ask for one file that exists.
    std::optional<FolderAndName> Run();
    std::optional<CFile> ChooseFile();

protected:
    UINT_PTR HandleHookMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
};

} // namespace Orvalo
