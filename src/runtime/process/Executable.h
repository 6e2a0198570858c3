// Something that runs: the process, and every window and dialog. Executables form a tree. Opening one opens its
// auto-open children; closing it closes its children, last first; and a request to close is weighed at the next step,
// where any descendant can refuse it.
#pragma once

#include "runtime/messages/Messenger.h"

#include <span>
#include <vector>

namespace Orvalo {

class CExecutable : public virtual CMessenger {
public:
    // An auto-delete executable must come from `new`: its parent deletes it when it closes.
    explicit CExecutable(CExecutable* parent, bool autoOpen = false, bool autoDelete = false);
    CExecutable(CExecutable* parent, CObjID id, bool targetable, bool bullseye, bool autoOpen, bool autoDelete);
    // Closes the executable, too late for a derived class's hooks: a class that needs them closes in its own
    // destructor.
    ~CExecutable() override;

    // The innermost executable whose modal loop is running.
    static CExecutable* GetCurrentModal() { return sCurrentModal; }

    CExecutable* GetParentExecutable() const { return mParentExecutable; }
    // In the order of creation.
    std::span<CExecutable* const> GetChildExecutables() const { return mChildExecutables; }
    CExecutable* GetExecutable() override { return this; }
    CMessenger* FindChildById(CObjID id) override;

    bool IsOpen() const { return mIsOpen; }
    bool IsClosed() const { return !mIsOpen; }
    bool IsCloseRequested() const { return mIsOpen && mIsCloseRequested; }
    bool IsAutoOpen() const { return mIsAutoOpen; }
    bool IsAutoDelete() const { return mIsAutoDelete; }

    void SetCloseRequested(bool requested) { mIsCloseRequested = requested; }
    void SetCloseRequestedUpward(bool requested);
    void SetAutoOpen(bool autoOpen) { mIsAutoOpen = autoOpen; }
    void SetAutoDelete(bool autoDelete) { mIsAutoDelete = autoDelete; }

    virtual void Open();
    virtual void Close();
    void SetOpen(bool open);
    void ToggleOpen() { SetOpen(!IsOpen()); }
    virtual bool CanClose() { return true; }

    // Closes the executable if that is wanted, by `closing` or by its own request, and nobody refuses. Answers whether
    // it is still open; if so, `closing` is cleared and all requests up to the root are withdrawn.
    virtual bool Step(bool& closing);

    // Opens, runs the modal loop, and closes, also when a failure passes through.
    virtual void Run();
    // Turns the process's event loop until this executable has closed.
    virtual void RunModal();

    // The application leaves the front, and comes back.
    virtual void Suspend();
    virtual void Resume();

protected:
    virtual bool ShouldRunModal() { return true; }
    virtual void OnRunModalEnded() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnChildClosed(CExecutable&) {}
    virtual void OnSuspend() {}
    virtual void OnResume() {}

private:
    enum class Order { kFirstToLast, kLastToFirst };

    template <typename Visit>
    void ForEachChild(Order order, Visit visit);
    bool HasChild(const CExecutable* child) const;
    void StepChildren(bool& closing);
    void RetireChild(CExecutable* child, bool wasOpen);
    void MarkClosed();

    static inline CExecutable* sCurrentModal = nullptr;

    CExecutable* mParentExecutable;
    std::vector<CExecutable*> mChildExecutables;
    bool mIsOpen = false;
    bool mIsCloseRequested = false;
    bool mIsAutoOpen;
    bool mIsAutoDelete;
};

} // namespace Orvalo
