// Every product a * c / 255 of two bytes, rounded to the nearest, so that compositing never divides.
#pragma once

#include "pixels/PixAccess.h"

#include <array>

namespace Orvalo {

class CBlendTable {
public:
    // The process-wide table, a service.
    static CBlendTable* GetInstance(bool create = true);

    CBlendTable();

    uint8_t Multiply(uint8_t a, uint8_t c) const { return mProducts[a][c]; }

private:
    std::array<std::array<uint8_t, 256>, 256> mProducts;
};

// Multiplies every sample of an 8-bit descriptor by opacity / 255.
void ApplyOpacity(const CPixAccess& access, const CBlendTable& table, uint8_t opacity);

} // namespace Orvalo
