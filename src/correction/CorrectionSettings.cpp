/*
 * Writes a correction's settings as a versioned body, reads them back, and tells whether they are
 * active and finite. A body holds the version, the tool's index and then the values; the current
 * one ends with the profile's text and path. One tuple of references, BodyValues, serves writing,
 * reading and the finiteness check, so a field added there joins all three. The legacy layout has
 * its own order and is only read.
 */
#include "correction/CorrectionSettings.h"

#include "correction/profiles/LensCameraProfiles.h"
#include "correction/storage/StoredValues.h"

using namespace Orvalo;

namespace Project {
namespace {

// The positions must match ToolIndex, because the index is what a body stores.
constexpr std::string_view kToolNames[] = {"Aplanis/tool/zoom", "Aplanis/tool/hand", "Aplanis/tool/distort",
                                           "Aplanis/tool/rotate", "Aplanis/tool/movegrid"};

ToolIndex IndexOfTool(CObjID tool)
{
    for (uint32_t index = 0; index < std::size(kToolNames); ++index) {
        if (GetToolId(ToolIndex{index}) == tool)
            return ToolIndex{index};
    }
    // A null or unknown id is stored as the hand, index 1.
    return ToolIndex::kHand;
}

auto GridValues(auto& s)
{
    return std::tie(s.gridSize, s.gridMoveX, s.gridMoveY, s.gridFlags, s.gridColor);
}

// What lies between the tool and the profile in the current body.
auto BodyValues(auto& s)
{
    // This order is the stored format. Moving, adding or removing an entry makes existing bodies
    // of the current version read wrongly.
    return std::tuple_cat(
        std::tie(s.distortCoefficient, s.distortAmount, s.fillType, s.vignetteAmount, s.vignetteMidpoint,
                 s.aberrationRedCyan, s.aberrationGreenMagenta, s.aberrationBlueYellow),
        GridValues(s),
        std::tie(s.autoGeometric, s.autoChromatic, s.autoVignette, s.matchSensorSize, s.preferRawProfiles, s.autoScale,
                 s.horizontalPerspective, s.verticalPerspective, s.rotationAngle, s.imageScale));
}

void ReadCurrentBody(CStream& stream, PCorrectionSettings& s)
{
    std::string profileXmp;
    ReadValues(stream, BodyValues(s));
    ReadValues(stream, std::tie(profileXmp, s.profilePath));
    // When the text yields no profile, the one already in the record stays, though profilePath has
    // been replaced.
    if (std::optional<TCameraProfile> profile = ReadChosenProfile(profileXmp))
        s.profile = std::move(*profile);
}

void ReadLegacyBody(CStream& stream, PCorrectionSettings& s)
{
    // A legacy body lacks several fields, such as the automatic switches and
    // aberrationGreenMagenta, which would otherwise keep their earlier values. This also resets
    // name, profileInterpolation and focusDistance.
    s.SetDefaults();
    ReadValues(stream,
               std::tie(s.distortCoefficient, s.distortAmount, s.rotationAngle, s.verticalPerspective,
                        s.horizontalPerspective, s.imageScale, s.fillType, s.vignetteAmount, s.vignetteMidpoint));
    // These two are stored as whole numbers, so they cannot join the tuples of float fields.
    s.aberrationRedCyan = static_cast<float>(stream.GetInt32());
    s.aberrationBlueYellow = static_cast<float>(stream.GetInt32());
    ReadValues(stream, GridValues(s));
}

} // namespace

CObjID GetToolId(ToolIndex tool)
{
    const auto index = static_cast<uint32_t>(tool);
    // Read casts whatever number it finds to ToolIndex, so the range is checked before the lookup.
    return index < std::size(kToolNames) ? CObjID::ConstructViewId(kToolNames[index]) : CObjID();
}

bool PCorrectionSettings::IsActive() const
{
    const auto transform = [](const PCorrectionSettings& s) {
        return std::tie(s.rotationAngle, s.verticalPerspective, s.horizontalPerspective, s.imageScale);
    };
    // Comparing with a fresh record makes an imageScale of 100 neutral and 98 a correction. Fresh
    // settings still count as active, because autoGeometric starts out true.
    const PCorrectionSettings neutral;
    return autoGeometric || autoChromatic || autoVignette || ManualLensValues(*this) != ManualLensValues(neutral) ||
           transform(*this) != transform(neutral);
}

bool PCorrectionSettings::HasFiniteValues() const
{
    // focusDistance is added by hand because the body does not hold it.
    return AreFinite(std::tuple_cat(BodyValues(*this), std::tie(focusDistance)));
}

CContainer& PCorrectionSettings::Write(CContainer& container) const
{
    const std::string profileXmp = WriteChosenProfile(profile);
    WriteValues(container, std::tuple(SettingsBodyVersion::kCurrent, IndexOfTool(tool)));
    WriteValues(container, BodyValues(*this));
    WriteValues(container, std::tie(profileXmp, profilePath));
    return container;
}

CContainer& PCorrectionSettings::Read(CContainer& container)
{
    const SettingsBodyVersion version{container.GetUInt32()};
    if (!IsKnown(version))
        return container;

    const ToolIndex toolIndex{container.GetUInt32()};
    if (version == SettingsBodyVersion::kCurrent)
        ReadCurrentBody(container, *this);
    else
        ReadLegacyBody(container, *this);
    // Set only after the body, since the legacy reader resets the whole record and would put the
    // hand back.
    tool = GetToolId(toolIndex);
    return container;
}

} // namespace Project
