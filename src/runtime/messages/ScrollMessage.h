// What a scrolling pane sends its parents after it scrolled, so that a scroller can bring its bars up to date.
// The code is the pane's id.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/messages/Message.h"

namespace Orvalo {

class CScrollMessage final : public CMessage {
public:
    CScrollMessage(CMessenger* sender, CObjID code, CPoint change, CPoint position, CPoint range, CPoint frameSize)
        : CMessage(sender, code), mChange(change), mPosition(position), mRange(range), mFrameSize(frameSize)
    {
    }

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CScrollMessage>(*this); }

    // Zero on an axis that did not move.
    CPoint GetChange() const { return mChange; }
    CPoint GetPosition() const { return mPosition; }
    CPoint GetRange() const { return mRange; }
    CPoint GetFrameSize() const { return mFrameSize; }

private:
    CPoint mChange;
    CPoint mPosition;
    CPoint mRange;
    CPoint mFrameSize;
};

} // namespace Orvalo
