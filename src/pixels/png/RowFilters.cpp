#include "pixels/png/RowFilters.h"

#include <cstdlib>
#include <vector>

namespace Orvalo {
namespace {

enum class Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

// Whichever neighbour is nearest to the plane through all three.
int Paeth(int left, int up, int upperLeft)
{
    const int estimate = left + up - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toUp && toLeft <= toUpperLeft)
        return left;
    return toUp <= toUpperLeft ? up : upperLeft;
}

template <typename Predictor>
void AddPrediction(std::span<uint8_t> row, std::span<const uint8_t> above, size_t pixelBytes, Predictor predict)
{
    for (size_t i = 0; i < row.size(); ++i) {
        const int guess =
            i < pixelBytes ? predict(0, above[i], 0) : predict(row[i - pixelBytes], above[i], above[i - pixelBytes]);
        row[i] = static_cast<uint8_t>(row[i] + guess);
    }
}

void UnfilterRow(Filter filter, std::span<uint8_t> row, std::span<const uint8_t> above, size_t pixelBytes)
{
    switch (filter) {
    case Filter::kSub:
        return AddPrediction(row, above, pixelBytes, [](int left, int, int) { return left; });
    case Filter::kUp:
        return AddPrediction(row, above, pixelBytes, [](int, int up, int) { return up; });
    case Filter::kAverage:
        return AddPrediction(row, above, pixelBytes, [](int left, int up, int) { return (left + up) / 2; });
    case Filter::kPaeth:
        return AddPrediction(row, above, pixelBytes, Paeth);
    case Filter::kNone:
        return;
    }
}

} // namespace

void UnfilterRows(std::span<uint8_t> rows, size_t pixelBytes, size_t rowBytes)
{
    const std::vector<uint8_t> blankRow(rowBytes - 1);
    std::span<const uint8_t> above = blankRow;
    for (; !rows.empty(); rows = rows.subspan(rowBytes)) {
        const std::span<uint8_t> row = rows.subspan(1, rowBytes - 1);
        UnfilterRow(static_cast<Filter>(rows.front()), row, above, pixelBytes);
        above = row;
    }
}

} // namespace Orvalo
