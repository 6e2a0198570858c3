// Which program the host is, and which version and edition of it.
#include "host/adapter/TavenirPlugin.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

constexpr uint32_t kMinoraSignatures[] = {Signature::kMinora, Code("TVMo"), Code("TrMi"), Code("KalM"), Code("ZKR ")};
// A host that keeps its version under its own signature, and in its own form.
constexpr uint32_t kSelfVersionedHost = Code("Trsl");

constexpr uint32_t Version(uint32_t major, uint32_t minor = 0, uint32_t fix = 0)
{
    return major << 8 | (minor & 0xF) << 4 | (fix & 0xF);
}

constexpr uint32_t FromVersionProperty(uint32_t word)
{
    return Version(word >> 16, word >> 8, word);
}

} // namespace

uint32_t CTavenirPlugin::GetHostSignature() const
{
    if (!mHostSignature)
        mHostSignature = QueryHostSignature();
    return *mHostSignature;
}

uint32_t CTavenirPlugin::QueryHostSignature() const
{
    const uint32_t recorded = GetRecordHostSignature();
    if (recorded == Signature::kAdapter)
        return static_cast<uint32_t>(GetSimpleProperty(Signature::kAdapter, Property::kAdaptedHost).value_or(recorded));
    if (recorded != Signature::kTavenir && recorded != Signature::kUnknown && recorded != 0)
        return recorded;

    const HelpSuite* help = GetHelpSuite();
    return help && help->isMinora && help->isMinora() ? Signature::kMinora : recorded;
}

uint32_t CTavenirPlugin::GetHostVersion() const
{
    if (!mHostVersion)
        mHostVersion = QueryHostVersion();
    return *mHostVersion;
}

uint32_t CTavenirPlugin::QueryHostVersion() const
{
    const uint32_t signature = GetHostSignature();
    if (signature == kSelfVersionedHost)
        return static_cast<uint32_t>(GetSimpleProperty(signature, Property::kVersion).value_or(0x10000));
    if (GetRecordHostSignature() == Signature::kAdapter)
        return static_cast<uint32_t>(
            GetSimpleProperty(Signature::kAdapter, Property::kAdaptedVersion).value_or(Version(1)));
    if (signature != Signature::kTavenir && signature != Signature::kMinora)
        return Version(1);

    if (const auto word = GetSimpleProperty(Signature::kTavenir, Property::kVersion))
        return FromVersionProperty(static_cast<uint32_t>(*word));
    // A host too old to say is told by whether it has large documents.
    const uint32_t firstWithLargeDocuments = signature == Signature::kTavenir ? 8 : 3;
    return Version(Has32BitCoordinates() ? firstWithLargeDocuments : firstWithLargeDocuments - 1);
}

bool CTavenirPlugin::IsMinoraHost() const
{
    return std::ranges::count(kMinoraSignatures, GetHostSignature()) != 0;
}

bool CTavenirPlugin::HasFeature(const char* key) const
{
    const FeatureSuite* features = GetFeatureSuite();
    return features && features->hasFeature && features->hasFeature(key);
}

} // namespace Orvalo
