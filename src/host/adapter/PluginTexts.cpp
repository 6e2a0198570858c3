// Localized texts from the host, through whichever of its text suites it offers.
#include "host/adapter/TavenirPlugin.h"
#include "runtime/ScopeGuard.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

// The host counts the terminator.
CString FromHostText(std::wstring_view units)
{
    return units.empty() ? CString() : CString(units.substr(0, units.size() - 1));
}

std::optional<CString> LookUp(const GlossaSuite& strings, const GlossaDictionarySuite& dictionary, PluginRef plugin,
                              const CString& key)
{
    if (!dictionary.lookUp || !strings.getLength || !strings.copy || !strings.release)
        return std::nullopt;

    GlossaString text = nullptr;
    if (dictionary.lookUp(plugin, key.GetTemporaryCString(), &text) != 0)
        return std::nullopt;
    const ScopeGuard release([&] { strings.release(text); });

    const uint32_t length = strings.getLength(text);
    std::wstring units(length, L'\0');
    if (length > 1 && strings.copy(text, units.data(), length, 0) != 0)
        return std::nullopt;
    return FromHostText(units);
}

std::optional<CString> LookUp(const RapidpaneSuite& suite, const CString& key)
{
    constexpr int32_t kCapacity = 4096;
    if (!suite.lookUpText)
        return std::nullopt;

    const std::string_view bytes = key.GetUtf8Bytes().substr(0, UINT8_MAX);
    std::vector<uint8_t> prefixed{static_cast<uint8_t>(bytes.size())};
    prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());

    std::wstring units(kCapacity, L'\0');
    const int32_t length = suite.lookUpText(prefixed.data(), kCapacity, units.data(), 0);
    units.resize(static_cast<size_t>(std::clamp(length, 0, kCapacity)));
    return FromHostText(units);
}

} // namespace

bool CTavenirPlugin::LookupExternalString(CString& text)
{
    if (!std::exchange(mHasTriedTextSuites, true)) {
        GetGlossaSuite();
        GetGlossaDictionarySuite();
        GetRapidpaneSuite();
    }

    std::optional<CString> answer;
    if (mGlossa.Get() && mGlossaDictionary.Get())
        answer = LookUp(*mGlossa.Get(), *mGlossaDictionary.Get(), GetPluginRef(), text);
    else if (mRapidpane.Get())
        answer = LookUp(*mRapidpane.Get(), text);

    if (answer)
        text = *answer;
    return answer.has_value();
}

} // namespace Orvalo
