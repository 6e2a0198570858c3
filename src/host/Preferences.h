// What is remembered from one run with the dialog to the next. On disk it is a header and a list of tagged chunks, so
// that a reader can pass over those it does not know.
#pragma once

#include "correction/CorrectionRun.h"
#include "views/window/WindowPlacement.h"

namespace Orvalo {
class CMemoryContainer;
}

namespace Project {

struct PPreferences {
    // Data that is not ours changes nothing. Ours raises the end-of-data error when it is cut short.
    void Read(Orvalo::CContainer& blob);
    Orvalo::CMemoryContainer ToBlob() const;

    Orvalo::Flags<DialogFlag> dialogFlags = kDefaultDialogFlags;
    Orvalo::WindowPlacement dialogPlacement{.position = {-50, -33}};
    PCorrectionSettings rememberedSettings;
};

} // namespace Project
