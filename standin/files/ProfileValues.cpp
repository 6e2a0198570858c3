#include "standin/files/ProfileValues.h"

#include "standin/BadInput.h"
#include "xmp/Packet.h"

#include <cmath>
#include <limits>
#include <span>

namespace StandIn {
namespace {

constexpr Xmp::Namespace kEditor{"http://ns.corvane.example/tavenir/1.0/"};
constexpr Xmp::Namespace kCamera{"http://ns.corvane.example/tavenir/1.0/camera-profile"};

// Each reads a property with the getter that the filter reads it with, and says what is wrong with it, if anything.
using Reading = const char* (*)(const Xmp::Node& structure, const Xmp::Name& name);

template <auto Getter>
bool Reads(const Xmp::Node& structure, const Xmp::Name& name)
{
    try {
        (structure.*Getter)(name);
        return true;
    } catch (const Xmp::Error&) {
        return false;
    }
}

const char* ReadText(const Xmp::Node& structure, const Xmp::Name& name)
{
    return Reads<&Xmp::Node::GetText>(structure, name) ? nullptr : "is not a text";
}

const char* ReadInteger(const Xmp::Node& structure, const Xmp::Name& name)
{
    return Reads<&Xmp::Node::GetInteger>(structure, name) ? nullptr : "is not a whole number";
}

const char* ReadBoolean(const Xmp::Node& structure, const Xmp::Name& name)
{
    return Reads<&Xmp::Node::GetBoolean>(structure, name) ? nullptr : "is neither True nor False";
}

const char* ReadReal(const Xmp::Node& structure, const Xmp::Name& name)
{
    return Reads<&Xmp::Node::GetReal>(structure, name) ? nullptr : "is not a number";
}

// The filter holds most of a profile's numbers in single precision, and refuses one that would be infinite there.
const char* ReadSingle(const Xmp::Node& structure, const Xmp::Name& name)
{
    if (const char* complaint = ReadReal(structure, name))
        return complaint;
    return std::abs(*structure.GetReal(name)) > std::numeric_limits<float>::max() ? "is too large" : nullptr;
}

struct Property {
    std::string_view name;
    Reading read;
};

constexpr Property kRecordProperties[] = {
    {"Make", ReadText},
    {"Model", ReadText},
    {"Lens", ReadText},
    {"LensInfo", ReadText},
    {"SerialNumber", ReadText},
    {"CameraPrettyName", ReadText},
    {"LensPrettyName", ReadText},
    {"DeveloProfile", ReadBoolean},
    {"ImageWidth", ReadReal},
    {"ImageLength", ReadReal},
    {"FocalLength", ReadSingle},
    {"ApertureValue", ReadSingle},
    {"FocusDistance", ReadSingle},
    {"SensorFormatFactor", ReadSingle},
};

constexpr Property kModelSetProperties[] = {
    {"Version", ReadInteger},
};

constexpr Property kModelProperties[] = {
    {"FocalLengthX", ReadSingle},
    {"FocalLengthY", ReadSingle},
    {"ImageXCenter", ReadSingle},
    {"ImageYCenter", ReadSingle},
    {"ResidualMeanError", ReadSingle},
    {"ResidualStandardDeviation", ReadSingle},
    {"RadialDistortParam1", ReadSingle},
    {"RadialDistortParam2", ReadSingle},
    {"RadialDistortParam3", ReadSingle},
    {"TangentialDistortParam1", ReadSingle},
    {"TangentialDistortParam2", ReadSingle},
    {"ScaleFactor", ReadSingle},
    {"VignetteModelParam1", ReadSingle},
    {"VignetteModelParam2", ReadSingle},
    {"VignetteModelParam3", ReadSingle},
};

// A record's models: the geometric one is the set's own fields, and the others are structures within it.
constexpr std::string_view kModelSets[] = {"PerspectiveModel", "FisheyeModel"};
constexpr std::string_view kInnerModels[] = {"ChromaticGreenModel", "ChromaticRedGreenModel", "ChromaticBlueGreenModel",
                                             "VignetteModel"};

// A value as the user can find it in the file, on the one line of a complaint.
std::string Excerpt(const Xmp::Node& value)
{
    constexpr size_t kLongest = 40;
    if (value.GetForm() != Xmp::Node::Form::kText)
        return "";
    std::string text(Xmp::TrimWhitespace(value.AsText()));
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return ": '" + text + "'";
}

void CheckProperties(const Xmp::Node& structure, std::span<const Property> properties)
{
    for (const auto& [name, read] : properties) {
        const Xmp::Name field = kCamera[name];
        const Xmp::Node* value = structure.Find(field);
        if (const char* complaint = value ? read(structure, field) : nullptr)
            throw BadInput(std::string(name) + ' ' + complaint + Excerpt(*value));
    }
}

const Xmp::Node& ModelOf(const Xmp::Node& structure, std::string_view name)
{
    try {
        return structure.GetStructure(kCamera[name]);
    } catch (const Xmp::Error&) {
        throw BadInput(std::string(name) + " is not a structure");
    }
}

void CheckRecord(const Xmp::Node& record)
{
    CheckProperties(record, kRecordProperties);
    for (const std::string_view set : kModelSets) {
        const Xmp::Node& models = ModelOf(record, set);
        CheckProperties(models, kModelSetProperties);
        CheckProperties(models, kModelProperties);
        for (const std::string_view inner : kInnerModels)
            CheckProperties(ModelOf(models, inner), kModelProperties);
    }
}

} // namespace

void CheckProfileValues(std::string_view document)
{
    try {
        const Xmp::Node profile = Xmp::Parse(document);
        for (const Xmp::Node& record : profile.GetItems(kEditor["CameraProfiles"]))
            CheckRecord(record);
    } catch (const Xmp::Error&) {
        // Such as a record that is no structure: the filter refuses the file for it as for any other fault.
        throw BadInput("is not a lens profile");
    }
}

} // namespace StandIn
