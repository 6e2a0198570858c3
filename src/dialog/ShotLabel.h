// The three lines under the preview that tell what took the picture, and how. What the metadata leaves out shows as
// "--".
#pragma once

#include "runtime/text/String.h"

#include <string>

namespace Project {

Orvalo::CString DescribeCamera(const std::string& model, const std::string& make);
Orvalo::CString DescribeLens(const std::string& lens);

// Millimetres and metres. A subject farther than 100 m shows as 100 m, and one nearer than a centimetre not at all.
Orvalo::CString DescribeShot(double focalLength, double fNumber, double subjectDistance);

} // namespace Project
