// A camera stores its rows as the sensor lies, and says in its EXIF how they are to be shown. An editor turns the
// picture upright when it opens it, so that a portrait shot is a portrait in the document.
#pragma once

#include "standin/Picture.h"

namespace StandIn {

// By EXIF's numbers: 1 is as stored, 2 to 4 mirror or turn it half round, and 5 to 8 swap its width and height.
// Any other number leaves it as it is.
Picture TurnUpright(const Picture& stored, int orientation);

// Whether turning it upright swaps its width for its height, and with them its resolution across for that down.
bool SwapsSides(int orientation);

} // namespace StandIn
