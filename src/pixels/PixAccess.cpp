#include "pixels/PixAccess.h"

namespace Orvalo {

void CPixAccess::SetPlanes(PlaneRange planes)
{
    // Room for colour and transparency at once, so that a descriptor in use seldom allocates again.
    constexpr size_t kGroup = 4;
    const auto count = static_cast<size_t>(std::max(planes.count, 0));
    mPlanes.reserve((count + kGroup - 1) / kGroup * kGroup);
    mPlanes.assign(count, nullptr);
    mFirstPlane = planes.first;
}

} // namespace Orvalo
