/*
 * Finds translations for the plug-in's text keys in a table filled from the run's options. Keys
 * are reduced to their path on the way in and at each lookup, so the different spellings of a key
 * meet. One suite lends strings under tokens, to be copied and released later; the other writes
 * straight into the caller's buffer.
 */
#include "standin/services/Localizer.h"

#include "standin/Text.h"

namespace StandIn {

using namespace Tavenir;

namespace {

// "$$$/Path/Key=Default" and "/Path/Key" both give "/Path/Key".
std::string PathOf(std::string_view key)
{
    constexpr std::string_view kMark = "$$$";
    if (key.starts_with(kMark))
        key.remove_prefix(kMark.size());
    // Without an equals sign, find gives npos and substr keeps the whole key.
    return std::string(key.substr(0, key.find('=')));
}

std::wstring DefaultTextOf(std::string_view key)
{
    // Only the first equals sign divides: "/A=b=c" has the default "b=c".
    const size_t equals = key.find('=');
    return ToUtf16(equals == std::string_view::npos ? "" : key.substr(equals + 1));
}

} // namespace

Localizer::Localizer(const RunOptions& options)
{
    for (const auto& [key, text] : options.texts)
        mTexts[PathOf(key)] = ToUtf16(text);
}

const GlossaSuite& Localizer::Strings()
{
    static constexpr GlossaSuite kSuite = {
        .release = Serve<&Localizer::Release>(),
        .getLength = Serve<&Localizer::GetLength>(),
        .copy = Serve<&Localizer::Copy>(),
    };
    return kSuite;
}

const GlossaDictionarySuite& Localizer::Dictionary()
{
    static constexpr GlossaDictionarySuite kSuite = {.lookUp = Serve<&Localizer::LookUp>()};
    return kSuite;
}

const RapidpaneSuite& Localizer::Rapidpane()
{
    static constexpr RapidpaneSuite kSuite = {.lookUpText = Serve<&Localizer::LookUpCounted>()};
    return kSuite;
}

std::optional<std::wstring> Localizer::Translate(std::string_view key) const
{
    const auto text = mTexts.find(PathOf(key));
    // An empty translation still counts as found; only a missing key gives nullopt.
    return text == mTexts.end() ? std::nullopt : std::optional(text->second);
}

void Localizer::LookUp(PluginRef, const char* key, GlossaString* text)
{
    MayFail(Call::kLookUpText);
    const auto translation = Translate(key);
    if (!translation)
        throw Refusal();
    *text = mStrings.Lend(*translation);
}

void Localizer::Copy(GlossaString text, wchar_t* buffer, uint32_t capacity, uint8_t)
{
    MayFail(Call::kLookUpText);
    Require(capacity >= GetLength(text), "a buffer too short for its string");
    buffer[mStrings[text].copy(buffer, capacity)] = L'\0';
}

// This suite has no way to say "not found", so a key without a translation is answered with its own default text.
int32_t Localizer::LookUpCounted(const uint8_t* countedKey, int32_t capacity, wchar_t* buffer, int32_t)
{
    Require(capacity > 0, "a buffer too short for any string");
    // The first byte holds the length, so a key has at most 255 bytes and needs no terminator.
    const std::string_view key(reinterpret_cast<const char*>(countedKey + 1), countedKey[0]);
    // Long text is cut to leave room for the terminator: "Cancel" with a capacity of 5 becomes
    // "Canc", and 5 is returned.
    const size_t length = Translate(key).value_or(DefaultTextOf(key)).copy(buffer, capacity - 1);
    buffer[length] = L'\0';
    return length + 1;
}

} // namespace StandIn
