// The line under the preview that tells how the picture was taken. What the metadata leaves out shows as "--".
#pragma once

#include "runtime/text/String.h"

namespace Project {

// Millimetres and metres. A subject farther than 100 m shows as 100 m, and one nearer than a centimetre not at all.
Orvalo::CString DescribeShot(double focalLength, double fNumber, double subjectDistance);

} // namespace Project
