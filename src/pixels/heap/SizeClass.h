// The virtual heap deals in blocks of sixteen sizes, each twice the one before: 256 bytes to 8 MiB.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvalo {

using SizeClass = uint8_t;

constexpr SizeClass kSizeClassCount = 16;

constexpr size_t GetBlockSize(SizeClass sizeClass)
{
    return size_t{256} << sizeClass;
}

} // namespace Orvalo
