#include "standin/files/ProfileRecords.h"

#include "standin/BadInput.h"
#include "xmp/Packet.h"

#include <algorithm>
#include <cmath>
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

// The geometric model's centre, as fractions of the picture's sides, has to lie on the picture.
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

struct Trait {
    std::string_view name;
    Shown show;
    Agreement agree = nullptr;
};

std::string TextOf(const Xmp::Node& record, std::string_view name)
{
    return std::string(Xmp::TrimWhitespace(record.GetText(kCamera[name]).value_or("")));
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
    const std::string one = TextOf(a, name), other = TextOf(b, name);
    return one.empty() || other.empty() || one == other;
}

// Two measurements of one camera may give its crop factor a little differently.
bool AreOneSensor(const Xmp::Node& a, const Xmp::Node& b, std::string_view name)
{
    constexpr float kTolerance = 0.05f;
    return std::abs(PositiveOf(a, name) - PositiveOf(b, name)) <= kTolerance;
}

constexpr Trait kTraits[] = {
    {"Make", TextOf},
    {"Model", TextOf},
    {"Lens", TextOf},
    {"LensInfo", TextOf, AgreeWhereStated},
    {"DeveloProfile", FlagOf},
    {"SensorFormatFactor", PositiveTextOf, AreOneSensor},
    {"the kind of model", ModelSetNameOf},
};

bool Agree(const Trait& trait, const Xmp::Node& a, const Xmp::Node& b)
{
    return trait.agree ? trait.agree(a, b, trait.name) : trait.show(a, trait.name) == trait.show(b, trait.name);
}

std::string Quoted(const std::string& value)
{
    return value.empty() ? "missing" : "'" + value + "'";
}

// The filter measures every record against one of them. Only where none of them would do is the file sure to be
// refused: so nothing is refused here that the filter takes.
void CheckAgreement(std::span<const Xmp::Node* const> records, const Trait& trait)
{
    const auto agreesWithAll = [&](const Xmp::Node* record) {
        return std::ranges::all_of(records, [&](const Xmp::Node* other) { return Agree(trait, *record, *other); });
    };
    if (std::ranges::any_of(records, agreesWithAll))
        return;
    const Xmp::Node& first = *records.front();
    const Xmp::Node& other =
        **std::ranges::find_if(records, [&](auto* record) { return !Agree(trait, first, *record); });
    throw BadInput("its records are not of one lens on one camera: " + std::string(trait.name) + " is " +
                   Quoted(trait.show(first, trait.name)) + " in one and " + Quoted(trait.show(other, trait.name)) +
                   " in another");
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
    for (const Trait& trait : kTraits)
        CheckAgreement(usable, trait);
}

} // namespace StandIn
