// Turns the wishes of a tree of views into sizes and positions. Rows and columns do not mirror each other in every
// detail, and layouts are written against those details.
#pragma once

#include "layout/language/ViewProxy.h"

namespace Orvalo {

// From the leaves up: each container grows to hold its children.
void MeasureViews(ViewProxy& view);
// From the root down: each container positions its children, and shares out the room it has to spare.
void PlaceViews(ViewProxy& view);

} // namespace Orvalo
