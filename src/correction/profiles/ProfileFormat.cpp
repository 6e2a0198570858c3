/*
 * Turns one lens profile record into an XMP structure and back, and appends a record to a whole
 * document. Tables pair each model property's name with the field that holds it, and reading and
 * writing both walk these tables, so a name has to be changed in one place only. Reading picks the
 * model classes from what the structure contains; writing picks the tables from the class of the
 * model it is given. Damaged numbers raise Xmp::Error out of the two record functions, whereas
 * WriteXmp catches that error and answers false.
 */
#include "correction/profiles/ProfileFormat.h"

#include "xmp/Packet.h"

using Xmp::Node;

namespace Project {
namespace {

using Generic = TGenericCameraModel;
using Radial = TRadialDistortCameraModel;
using Tangential = TTangentialDistortCameraModel;
using Fisheye = TFisheyeCameraModel;

constexpr Xmp::Namespace kCamera{"http://ns.corvane.example/tavenir/1.0/camera-profile", "stCamera"};

constexpr Xmp::Name kPerspectiveModel = kCamera["PerspectiveModel"];
constexpr Xmp::Name kFisheyeModel = kCamera["FisheyeModel"];
constexpr Xmp::Name kGreenModel = kCamera["ChromaticGreenModel"];
constexpr Xmp::Name kRedGreenModel = kCamera["ChromaticRedGreenModel"];
constexpr Xmp::Name kBlueGreenModel = kCamera["ChromaticBlueGreenModel"];
constexpr Xmp::Name kVignetteModel = kCamera["VignetteModel"];
constexpr Xmp::Name kScaleFactor = kCamera["ScaleFactor"];
constexpr Xmp::Name kVersion = kCamera["Version"];

// A set with a lower version, or none, is not read at all. Version 1 sets are read without their
// vignette model, and written sets are marked with version 2.
constexpr int32_t kFirstVersion = 1;
constexpr int32_t kVersionWithVignette = 2;

// A real of a model, under the name of its property.
template <typename Model, typename Real = float>
struct Parameter {
    // The view does not own its text, so a table must be filled from string literals or other text
    // that outlives it.
    std::string_view name;
    Real Model::*field;
};

constexpr Parameter<OpticalFrame> kFocalLengths[] = {
    {"FocalLengthX", &OpticalFrame::focalLengthX},
    {"FocalLengthY", &OpticalFrame::focalLengthY},
};
constexpr Parameter<OpticalFrame> kCenter[] = {
    {"ImageXCenter", &OpticalFrame::centerX},
    {"ImageYCenter", &OpticalFrame::centerY},
};
constexpr Parameter<Generic> kResiduals[] = {
    {"ResidualMeanError", &Generic::residualMeanError},
    {"ResidualStandardDeviation", &Generic::residualStandardDeviation},
};
constexpr Parameter<Radial> kRadialCoefficients[] = {
    {"RadialDistortParam1", &Radial::k1},
    {"RadialDistortParam2", &Radial::k2},
    {"RadialDistortParam3", &Radial::k3},
};
constexpr Parameter<Tangential> kTangentialCoefficients[] = {
    {"TangentialDistortParam1", &Tangential::p1},
    {"TangentialDistortParam2", &Tangential::p2},
};
// The names are those of the first two radial coefficients. Only the structure around them,
// fisheye or perspective, tells which model they belong to.
constexpr Parameter<Fisheye> kFisheyeCoefficients[] = {
    {"RadialDistortParam1", &Fisheye::k1},
    {"RadialDistortParam2", &Fisheye::k2},
};
// The fields are doubles, but ReadParameters gets the values through GetFloat, so the float range
// holds for them as well.
constexpr Parameter<TVignetteModel, double> kVignetteCoefficients[] = {
    {"VignetteModelParam1", &TVignetteModel::a1},
    {"VignetteModelParam2", &TVignetteModel::a2},
    {"VignetteModelParam3", &TVignetteModel::a3},
};
constexpr Parameter<TVignetteModel> kVignetteResiduals[] = {
    {"ResidualMeanError", &TVignetteModel::residualMeanError},
};

// Reading

std::optional<float> GetFloat(const Node& structure, const Xmp::Name& name)
{
    const std::optional<double> real = structure.GetReal(name);
    // Converting a double beyond the float range is undefined, so the test has to come before the
    // cast. 1e39 raises, while 1e38 passes. A missing property is no error and stays empty.
    if (real && std::abs(*real) > std::numeric_limits<float>::max())
        throw Xmp::Error("a real is too large");
    return real ? std::optional(static_cast<float>(*real)) : std::nullopt;
}

float GetPositive(const Node& structure, std::string_view name)
{
    // A missing or negative value becomes 0, which the writing side treats as not stated. The
    // order of the arguments matters: std::max returns its first when the comparison fails, so a
    // NaN would become 0 too.
    return std::max(0.0f, GetFloat(structure, kCamera[name]).value_or(0));
}

uint32_t GetPixelCount(const Node& item, std::string_view name)
{
    constexpr double kMost = std::numeric_limits<uint32_t>::max();
    // Clamping comes first because casting a negative or too large double to an unsigned integer
    // is undefined. Adding a half then rounds to the nearest: 3999.6 becomes 4000.1 and is cut to
    // 4000. At the upper limit the half is cut off again, so nothing overflows.
    return static_cast<uint32_t>(std::clamp(item.GetReal(kCamera[name]).value_or(0), 0.0, kMost) + 0.5);
}

std::string GetText(const Node& item, std::string_view name)
{
    return item.GetText(kCamera[name]).value_or("");
}

void ReadParameters(const Node& structure, const auto& parameters, auto& model)
{
    for (const auto& [name, field] : parameters) {
        // A property that is missing leaves the field at the model's own default, rather than
        // setting it to 0.
        if (const std::optional<float> value = GetFloat(structure, kCamera[name]))
            model.*field = *value;
    }
}

void ReadFrame(const Node& structure, OpticalFrame& frame)
{
    // Unlike the centre, a missing focal length is set to 0. WriteFrame relies on this when it
    // leaves both out.
    for (const auto& [name, field] : kFocalLengths)
        frame.*field = GetPositive(structure, name);
    ReadParameters(structure, kCenter, frame);
}

// Each further argument is a table of coefficients, read in turn into the same model. A table of a
// base class serves as well, which is how the tangential model gets its radial coefficients.
template <typename Model>
std::unique_ptr<Model> ReadCameraModel(const Node& structure, const auto&... coefficients)
{
    auto model = std::make_unique<Model>();
    ReadFrame(structure, *model);
    ReadParameters(structure, kResiduals, *model);
    (ReadParameters(structure, coefficients, *model), ...);
    // Only radial models and those derived from them take a scale. Without the property it is 1,
    // as for the main and green models, which are written without one.
    if constexpr (std::derived_from<Model, Radial>)
        model->SetScale(GetFloat(structure, kScaleFactor).value_or(1));
    return model;
}

OwnedCameraModel ReadRadialModel(const Node& structure)
{
    return ReadCameraModel<Radial>(structure, kRadialCoefficients);
}

OwnedCameraModel ReadTangentialModel(const Node& structure)
{
    return ReadCameraModel<Tangential>(structure, kRadialCoefficients, kTangentialCoefficients);
}

OwnedCameraModel ReadFisheyeModel(const Node& structure)
{
    return ReadCameraModel<Fisheye>(structure, kFisheyeCoefficients);
}

TVignetteModel ReadVignetteModel(const Node& structure)
{
    TVignetteModel model;
    ReadFrame(structure, model);
    ReadParameters(structure, kVignetteCoefficients, model);
    ReadParameters(structure, kVignetteResiduals, model);
    return model;
}

using ModelReader = OwnedCameraModel(const Node&);

// The main model's properties lie directly in the set, beside the version, while the others have
// structures of their own. The green model is of the main model's kind; the two fringe models have
// their own reader, since in a fisheye set they are radial.
void ReadModelSet(const Node& models, ModelReader& readMain, ModelReader& readFringe, TCameraProfile& record)
{
    const int32_t version = models.GetInteger(kVersion).value_or(0);
    // The record stays untouched here, so a set without a version cannot replace models that were
    // read from the other set.
    if (version < kFirstVersion)
        return;

    record.geometricModel = readMain(models);
    record.chromaticGreenModel = readMain(models.GetStructure(kGreenModel));
    record.chromaticRedGreenModel = readFringe(models.GetStructure(kRedGreenModel));
    record.chromaticBlueGreenModel = readFringe(models.GetStructure(kBlueGreenModel));
    if (version >= kVersionWithVignette)
        record.vignetteModel = ReadVignetteModel(models.GetStructure(kVignetteModel));
}

void ReadModels(const Node& item, TCameraProfile& record)
{
    const Node& perspective = item.GetStructure(kPerspectiveModel);
    // One tangential property in the main model is enough, and it decides for the chromatic models
    // too. With TangentialDistortParam1 alone, all four are read as tangential, and p2 keeps its
    // default.
    const bool isTangential = std::ranges::any_of(
        kTangentialCoefficients, [&](const auto& parameter) { return perspective.Find(kCamera[parameter.name]); });
    ModelReader& readPerspective = isTangential ? ReadTangentialModel : ReadRadialModel;

    ReadModelSet(perspective, readPerspective, readPerspective, record);
    // Read second, so when both sets carry a version, the fisheye models replace the perspective
    // ones.
    ReadModelSet(item.GetStructure(kFisheyeModel), ReadFisheyeModel, ReadRadialModel, record);
}

// Writing

void SetIfStated(Node& item, std::string_view name, const std::string& text)
{
    if (!text.empty())
        item.SetText(kCamera[name], text);
}

// Zero stands for unknown and is left out; GetPositive and GetPixelCount give 0 again for the
// missing property.
void SetIfStated(Node& item, std::string_view name, double real)
{
    if (real > 0)
        item.SetReal(kCamera[name], real);
}

void WriteParameters(Node& structure, const auto& parameters, const auto& model)
{
    for (const auto& [name, field] : parameters)
        structure.SetReal(kCamera[name], model.*field);
}

void WriteFrame(Node& structure, const OpticalFrame& frame)
{
    // The horizontal focal length decides for both.
    if (frame.focalLengthX > 0)
        WriteParameters(structure, kFocalLengths, frame);
    WriteParameters(structure, kCenter, frame);
}

void WriteCameraModel(Node& structure, const Generic& model)
{
    WriteFrame(structure, model);
    // These tests are deliberately not exclusive: a tangential model is also a radial one, and
    // needs both tables written.
    if (const auto* radial = dynamic_cast<const Radial*>(&model))
        WriteParameters(structure, kRadialCoefficients, *radial);
    if (const auto* tangential = dynamic_cast<const Tangential*>(&model))
        WriteParameters(structure, kTangentialCoefficients, *tangential);
    if (const auto* fisheye = dynamic_cast<const Fisheye*>(&model))
        WriteParameters(structure, kFisheyeCoefficients, *fisheye);
    WriteParameters(structure, kResiduals, model);
}

void WriteScaledCameraModel(Node& structure, const Generic& model)
{
    structure.SetReal(kScaleFactor, model.scale);
    WriteCameraModel(structure, model);
}

void WriteVignetteModel(Node& structure, const TVignetteModel& model)
{
    WriteFrame(structure, model);
    WriteParameters(structure, kVignetteCoefficients, model);
    WriteParameters(structure, kVignetteResiduals, model);
}

bool IsWorthWriting(const OwnedCameraModel& model)
{
    // The pointer is tested first, since a record may lack any of its models.
    return model && model->HasValidParameters();
}

void WriteModelSet(Node& models, const TCameraProfile& record)
{
    models.SetInteger(kVersion, kVersionWithVignette);
    if (IsWorthWriting(record.geometricModel))
        WriteCameraModel(models, *record.geometricModel);

    if (record.HasValidChromaticKinds()) {
        // Set is called only once the model has passed, so a model that is left out does not leave
        // an empty structure behind.
        if (IsWorthWriting(record.chromaticGreenModel))
            WriteCameraModel(models.Set(kGreenModel, Node()), *record.chromaticGreenModel);
        if (IsWorthWriting(record.chromaticRedGreenModel))
            WriteScaledCameraModel(models.Set(kRedGreenModel, Node()), *record.chromaticRedGreenModel);
        if (IsWorthWriting(record.chromaticBlueGreenModel))
            WriteScaledCameraModel(models.Set(kBlueGreenModel, Node()), *record.chromaticBlueGreenModel);
    }
    if (record.HasVignetteModel())
        WriteVignetteModel(models.Set(kVignetteModel, Node()), *record.vignetteModel);
}

} // namespace

TCameraProfile ReadCameraProfile(const Node& item)
{
    TCameraProfile record;
    // Make, model and lens lose their surrounding blanks; the other texts are taken as they stand.
    record.Make = Xmp::TrimWhitespace(GetText(item, "Make"));
    record.Model = Xmp::TrimWhitespace(GetText(item, "Model"));
    record.Lens = Xmp::TrimWhitespace(GetText(item, "Lens"));
    record.LensInfo = GetText(item, "LensInfo");
    record.SerialNumber = GetText(item, "SerialNumber");
    // ImageLength is the height, as in WriteCameraProfile.
    record.SetImageSize(GetPixelCount(item, "ImageWidth"), GetPixelCount(item, "ImageLength"));
    record.FocalLength = GetPositive(item, "FocalLength");
    record.ApertureValue = GetPositive(item, "ApertureValue");
    record.SetLensPrettyName(GetText(item, "LensPrettyName"));
    record.SetCameraPrettyName(GetText(item, "CameraPrettyName"));
    record.DeveloProfile = item.GetBoolean(kCamera["DeveloProfile"]).value_or(false);
    record.FocusDistance = GetPositive(item, "FocusDistance");
    record.SensorFormatFactor = GetPositive(item, "SensorFormatFactor");
    ReadModels(item, record);
    return record;
}

Node WriteCameraProfile(const TCameraProfile& record)
{
    Node item;
    SetIfStated(item, "Make", record.GetMake());
    SetIfStated(item, "Model", record.GetModel());
    SetIfStated(item, "Lens", record.GetLens());
    SetIfStated(item, "LensInfo", record.GetLensInfo());
    SetIfStated(item, "ImageWidth", record.GetImageWidth());
    SetIfStated(item, "ImageLength", record.GetImageHeight());
    SetIfStated(item, "XResolution", record.GetXResolutionPerInch());
    SetIfStated(item, "YResolution", record.GetYResolutionPerInch());
    SetIfStated(item, "FocalLength", record.GetFocalLength());
    SetIfStated(item, "ApertureValue", record.GetApertureValue());
    SetIfStated(item, "LensPrettyName", record.GetLensDisplayName());
    SetIfStated(item, "CameraPrettyName", record.GetCameraDisplayName());
    item.SetBoolean(kCamera["DeveloProfile"], record.IsDeveloProfile());
    SetIfStated(item, "FocusDistance", record.FocusDistance);
    SetIfStated(item, "SensorFormatFactor", record.GetSensorFormatFactor());
    // Only one of the two sets is written, and ReadModels finds the kind again by the set that has
    // a version.
    WriteModelSet(item.Set(record.IsFisheyeSet() ? kFisheyeModel : kPerspectiveModel, Node()), record);
    return item;
}

bool TCameraProfile::WriteXmp(std::string& document) const
{
    try {
        Node root = Xmp::Parse(document);
        // A document without any profile is replaced as a whole, so its other properties are
        // dropped. One with two profiles keeps them, and gets this one as its third.
        if (root.GetItems(kCameraProfiles).empty())
            root = Node();
        root.AppendItem(kCameraProfiles, WriteCameraProfile(*this));
        // The caller's text is assigned only after everything has succeeded, so an Xmp::Error
        // leaves it as it was. Other exceptions, such as running out of memory, pass through to
        // the caller.
        document = Xmp::Serialize(root);
        return true;
    } catch (const Xmp::Error&) {
        return false;
    }
}

} // namespace Project
