/*
 * Works out all products of two bytes once, then scales samples by looking them up.
 */
#include "pixels/kernels/BlendTable.h"

#include "runtime/system/Service.h"

namespace Orvalo {

CBlendTable* CBlendTable::GetInstance(bool create)
{
    static CServiceT<CBlendTable> service;
    return service.GetInstance(create);
}

CBlendTable::CBlendTable()
{
    for (size_t a = 0; a < mProducts.size(); ++a) {
        // Adding 127 rounds to the nearest: 128 * 127 is 16256, which plain division by 255 would
        // cut to 63, while 16383 / 255 gives 64.
        for (size_t c = 0; c < mProducts.size(); ++c)
            mProducts[a][c] = static_cast<uint8_t>((a * c + 127) / 255);
    }
}

void ApplyOpacity(const CPixAccess& access, const CBlendTable& table, uint8_t opacity)
{
    for (int32_t plane = 0; plane < access.GetPlaneCount(); ++plane) {
        for (int32_t y = 0; y < access.GetHeight(); ++y) {
            for (uint8_t& sample : access.GetRow(plane, y))
                sample = table.Multiply(opacity, sample);
        }
    }
}

} // namespace Orvalo
