// The commands of the View menu, and their ids.
#pragma once

#include "runtime/messages/ObjID.h"

#include <optional>

namespace Project {

enum class ZoomCommand { kZoomIn, kZoomOut, kFitOnScreen, kFitInView, kActualPixels };

Orvalo::CObjID GetCommandId(ZoomCommand command);
std::optional<ZoomCommand> FindZoomCommand(Orvalo::CObjID id);

} // namespace Project
