/*
 * Supplies crop factors where metadata is vague or silent. One function finds a camera in a table
 * by its exact make and model, the other rounds a measured ratio to a format for makes that
 * contain "NIKON". TExifPart::DeriveCropFactor uses the rounding when both focal lengths are known
 * and the table as its last resort.
 */
#include "correction/profiles/KnownCameras.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Project {
namespace {

struct SensorFamily {
    std::string_view make;
    float cropFactor;
    // The list does not own its texts. The arrays behind it live as long as the table because the
    // table's own braces create them; a list copied out of a temporary would be left dangling.
    std::initializer_list<std::string_view> models;
};

// A make may have several rows, one per crop factor. The first row that fits wins, so a model
// belongs in one row of its make.
const SensorFamily kSensorFamilies[] = {
    {"Canon",
     1.6f,
     {"Canon EOS 1000D", "Canon EOS 10D", "Canon EOS 20D", "Canon EOS 30D", "Canon EOS 40D", "Canon EOS 50D",
      "Canon EOS D30", "Canon EOS D60", "Canon EOS DIGITAL REBEL", "Canon EOS DIGITAL REBEL XSi",
      "Canon EOS DIGITAL REBEL XT", "Canon EOS DIGITAL REBEL XTi"}},
    {"Canon",
     1.0f,
     {"Canon EOS 5D", "Canon EOS 5D Mark II", "Canon EOS K215", "Canon EOS-1DS", "Canon EOS-1Ds Mark II"}},
    {"Canon", 1.3f, {"Canon EOS-1D", "Canon EOS-1D Mark II", "Canon EOS-1D Mark II N", "Canon EOS-1D Mark III"}},
    {"Canon", 4.55f, {"Canon PowerShot G10", "Canon PowerShot G2", "Canon PowerShot G3", "Canon PowerShot G9"}},
    {"Canon",
     4.84f,
     {"Canon PowerShot G5", "Canon PowerShot G6", "Canon PowerShot G7", "Canon PowerShot S30", "Canon PowerShot S40",
      "Canon PowerShot S45", "Canon PowerShot S50", "Canon PowerShot S60", "Canon PowerShot S70"}},
    {"Canon", 3.93f, {"Canon PowerShot Pro1"}},
    {"NIKON", 4.63415f, {"COOLPIX P6000"}},
    {"NIKON", 4.84f, {"E5400"}},
    {"NIKON", 3.93f, {"E8400", "E8700", "E8800"}},
    {"NIKON CORPORATION",
     1.5f,
     {"NIKON D1", "NIKON D100", "NIKON D1H", "NIKON D1X", "NIKON D200", "NIKON D2H", "NIKON D2Hs", "NIKON D2X",
      "NIKON D2Xs", "NIKON D300", "NIKON D40", "NIKON D40X", "NIKON D50", "NIKON D60", "NIKON D70", "NIKON D70s",
      "NIKON D80", "NIKON D90"}},
    {"NIKON CORPORATION", 1.0f, {"NIKON D3", "NIKON D3X", "NIKON D700"}},
    {"SIGMA", 1.7f, {"SIGMA DP1", "SIGMA DP2", "SIGMA SD10", "SIGMA SD14", "SIGMA SD9"}},
    {"SONY", 1.6f, {"DSC-R1"}},
    {"SONY", 4.84f, {"DSC-V3"}},
    {"SONY", 1.5f, {"DSLR-A100", "DSLR-A200", "DSLR-A300", "DSLR-A350", "DSLR-A700"}},
    {"SONY", 1.0f, {"DSLR-A900"}},
    {"OLYMPUS CORPORATION", 2.0f, {"E-1"}},
    {"OLYMPUS IMAGING CORP.",
     2.0f,
     {"E-3", "E-30", "E-300", "E-330", "E-400", "E-410", "E-420", "E-450", "E-500", "E-510", "E-520", "E-600",
      "E-620"}},
    {"LEICA", 2.0f, {"DIGILUX3"}},
};

char ToUpperAscii(char c)
{
    // Changes the letters a to z alone and does not depend on the locale.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool ContainsInAnyCase(std::string_view text, std::string_view upperCaseWord)
{
    // The projection applies to the text and not to the word, which must therefore be in capitals
    // already. "Nikon Corporation" then contains "NIKON".
    return !std::ranges::search(text, upperCaseWord, {}, ToUpperAscii).empty();
}

} // namespace

float LookUpCropFactor(std::string_view make, std::string_view model)
{
    for (const SensorFamily& family : kSensorFamilies) {
        // Whole names are compared, so "NIKON D3" does not find "NIKON D300".
        if (family.make == make && std::ranges::count(family.models, model) > 0)
            return family.cropFactor;
    }
    return 0;
}

float SnapToSensorFormat(std::string_view make, float ratio)
{
    constexpr float kFullFrame = 1;
    constexpr float kApsC = 1.5f;
    constexpr float kReach = 0.25f;

    // For other makers a ratio such as 1.6 is handed back as it came.
    if (!ContainsInAnyCase(make, "NIKON"))
        return ratio;
    // 52 mm over 35 mm is 1.486 and becomes 1.5. A ratio of exactly 1.25 is in reach of both
    // formats and goes to this one, tested first; 2.7 is in reach of neither and stays.
    if (std::abs(ratio - kApsC) <= kReach)
        return kApsC;
    return std::abs(ratio - kFullFrame) <= kReach ? kFullFrame : ratio;
}

} // namespace Project
