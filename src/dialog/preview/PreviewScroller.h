// The scroller around the preview, with its zoom combo in the gap beside the horizontal bar.
#pragma once

#include "panes/scrolling/Scroller.h"

namespace Project {

class PDialog;
class PPreviewPane;

class PPreviewScroller final : public Orvalo::CScroller {
public:
    using CScroller::CScroller;

    // Null outside the dialog's run.
    PDialog* GetDialog() const;
    // Null when there is none below.
    PPreviewPane* FindPreviewPane() const;
};

} // namespace Project
