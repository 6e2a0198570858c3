// Follows a press on a drawn button, which looks pressed while the mouse is on it, and clicks if it is released there.
#pragma once

#include "controls/buttons/CustomButton.h"
#include "views/tracking/Tracker.h"

namespace Orvalo {

class CButtonTracker : public CTracker {
public:
    explicit CButtonTracker(CCustomButton& button) : CTracker(button), mButton(button) {}

protected:
    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool aborted) override;

private:
    CCustomButton& mButton;
};

} // namespace Orvalo
