#include "standin/files/ProfileRecords.h"

#include "standin/BadInput.h"
#include "xmp/Packet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace StandIn {
namespace {

constexpr Xmp::Namespace kEditor{"http://ns.corvane.example/tavenir/1.0/"};
constexpr Xmp::Namespace kCamera{"http://ns.corvane.example/tavenir/1.0/camera-profile"};

// Where a record has both sets, the filter takes the fisheye one.
constexpr std::string_view kModelSets[] = {"PerspectiveModel", "FisheyeModel"};

// The name of the set whose models the filter reads, or nothing: it takes a set only from its first version on.
std::string_view ModelSetOf(const Xmp::Node& record)
{
    constexpr int32_t kFirstVersion = 1;
    std::string_view chosen;
    for (const std::string_view set : kModelSets) {
        if (record.GetStructure(kCamera[set]).GetInteger(kCamera["Version"]).value_or(0) >= kFirstVersion)
            chosen = set;
    }
    return chosen;
}

// Model parameters that differ by no more than this are equal.
constexpr float kNegligible = std::numeric_limits<float>::epsilon();

// A model's centre, as fractions of the picture's sides, has to lie on the picture.
bool IsCentredOnThePicture(const Xmp::Node& models)
{
    return std::ranges::all_of(std::initializer_list<std::string_view>{"ImageXCenter", "ImageYCenter"}, [&](auto name) {
        const auto centre = static_cast<float>(models.GetReal(kCamera[name]).value_or(0.5));
        return centre >= 0 && centre <= 1;
    });
}

bool IsUsable(const Xmp::Node& record)
{
    const std::string_view set = ModelSetOf(record);
    return !set.empty() && IsCentredOnThePicture(record.GetStructure(kCamera[set]));
}

// What the records of one profile have in common, as the user finds it in the file: a value that a record leaves out
// is empty there. Unless a trait says otherwise, two records agree on it where it shows alike.
using Shown = std::string (*)(const Xmp::Node& record, std::string_view name);
using Agreement = bool (*)(const Xmp::Node& a, const Xmp::Node& b, std::string_view name);

std::string TextOf(const Xmp::Node& record, std::string_view name)
{
    return std::string(Xmp::TrimWhitespace(record.GetText(kCamera[name]).value_or("")));
}

// As the filter takes it, spaces and all.
std::string WholeTextOf(const Xmp::Node& record, std::string_view name)
{
    return record.GetText(kCamera[name]).value_or("");
}

std::string FlagOf(const Xmp::Node& record, std::string_view name)
{
    return record.GetBoolean(kCamera[name]).value_or(false) ? "True" : "False";
}

float PositiveOf(const Xmp::Node& record, std::string_view name)
{
    return std::max(0.0f, static_cast<float>(record.GetReal(kCamera[name]).value_or(0)));
}

std::string PositiveTextOf(const Xmp::Node& record, std::string_view name)
{
    return PositiveOf(record, name) > 0 ? TextOf(record, name) : "";
}

std::string ModelSetNameOf(const Xmp::Node& record, std::string_view)
{
    return std::string(ModelSetOf(record));
}

// A detail tells two lenses apart only where both records state it.
bool AgreeWhereStated(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    const std::string one = WholeTextOf(a, name), other = WholeTextOf(b, name);
    return one.empty() || other.empty() || one == other;
}

// The filter blends no record whose models bring their own focal lengths with one that leaves them to the shot. Every
// model that it applies has to state both of its own for the record to bring them: the geometric one always, those of
// fringes where they correct any, and the vignette's where it darkens at all.
bool StatesFocalLengths(const Xmp::Node& model)
{
    return PositiveOf(model, "FocalLengthX") > kNegligible && PositiveOf(model, "FocalLengthY") > kNegligible;
}

bool IsNegligible(const Xmp::Node& model, std::string_view name, float neutral = 0)
{
    return std::abs(static_cast<float>(model.GetReal(kCamera[name]).value_or(neutral)) - neutral) <= kNegligible;
}

// A fisheye set's green model always bends; the others of fringes are radial, or tangential beside a tangential set.
bool IsNeutralFringe(const Xmp::Node& set, std::string_view setName, std::string_view name)
{
    constexpr std::string_view kRadialTerms[] = {"RadialDistortParam1", "RadialDistortParam2", "RadialDistortParam3"};
    constexpr std::string_view kTangentialTerms[] = {"TangentialDistortParam1", "TangentialDistortParam2"};
    const bool isFisheye = setName == "FisheyeModel";
    if (isFisheye && name == "ChromaticGreenModel")
        return false;
    const bool isTangential =
        !isFisheye && std::ranges::any_of(kTangentialTerms, [&](auto term) { return set.Find(kCamera[term]); });
    const Xmp::Node& model = set.GetStructure(kCamera[name]);
    const auto isZero = [&](std::string_view term) { return IsNegligible(model, term); };
    return IsNegligible(model, "ScaleFactor", 1) && std::ranges::all_of(kRadialTerms, isZero) &&
           (!isTangential || std::ranges::all_of(kTangentialTerms, isZero));
}

bool CorrectsFringes(const Xmp::Node& set, std::string_view setName)
{
    constexpr std::string_view kFringes[] = {"ChromaticGreenModel", "ChromaticRedGreenModel",
                                             "ChromaticBlueGreenModel"};
    return std::ranges::all_of(kFringes,
                               [&](auto name) { return IsCentredOnThePicture(set.GetStructure(kCamera[name])); }) &&
           !std::ranges::all_of(kFringes, [&](auto name) { return IsNeutralFringe(set, setName, name); });
}

bool Darkens(const Xmp::Node& set)
{
    constexpr int32_t kVersionWithVignette = 2;
    const Xmp::Node& vignette = set.GetStructure(kCamera["VignetteModel"]);
    return set.GetInteger(kCamera["Version"]).value_or(0) >= kVersionWithVignette && IsCentredOnThePicture(vignette) &&
           !std::ranges::all_of(std::initializer_list<std::string_view>{"VignetteModelParam1", "VignetteModelParam2",
                                                                        "VignetteModelParam3"},
                                [&](auto term) { return IsNegligible(vignette, term); });
}

bool BringsFocalLengths(const Xmp::Node& record)
{
    const std::string_view setName = ModelSetOf(record);
    const Xmp::Node& set = record.GetStructure(kCamera[setName]);
    const auto states = [&](std::string_view name) { return StatesFocalLengths(set.GetStructure(kCamera[name])); };
    return StatesFocalLengths(set) &&
           (!CorrectsFringes(set, setName) ||
            (states("ChromaticGreenModel") && states("ChromaticRedGreenModel") && states("ChromaticBlueGreenModel"))) &&
           (!Darkens(set) || states("VignetteModel"));
}

std::string FocalLengthsOf(const Xmp::Node& record, std::string_view)
{
    return BringsFocalLengths(record) ? "stated" : "";
}

// Two measurements of one camera may give its crop factor a little differently.
bool AreOneSensor(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    constexpr float kTolerance = 0.05f;
    return std::abs(PositiveOf(a, name) - PositiveOf(b, name)) <= kTolerance;
}

// The complaint where two records disagree on a trait.
using Disagreement = std::string (*)(std::string_view name, const std::string& one, const std::string& other);

std::string Quoted(const std::string& value)
{
    return value.empty() ? "missing" : "'" + value + "'";
}

std::string ValuesDiffer(std::string_view name, const std::string& one, const std::string& other)
{
    return std::string(name) + " is " + Quoted(one) + " in one and " + Quoted(other) + " in another";
}

std::string StatedInOnlyOne(std::string_view name, const std::string&, const std::string&)
{
    return std::string(name) + " are stated in one and missing in another";
}

struct Trait {
    std::string_view name;
    Shown show;
    Agreement agree = nullptr;
    Disagreement complain = ValuesDiffer;
};

constexpr Trait kTraits[] = {
    {"Make", TextOf},
    {"Model", TextOf},
    {"Lens", TextOf},
    {"LensInfo", WholeTextOf, AgreeWhereStated},
    {"DeveloProfile", FlagOf},
    {"SensorFormatFactor", PositiveTextOf, AreOneSensor},
    {"the kind of model", ModelSetNameOf},
    {"the FocalLengthX and FocalLengthY of the models applied", FocalLengthsOf, nullptr, StatedInOnlyOne},
};

bool Agree(const Trait& trait, const Xmp::Node& a, const Xmp::Node& b)
{
    return trait.agree ? trait.agree(a, b, trait.name) : trait.show(a, trait.name) == trait.show(b, trait.name);
}

// The filter's order of a profile's records: each key, in turn, compares two of them as negative, 0 or positive.
using Comparison = int (*)(const Xmp::Node& a, const Xmp::Node& b, std::string_view name);

int CompareTexts(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    return TextOf(a, name).compare(TextOf(b, name));
}

int CompareStated(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    const std::string one = WholeTextOf(a, name), other = WholeTextOf(b, name);
    return one.empty() || other.empty() ? 0 : one.compare(other);
}

// Focal lengths and apertures within a hundredth of each other are the same shot.
int CompareShots(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    const float one = PositiveOf(a, name), other = PositiveOf(b, name);
    return std::abs(one - other) < 0.01f ? 0 : other > one ? -1 : 1;
}

int ComparePixelCounts(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    constexpr double kMost = std::numeric_limits<uint32_t>::max();
    const auto count = [&](const Xmp::Node& record) {
        return std::floor(std::clamp(record.GetReal(kCamera[name]).value_or(0), 0.0, kMost) + 0.5);
    };
    const double one = count(a), other = count(b);
    return one < other ? -1 : other < one ? 1 : 0;
}

int CompareDistances(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    const float one = PositiveOf(a, name), other = PositiveOf(b, name);
    return std::abs(one - other) <= kNegligible ? 0 : one < other ? -1 : 1;
}

int CompareRawFirst(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    const bool one = a.GetBoolean(kCamera[name]).value_or(false), other = b.GetBoolean(kCamera[name]).value_or(false);
    return one == other ? 0 : one ? -1 : 1;
}

constexpr std::pair<std::string_view, Comparison> kOrder[] = {
    {"Make", CompareTexts},
    {"Model", CompareTexts},
    {"Lens", CompareTexts},
    {"LensInfo", CompareStated},
    {"FocalLength", CompareShots},
    {"ApertureValue", CompareShots},
    {"ImageWidth", ComparePixelCounts},
    {"ImageLength", ComparePixelCounts},
    {"FocusDistance", CompareDistances},
    {"DeveloProfile", CompareRawFirst},
};

bool IsOrderedBefore(const Xmp::Node& a, const Xmp::Node& b)
{
    for (const auto& [name, compare] : kOrder) {
        if (const int order = compare(a, b, name))
            return order < 0;
    }
    return false;
}

// As the filter keeps them: each goes before the first that it is ordered before, and ties stay as they came.
std::vector<const Xmp::Node*> InTheFiltersOrder(const std::vector<const Xmp::Node*>& records)
{
    std::vector<const Xmp::Node*> ordered;
    for (const Xmp::Node* record : records) {
        const auto comesLater = [&](const Xmp::Node* held) { return IsOrderedBefore(*record, *held); };
        ordered.insert(std::ranges::find_if(ordered, comesLater), record);
    }
    return ordered;
}

// The filter measures every record against the first in its order, and refuses the file where one does not agree
// with that one. Sameness within a tolerance is not transitive, so the first has to be the filter's own.
void CheckAgreement(std::span<const Xmp::Node* const> records, const Trait& trait)
{
    const Xmp::Node& first = *records.front();
    const auto other = std::ranges::find_if(records, [&](auto* record) { return !Agree(trait, first, *record); });
    if (other == records.end())
        return;
    throw BadInput("its records are not of one lens on one camera: " +
                   trait.complain(trait.name, trait.show(first, trait.name), trait.show(**other, trait.name)));
}

} // namespace

void CheckProfileRecords(std::string_view document)
{
    std::vector<const Xmp::Node*> usable;
    const Xmp::Node profile = Xmp::Parse(document);
    for (const Xmp::Node& record : profile.GetItems(kEditor["CameraProfiles"])) {
        if (IsUsable(record))
            usable.push_back(&record);
    }
    if (usable.empty()) {
        throw BadInput("has no record that the filter can use: each needs a PerspectiveModel or FisheyeModel of "
                       "Version 1 or more, whose ImageXCenter and ImageYCenter lie from 0 to 1");
    }
    const std::vector<const Xmp::Node*> ordered = InTheFiltersOrder(usable);
    for (const Trait& trait : kTraits)
        CheckAgreement(ordered, trait);
}

} // namespace StandIn
