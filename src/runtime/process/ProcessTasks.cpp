// The process's queue of deferred tasks. Tasks are delivered and destroyed outside the lock, so they may post others.
#include "runtime/process/Process.h"

#include <algorithm>
#include <mutex>

namespace Orvalo {

void CProcess::PostTask(std::unique_ptr<CProcessEvent> task)
{
    if (!task)
        return;
    const std::lock_guard lock(mTaskLock);
    // The queue is sorted by rising priority and served from the back. Inserting before equals
    // keeps them in order of posting: with 1, 2, 2 queued, a new 2 goes to index 1 and runs after
    // both others.
    const auto place = std::ranges::lower_bound(mTasks, task->GetPriority(), {}, &CProcessEvent::GetPriority);
    mTasks.insert(place, std::move(task));
}

// The queue still owns the task, so the pointer holds only until the task is taken or cancelled.
const CProcessEvent* CProcess::GetNextTask() const
{
    const std::lock_guard lock(mTaskLock);
    return mTasks.empty() ? nullptr : mTasks.back().get();
}

std::unique_ptr<CProcessEvent> CProcess::TakeNextTask()
{
    const std::lock_guard lock(mTaskLock);
    if (mTasks.empty())
        return nullptr;
    std::unique_ptr<CProcessEvent> task = std::move(mTasks.back());
    mTasks.pop_back();
    return task;
}

void CProcess::RunNextTask()
{
    if (const std::unique_ptr<CProcessEvent> task = TakeNextTask())
        task->Deliver();
}

void CProcess::CancelTasksFor(const CMessenger& messenger)
{
    // Declared before the lock, so it is destroyed after the lock is released.
    std::vector<std::unique_ptr<CProcessEvent>> cancelled;
    const std::lock_guard lock(mTaskLock);
    for (auto task = mTasks.rbegin(); task != mTasks.rend(); ++task) {
        (*task)->ReleaseObject(messenger);
        if (!(*task)->IsPending())
            cancelled.push_back(std::move(*task));
    }
    // Moving a cancelled task out left a null in its place; erasing these keeps the rest sorted.
    std::erase(mTasks, nullptr);
}

} // namespace Orvalo
