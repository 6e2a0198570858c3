// Everything that describes one correction. The dialog and recorded actions write it, the pipeline reads it, and
// settings files and the preferences store it. A plain value: it holds what it is given, and clamps nothing.
#pragma once

#include "correction/profiles/CameraProfile.h"
#include "runtime/Color.h"
#include "runtime/Flags.h"
#include "runtime/io/Container.h"
#include "runtime/messages/ObjID.h"

#include <array>
#include <tuple>

namespace Project {

// The dialog's tools, numbered as a settings body stores them.
enum class ToolIndex : uint32_t { kZoom, kHand, kDistort, kRotate, kMoveGrid };

// The null id for a number that is none of those.
Orvalo::CObjID GetToolId(ToolIndex tool);

// What shows where the corrected image leaves the frame uncovered.
enum class FillType : int32_t { kEdgeExtension = 1, kTransparency, kBlack, kWhite };

enum class GridFlag : uint32_t { kShow = 1 };

enum class SettingsBodyVersion : uint32_t { kLegacy = 14, kCurrent = 22 };

constexpr bool IsKnown(SettingsBodyVersion version)
{
    return version == SettingsBodyVersion::kLegacy || version == SettingsBodyVersion::kCurrent;
}

struct PCorrectionSettings {
    static constexpr char kCustomName[] = "$$$/Aplanis/Dialog/Settings/Popup/Custom";

    void SetDefaults() { *this = {}; }
    // Whether any correction is asked for. An automatic one counts even without a profile.
    bool IsActive() const;

    // The stored body, which holds all but name, profileInterpolation and focusDistance. Read changes nothing for an
    // unknown version, and leaves the record half read when the data ends early: for files, use LoadSettingsFile.
    Orvalo::CContainer& Write(Orvalo::CContainer& container) const;
    Orvalo::CContainer& Read(Orvalo::CContainer& container);
    // Whether every real is a number. Settings read from a file may hold any bit pattern, and the correction would
    // compute with it, so whoever reads them asks this before they are used.
    bool HasFiniteValues() const;

    Orvalo::CObjID tool = GetToolId(ToolIndex::kHand);
    Orvalo::CString name = kCustomName; // or the base name of the file last loaded or saved

    bool autoGeometric = true;
    bool autoChromatic = false;
    bool autoVignette = false;
    bool autoScale = true;
    bool profileInterpolation = false;
    bool matchSensorSize = true; // this and the next steer the search for profiles
    bool preferRawProfiles = false;
    float focusDistance = 0;
    std::string profilePath; // UTF-8
    TCameraProfile profile;

    // Amounts, perspectives and aberrations run from -100 to 100.
    float distortAmount = 0;
    std::array<float, 4> distortCoefficient = {0, 0, 0, 1};
    float rotationAngle = 0; // degrees
    float verticalPerspective = 0;
    float horizontalPerspective = 0;
    float aberrationRedCyan = 0;
    float aberrationGreenMagenta = 0;
    float aberrationBlueYellow = 0;
    float imageScale = 100; // percent
    FillType fillType = FillType::kTransparency;
    float vignetteAmount = 0;
    int32_t vignetteMidpoint = 50; // 0 to 100

    int32_t gridSize = 64; // image pixels, like the two offsets
    int32_t gridMoveX = 0;
    int32_t gridMoveY = 0;
    Orvalo::Flags<GridFlag> gridFlags;
    Orvalo::CColor gridColor{0x7F7F7F};
};

// The manual values that correct the lens, as opposed to the way the camera was held, as a tuple of references.
auto ManualLensValues(auto& settings)
{
    return std::tie(settings.distortAmount, settings.distortCoefficient, settings.aberrationRedCyan,
                    settings.aberrationGreenMagenta, settings.aberrationBlueYellow, settings.vignetteAmount,
                    settings.vignetteMidpoint);
}

} // namespace Project
