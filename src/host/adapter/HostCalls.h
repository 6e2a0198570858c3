// Calling into the host's procedure tables, any of which may be missing, too short, or without the entry.
#pragma once

#include "runtime/Geometry.h"
#include "tavenir/Procedures.h"

#include <type_traits>

namespace Orvalo {

// Without the procedure nothing happens, and the answer is 0 or null.
template <typename Table, typename Result, typename... Parameters>
Result CallHost(const Table* table, Result (*Table::*entry)(Parameters...),
                std::type_identity_t<Parameters>... arguments)
{
    const auto procedure = Tavenir::FindProcedure(table, entry);
    return procedure ? procedure(arguments...) : Result();
}

// Whether the procedure is there and answers no error.
template <typename Table, typename... Parameters>
bool HostCallSucceeds(const Table* table, Tavenir::Error (*Table::*entry)(Parameters...),
                      std::type_identity_t<Parameters>... arguments)
{
    const auto procedure = Tavenir::FindProcedure(table, entry);
    return procedure && procedure(arguments...) == Tavenir::kNoError;
}

template <typename Table, typename... Entries>
bool HasProcedures(const Table* table, Entries... entries)
{
    return (... && Tavenir::FindProcedure(table, entries));
}

// The host names the vertical coordinate first.

template <typename Coordinate>
constexpr CPoint FromHost(Tavenir::BasicPoint<Coordinate> point)
{
    return {point.h, point.v};
}

template <typename Coordinate>
constexpr CRect FromHost(Tavenir::BasicRect<Coordinate> rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

template <typename Coordinate = int32_t>
constexpr Tavenir::BasicRect<Coordinate> ToHost(const CRect& rect)
{
    return {static_cast<Coordinate>(rect.top), static_cast<Coordinate>(rect.left), static_cast<Coordinate>(rect.bottom),
            static_cast<Coordinate>(rect.right)};
}

} // namespace Orvalo
