// Lets a view follow a drag itself, through its own `Track...` hooks.
#pragma once

#include "views/tracking/Tracker.h"

namespace Orvalo {

class CViewTracker : public CTracker {
public:
    // `data` is the caller's own, for the hooks to read back.
    explicit CViewTracker(CView& view, TrackOptions options = {}, int64_t data = 0)
        : CTracker(view, options), mData(data)
    {
    }

    void TrackWithData(const MouseEvent& press, int64_t data)
    {
        mData = data;
        Track(press);
    }

    int64_t GetData() const { return mData; }

protected:
    void TrackSetup() override { GetView()->TrackSetup(*this); }
    bool TrackStart() override { return GetView()->TrackStart(*this); }
    bool TrackMove(bool moved, bool modifiersChanged) override
    {
        return GetView()->TrackMove(*this, moved, modifiersChanged);
    }
    bool TrackKeepGoingA(const CKeyboardMessage& key) override { return GetView()->TrackKeepGoingA(*this, key); }
    bool TrackKeepGoingB(const MouseEvent& press) override { return GetView()->TrackKeepGoingB(*this, press); }
    bool TrackStillDown(double time) override { return GetView()->TrackStillDown(*this, time); }
    void TrackEnd(bool aborted) override { GetView()->TrackEnd(*this, aborted); }
    void TrackFinish() override { GetView()->TrackFinish(*this); }

private:
    int64_t mData;
};

} // namespace Orvalo
