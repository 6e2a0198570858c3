// The root executable of a run, from which the plug-in object derives. It turns the event loop, queues deferred tasks,
// answers the standard commands, stores the preferences, and is asked whatever depends on the program that the
// framework serves: names, texts, folders. There is one at a time.
#pragma once

#include "runtime/Flags.h"
#include "runtime/input/InputEvent.h"
#include "runtime/io/File.h"
#include "runtime/process/Executable.h"
#include "runtime/process/ProcessEvent.h"
#include "runtime/process/ProcessMenuBar.h"
#include "runtime/process/Timer.h"
#include "runtime/process/UndoHandler.h"
#include "runtime/system/CriticalSection.h"

#include <memory>
#include <optional>
#include <vector>

namespace Orvalo {

class CFont;
class CMemoryContainer;
class CPixmapPool;
class CTrackingClient;
class CView;

enum class EventOption : uint32_t {
    kNoWaiting = 1 << 0,
    kNoIdlers = 1 << 1,
    kNoHover = 1 << 2, // ends hover tracking instead of offering it the mouse
};
ORVALO_FLAGS(EventOption)
using EventOptions = Flags<EventOption>;

enum class WindowClassKind { kWindow = 1, kModal, kFloating, kPopup, kLayered, kMDIFrame, kMDIChild };
enum class WindowCategory { kWindow, kView, kControl, kPopup, kComboBox };
enum class FontMode { kSystem, kPerLanguage };

// Each may be a localized-string key. The registry form uses the first two, the file form the last.
struct PreferenceNames {
    CString keyPath;
    CString valueName;
    CString fileName;
};

enum class PreferenceStore { kFile, kRegistry };

class CProcess : public CExecutable {
public:
    CProcess();
    ~CProcess() override;

    static CProcess* GetCurrent() { return sCurrent; }
    CProcess& GetProcess() { return *this; }
    const CProcess& GetProcess() const { return *this; }

    // Whether the application is in front. Suspending and resuming act only on a change of that.
    bool IsActive() const { return mIsActive; }
    void Suspend() override;
    void Resume() override;
    void BringToFront();
    void RefocusTarget();

    // The event loop

    // One turn: a task, or a native message, or else an idler and the due timers. It waits for a message only when no
    // idler is to run. False when the turn idled. A failure is reported, and counts as work done.
    virtual bool ProcessEvent(EventOptions options = {});
    // One turn while a mouse button is held, which never waits and stops the tracker when the button is up.
    virtual bool ProcessPendingEvents(CTrackingClient& tracker);
    bool IsEventPending() const;
    // Offers a key going down to the menu bar's key equivalents.
    virtual bool HandleMenuKey(const MSG& message);
    // The event is in screen coordinates.
    virtual void TrackMouse(const InputEvent& event);
    // Puts back the quit message that the event step took, if it took one. The modal loop does this as it ends.
    void RepostQuit();

    // The native message that the loop last looked at, and its time in seconds.
    const MSG& GetCurrentMessage() const { return mCurrentMessage; }
    double GetCurrentEvent() const { return GetMessageTimeSeconds(mCurrentMessage); }
    KeyModifiers GetModifierState() const { return GetKeyModifiers(KeyState::kQueue); }
    virtual double GetIdleInterval(bool urgent) const;

    // Deferred tasks

    void PostTask(std::unique_ptr<CProcessEvent> task);
    const CProcessEvent* GetNextTask() const;
    void RunNextTask();
    void CancelTasksFor(const CMessenger& messenger);

    // Preferences: one blob. Neither throws. A failed read leaves the container empty, a failed write the old blob.

    bool ReadPreferenceData(const PreferenceNames& names, CMemoryContainer& data, PreferenceStore store) const;
    bool WritePreferenceData(const PreferenceNames& names, const CMemoryContainer& data, PreferenceStore store) const;

    // Made on first request, and null in a process that has none.

    CProcessMenuBar* GetMenuBar();
    CUndoHandler* GetLazyObject();
    CPixmapPool* GetTileCache();
    void UpdateMenuBar(bool keysOnly = false, bool titlesOnly = true);

    // What differs from program to program

    virtual CString GetProcessName() const { return {}; }
    virtual CString GetWindowClassName(WindowClassKind kind) const { return GetFrameworkWindowClassName(kind); }
    static CString GetFrameworkWindowClassName(WindowClassKind kind);
    // The four-character code by which native windows are known as ours.
    virtual uint32_t GetWindowKindCode(WindowCategory category) const { return GetFrameworkWindowKindCode(category); }
    static uint32_t GetFrameworkWindowKindCode(WindowCategory category);
    // How to show the first window, as for ShowWindow.
    virtual std::optional<int32_t> GetStartupShowCommand() const { return {}; }
    virtual bool QueryProcessOption() const { return false; }

    virtual CString GetLanguage() const;
    bool UsesLocalStringsOnly();
    // Replaces a whole localized-string key by the host's text for it, if the host has one.
    virtual bool LookupExternalString(CString& /*text*/) { return false; }
    virtual void ShowHelpText(const CString& text, CView* view);
    virtual FontMode GetFontMode() const { return FontMode::kSystem; }
    virtual void OnFontCreated(int32_t /*fontId*/, const CFont&) {}

    virtual CDirectory GetPreferencesFolder() const;
    virtual CFile GetApplicationFile() const;
    virtual CFile GetResourceFile() const { return GetApplicationFile(); }
    CDirectory GetApplicationFolder() const { return GetApplicationFile().GetParent(); }
    CDirectory GetResourceFolder() const { return GetResourceFile().GetParent(); }

protected:
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;
    bool DoKey(const CKeyboardMessage& message) override;

    virtual std::unique_ptr<CProcessMenuBar> CreateMenuBar() { return nullptr; }
    virtual std::unique_ptr<CUndoHandler> CreateLazyObject() { return nullptr; }
    // The pool is the pixel engine's, which the runtime cannot see; a shared_ptr can delete it all the same.
    virtual std::shared_ptr<CPixmapPool> CreateTileCache() { return nullptr; }
    virtual bool QueryLocalStringsOnly() { return false; }

    // False keeps the message from being dispatched.
    virtual bool FilterMessage(const MSG& message);
    virtual HWND GetMDIClientHandle() const { return nullptr; }
    // May change the window that is to receive the table's commands.
    virtual HACCEL GetAccelerators(HWND& /*window*/) const { return nullptr; }

private:
    bool RunEventStep(EventOptions options);
    bool IsTaskDueBefore(const std::optional<MSG>& waiting) const;
    std::optional<MSG> TakeMessage(EventOptions options);
    void HoldQuit(int exitCode);
    bool InterceptMessage(MSG& message);
    std::unique_ptr<CProcessEvent> TakeNextTask();

    static inline CProcess* sCurrent = nullptr;

    bool mIsActive = true;
    MSG mCurrentMessage{};
    std::optional<int> mHeldQuit; // its exit code
    CTimer mHeartbeat;
    // The last runs next.
    std::vector<std::unique_ptr<CProcessEvent>> mTasks;
    mutable CCriticalSection mTaskLock;
    std::unique_ptr<CProcessMenuBar> mMenuBar;
    std::unique_ptr<CUndoHandler> mUndoHandler;
    std::shared_ptr<CPixmapPool> mTileCache;
    std::optional<bool> mUsesLocalStringsOnly;
};

} // namespace Orvalo
