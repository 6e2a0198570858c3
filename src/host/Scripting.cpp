/*
 * Converts the correction settings to and from a host descriptor. A single list, ForEachKey, pairs
 * keys with fields and drives both directions: the caller's visitor gets mutable fields when
 * reading and const ones when writing, and overloads of Read and Write pick the form by the
 * field's type. The reader and the writer each own a host token, null when the host gave none, and
 * their calls then do nothing. Reading must take a key with NextKey before its value, because the
 * getters name no key. The host's parameter block owns the finished descriptor, and
 * ReplaceDescriptor disposes of the one it displaces.
 */
#include "host/Scripting.h"

#include "correction/profiles/LensCameraProfiles.h"
#include "host/adapter/HostCalls.h"
#include "host/adapter/HostHandle.h"

using namespace Orvalo;
using namespace Tavenir;

namespace Project {
namespace {

// In the order in which they are recorded. A field's type decides the form of its value. The terminology resource
// (resources/plugin) gives the keys their names.
void ForEachKey(auto& settings, auto visit)
{
    // One line here is enough to have a setting both recorded and played back, provided that its
    // type has a Read and a Write. Changing a key cuts the field off from actions already recorded
    // with it.
    visit(Code("LnAg"), settings.autoGeometric);
    visit(Code("LnAc"), settings.autoChromatic);
    visit(Code("LnAv"), settings.autoVignette);
    visit(Code("LnAs"), settings.autoScale);
    visit(Code("LnIp"), settings.profileInterpolation);
    visit(Code("LnFo"), settings.focusDistance);
    visit(Code("LnPp"), settings.profilePath);
    visit(Code("LnPr"), settings.profile);
    visit(Code("LnIa"), settings.distortAmount);
    visit(Code("LnI0"), settings.distortCoefficient[0]);
    visit(Code("LnI1"), settings.distortCoefficient[1]);
    visit(Code("LnI2"), settings.distortCoefficient[2]);
    visit(Code("LnI3"), settings.distortCoefficient[3]);
    visit(Code("LnRa"), settings.rotationAngle);
    visit(Code("LnVp"), settings.verticalPerspective);
    visit(Code("LnHp"), settings.horizontalPerspective);
    visit(Code("LnSi"), settings.imageScale);
    visit(Code("LnFt"), settings.fillType);
    visit(Code("LnSb"), settings.vignetteAmount);
    visit(Code("LnSt"), settings.vignetteMidpoint);
    visit(Code("LnRc"), settings.aberrationRedCyan);
    visit(Code("LnGm"), settings.aberrationGreenMagenta);
    visit(Code("LnBy"), settings.aberrationBlueYellow);
    visit(Code("LnNa"), settings.gridSize);
    visit(Code("LnIh"), settings.gridMoveX);
    visit(Code("LnIv"), settings.gridMoveY);
    visit(Code("LnIs"), settings.gridColor);
    visit(Code("LnNm"), settings.gridFlags);
}

// One colour channel in the host's colour object, and how far its byte is shifted within argb.
struct ColorComponent {
    uint32_t key;
    int shift;
};

constexpr ColorComponent kColorComponents[] = {{RgbColor::kRed, 16}, {RgbColor::kGreen, 8}, {RgbColor::kBlue, 0}};

// Converting a double beyond the range of int32_t is undefined, so such a value, and NaN, for
// which the comparison is false, gives 0. Otherwise the fraction is dropped and the low byte kept:
// 127.9 gives 127, and 300 gives 44.
uint32_t LowByteOf(double component)
{
    return std::abs(component) < INT32_MAX ? static_cast<int32_t>(component) & 0xFF : 0;
}

// Reading a profile fills in absent models and rounds a blended vignette. Recorded in that form from the start, it
// stays the same however often the action is played.
TCameraProfile AsReadBack(const TCameraProfile& profile)
{
    std::string document;
    // If the profile cannot be written, or its document yields no profile, it is used as it came.
    return profile.WriteXmp(document) ? ReadChosenProfile(document).value_or(profile) : profile;
}

// A value that the host cannot give in the form asked for, or that its field cannot hold, leaves the field as it was.
class DescriptorReader {
public:
    DescriptorReader(const CTavenirPlugin& plugin, Handle descriptor)
        : mPlugin(plugin),
          mProcs(plugin.GetDescriptorParameters()->readProcs),
          mToken(CallHost(mProcs, &ReadDescriptorProcs::open, descriptor, nullptr))
    {
    }
    // A copy would close the same token a second time.
    DescriptorReader(const DescriptorReader&) = delete;
    DescriptorReader& operator=(const DescriptorReader&) = delete;
    ~DescriptorReader()
    {
        if (IsOpen())
            CallHost(mProcs, &ReadDescriptorProcs::close, mToken);
    }

    bool IsOpen() const { return mToken != nullptr; }

    // Empty at the end of the descriptor and also when it never opened, so loops need no check of
    // their own. The host's call fills in type and flags as well, but the field decides which
    // getter is used.
    std::optional<uint32_t> NextKey() const
    {
        uint32_t key = 0;
        uint32_t type = 0;
        int32_t flags = 0;
        const bool found = IsOpen() && CallHost(mProcs, &ReadDescriptorProcs::nextKey, mToken, &key, &type, &flags);
        return found ? std::optional(key) : std::nullopt;
    }

    void Read(bool& field) const { field = Get(&ReadDescriptorProcs::getBoolean).value_or(field) != 0; }
    void Read(int32_t& field) const { field = Get(&ReadDescriptorProcs::getInteger).value_or(field); }
    void Read(std::string& field) const { field = GetText().value_or(field); }
    void Read(TCameraProfile& field) const { field = ReadChosenProfile(GetText().value_or("")).value_or(field); }

    // The settings hold reals in single precision, where a larger one would be infinite.
    void Read(float& field) const
    {
        const std::optional<double> value = Get(&ReadDescriptorProcs::getFloat);
        // NaN and infinity fail this comparison too, and leave the field alone.
        if (value && std::abs(*value) <= std::numeric_limits<float>::max())
            field = static_cast<float>(*value);
    }

    void Read(FillType& field) const
    {
        if (const std::optional<int32_t> number = Get(&ReadDescriptorProcs::getInteger))
            field = FillType{*number};
    }

    void Read(Flags<GridFlag>& field) const
    {
        // Only the show flag is recorded; the other grid flags keep their present state.
        if (const std::optional<uint8_t> show = Get(&ReadDescriptorProcs::getBoolean))
            field.Set(GridFlag::kShow, *show != 0);
    }

    void Read(CColor& field) const
    {
        uint32_t objectClass = 0;
        Handle object = nullptr;
        if (HostCallSucceeds(mProcs, &ReadDescriptorProcs::getObject, mToken, &objectClass, &object) && object) {
            // Declared before the nested reader, which is a temporary that closes its token at the
            // end of its statement. The object's handle is therefore disposed of only after that.
            const HostHandle owned = AdoptHandle(mPlugin, object);
            DescriptorReader(mPlugin, object).ReadGridColor(field);
        }
    }

private:
    // Value is deduced from the getter's signature. The getter fetches the value belonging to the
    // key that NextKey gave last.
    template <typename Value>
    std::optional<Value> Get(Error (*ReadDescriptorProcs::*getter)(ReadToken, Value*)) const
    {
        Value value{};
        return HostCallSucceeds(mProcs, getter, mToken, &value) ? std::optional(value) : std::nullopt;
    }

    std::optional<std::string> GetText() const
    {
        const std::optional<Handle> text = Get(&ReadDescriptorProcs::getText);
        if (!text)
            return std::nullopt;
        // The temporary owner lives until the end of the statement, so the string is built before
        // the handle is disposed of.
        return StringFromHandle(mPlugin, AdoptHandle(mPlugin, *text).get());
    }

    void ReadGridColor(CColor& color) const
    {
        while (const std::optional<uint32_t> key = NextKey()) {
            const auto component = std::ranges::find(kColorComponents, *key, &ColorComponent::key);
            if (component == std::end(kColorComponents))
                continue;
            // Replaces one byte and keeps the others: with argb 0xFF112233, a green of 128 gives
            // 0xFF118033. The top byte has no key and stays as it was.
            if (const std::optional<double> value = Get(&ReadDescriptorProcs::getFloat))
                color.argb = (color.argb & ~(0xFFu << component->shift)) | LowByteOf(*value) << component->shift;
        }
    }

    const CTavenirPlugin& mPlugin;
    // Must stay declared before mToken, since members are initialised in this order and opening
    // the token uses the table.
    const ReadDescriptorProcs* mProcs;
    ReadToken mToken;
};

class DescriptorWriter {
public:
    explicit DescriptorWriter(const CTavenirPlugin& plugin)
        : mPlugin(plugin),
          mProcs(plugin.GetDescriptorParameters()->writeProcs),
          mToken(CallHost(mProcs, &WriteDescriptorProcs::open))
    {
    }
    DescriptorWriter(const DescriptorWriter&) = delete;
    DescriptorWriter& operator=(const DescriptorWriter&) = delete;
    // A writer given up early, for instance by an exception, still closes its token, and the
    // resulting descriptor is disposed of with the returned owner.
    ~DescriptorWriter() { Close(); }

    // Null when the host would not make the descriptor.
    HostHandle Close()
    {
        Handle descriptor = nullptr;
        // The token is cleared as it is handed over, so a second Close, such as the destructor's,
        // does not reach the host and returns null.
        if (mToken)
            CallHost(mProcs, &WriteDescriptorProcs::close, std::exchange(mToken, nullptr), &descriptor);
        return AdoptHandle(mPlugin, descriptor);
    }

    void Write(uint32_t key, bool value) const { Put(&WriteDescriptorProcs::putBoolean, key, value); }
    void Write(uint32_t key, int32_t value) const { Put(&WriteDescriptorProcs::putInteger, key, value); }
    // Takes the float settings too, since promotion to double is preferred to the conversions that
    // the other overloads would need. The host gets a pointer to the parameter, which lives only
    // for this call.
    void Write(uint32_t key, double value) const { Put(&WriteDescriptorProcs::putFloat, key, &value); }
    void Write(uint32_t key, FillType value) const { Write(key, static_cast<int32_t>(value)); }
    void Write(uint32_t key, Flags<GridFlag> value) const { Write(key, value.Has(GridFlag::kShow)); }
    void Write(uint32_t key, CColor value) const { WriteGridColor(key, value); }

    void Write(uint32_t key, const std::string& text) const
    {
        // Empty text gets no key, and a reader then leaves the field alone.
        if (!text.empty())
            Put(&WriteDescriptorProcs::putText, key, NewHandleFromString(mPlugin, text).get());
    }

    void Write(uint32_t key, const TCameraProfile& profile) const
    {
        if (std::string document; AsReadBack(profile).WriteXmp(document))
            Write(key, document);
    }

private:
    // Without a token the value is dropped; the caller learns of it from the null that Close
    // returns.
    void Put(auto putter, auto... arguments) const
    {
        if (mToken)
            CallHost(mProcs, putter, mToken, arguments...);
    }

    void WriteGridColor(uint32_t key, CColor color) const
    {
        DescriptorWriter object(mPlugin);
        // The shift comes before the mask: green in 0x00FF8000 is 0xFF80 & 0xFF, which is 128. The
        // cast is needed to choose the overload, as an unsigned value would fit several equally
        // well.
        for (const ColorComponent& component : kColorComponents)
            object.Write(component.key, static_cast<double>(color.argb >> component.shift & 0xFF));
        if (const HostHandle descriptor = object.Close())
            Put(&WriteDescriptorProcs::putObject, key, RgbColor::kClass, descriptor.get());
    }

    const CTavenirPlugin& mPlugin;
    const WriteDescriptorProcs* mProcs;
    WriteToken mToken;
};

bool ReadDescriptor(const CTavenirPlugin& plugin, Handle descriptor, PCorrectionSettings& settings)
{
    const DescriptorReader reader(plugin, descriptor);
    while (const std::optional<uint32_t> found = reader.NextKey()) {
        // The whole list is searched for each key found, so the order in the descriptor does not
        // matter. A key that is not listed matches nothing and is passed over, and for a repeated
        // key the last usable value stands.
        ForEachKey(settings, [&](uint32_t key, auto& field) {
            if (key == found)
                reader.Read(field);
        });
    }
    // An opened descriptor counts as read even if it held none of our keys.
    return reader.IsOpen();
}

// Takes ownership of the new descriptor, which may be null, and disposes of the old one once it is
// out of the parameter block.
void ReplaceDescriptor(const CTavenirPlugin& plugin, Handle descriptor)
{
    plugin.DisposeHandle(std::exchange(plugin.GetDescriptorParameters()->descriptor, descriptor));
}

} // namespace

bool ReadScriptingParameters(const CTavenirPlugin& plugin, PCorrectionSettings& settings)
{
    // The procedures are checked first, because the code after this uses the descriptor parameters
    // without testing the pointer.
    if (!plugin.HasDescriptorReadProcs() ||
        !ReadDescriptor(plugin, plugin.GetDescriptorParameters()->descriptor, settings))
        return false;
    // ReadDescriptor has closed its token by now, so the descriptor is no longer being read when
    // it is disposed of.
    ReplaceDescriptor(plugin, nullptr);
    return true;
}

void WriteScriptingParameters(const CTavenirPlugin& plugin, const PCorrectionSettings& settings)
{
    if (!plugin.HasDescriptorWriteProcs())
        return;

    plugin.GetDescriptorParameters()->recordMode = 0;
    DescriptorWriter writer(plugin);
    ForEachKey(settings, [&](uint32_t key, const auto& field) { writer.Write(key, field); });
    // Release hands ownership to the parameter block; otherwise the local owner would dispose of a
    // descriptor that the host still holds.
    if (HostHandle descriptor = writer.Close())
        ReplaceDescriptor(plugin, descriptor.release());
}

} // namespace Project
