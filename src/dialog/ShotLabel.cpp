/*
 * Turns shot metadata into localized label lines. Each value passes through a helper that gives
 * either its text or the placeholder, so a missing focal length reads "--mm" and the rest of the
 * line stays.
 */
#include "dialog/ShotLabel.h"

#include "runtime/text/NumberText.h"

#include <algorithm>

using namespace Orvalo;

namespace Project {
namespace {

constexpr char kNotShown[] = "--";
constexpr double kFarthestShownDistance = 100; // metres
constexpr double kNearestShownDistance = 0.01;

CString TextOrNotShown(const std::string& text)
{
    return text.empty() ? CString(kNotShown) : CString::FromUtf8(text);
}

CString PositiveOrNotShown(double value, int32_t decimals)
{
    // Zero, negative and NaN values all fail this test and show as not known.
    return value > 0 ? RealToString(value, decimals, RealFormat::kShortest) : CString(kNotShown);
}

CString DistanceOrNotShown(double metres)
{
    // Written as a negation so that NaN is caught too. 0.004 gives "--", 0.01 is still shown, and
    // 250 is cut to 100 below.
    if (!(metres >= kNearestShownDistance))
        return kNotShown;
    return RealToString(std::min(metres, kFarthestShownDistance), 2, RealFormat::kShortest);
}

} // namespace

CString DescribeCamera(const std::string& model, const std::string& make)
{
    return Localized("$$$/Aplanis/Dialog/CameraEXIFInfo=Camera Model: ^0 (^1)", TextOrNotShown(model),
                     TextOrNotShown(make));
}

CString DescribeLens(const std::string& lens)
{
    return Localized("$$$/Aplanis/Dialog/LensEXIFInfo=Lens Model: ^0", TextOrNotShown(lens));
}

CString DescribeShot(double focalLength, double fNumber, double subjectDistance)
{
    return Localized("$$$/Aplanis/Dialog/SettingsEXIFInfo=Camera Settings: ^0mm, f/^1, ^2m",
                     PositiveOrNotShown(focalLength, 1), PositiveOrNotShown(fNumber, 1),
                     DistanceOrNotShown(subjectDistance));
}

} // namespace Project
