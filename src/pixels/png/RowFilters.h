// Undoing PNG's row filters, which store each byte as its difference from a guess made from its neighbours.
#pragma once

#include <cstdint>
#include <span>

namespace Orvalo {

// In place. Every row starts with the byte that names its filter, which rowBytes includes.
void UnfilterRows(std::span<uint8_t> rows, size_t pixelBytes, size_t rowBytes);

} // namespace Orvalo
