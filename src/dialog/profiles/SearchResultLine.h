// The line of text below Search Online, and the warning icon that goes with it: what the online service is doing, or
// how that ended. A text shows at once, since the service keeps the event loop waiting.
#pragma once

#include "correction/profiles/HostProfiles.h"
#include "runtime/text/String.h"

namespace Orvalo {
class CView;
}

namespace Project {

class PSearchResultLine {
public:
    explicit PSearchResultLine(Orvalo::CView& window) : mWindow(window) {}

    void ShowSearching();
    void ShowOutcome(SearchStatus status, size_t onlineProfiles);
    void ShowLoading();
    void ShowTimeout();
    void Hide();

private:
    enum class Tone { kNews, kWarning };

    void Show(const Orvalo::CString& text, Tone tone = Tone::kNews);
    void SetShown(bool text, bool icon);

    Orvalo::CView& mWindow;
};

} // namespace Project
