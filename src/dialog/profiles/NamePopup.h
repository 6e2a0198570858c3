// Makes a popup show a choice of camera make, camera model or lens, item for item as `PNameChoice` numbers them.
#pragma once

#include "correction/profiles/NameChoice.h"
#include "runtime/text/String.h"

namespace Orvalo {
class CRadioPopup;
}

namespace Project {

// The prompt may be a localized-string key. A popup that has the right items keeps them, since its list may be open.
void ShowNameChoice(Orvalo::CRadioPopup& popup, const Orvalo::CString& prompt, const PNameChoice& choice);

} // namespace Project
