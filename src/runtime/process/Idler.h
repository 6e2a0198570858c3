// Background work on the one thread, done in short slices whenever the event loop has nothing else to do. Each turn
// runs one idler: the highest priority, with equals taking turns. While any is active the loop never waits.
#pragma once

#include <cstdint>

namespace Orvalo {

class CIdler {
public:
    explicit CIdler(int16_t priority = 0);
    CIdler(const CIdler&) = delete;
    CIdler& operator=(const CIdler&) = delete;
    // Leaves the list without `OnStop`.
    virtual ~CIdler();

    static bool AnyActive();
    // Runs one slice, and answers whether any idler is left.
    static bool RunNext();
    // Runs one slice of that idler, when it is active; the slice may destroy it.
    static void RunOnce(CIdler* idler);

    bool IsActive() const;
    // `atFront` puts the idler ahead of the others of its priority.
    void SetActive(bool active, bool atFront = false);
    void Stop();

protected:
    // One slice. False stops the idler; a failure is reported and leaves it active.
    virtual bool Idle() { return true; }
    virtual void OnStart() {}
    virtual void OnStop() {}

private:
    void Link(bool atFront);
    void Unlink();

    int16_t mPriority;
};

} // namespace Orvalo
