#include "standin/services/Properties.h"

namespace StandIn {

using namespace Tavenir;

namespace {

constexpr intptr_t kHostVersion = 12 << 16;
constexpr intptr_t kTileBytes = 128 * 128;

} // namespace

Properties::Properties(FilterRecord& record, Memory& memory, const RunOptions& options)
    : mMemory(memory), mXmpPacket(options.xmpPacket)
{
    static constexpr PropertyProcs kProcs = {
        .version = 1,
        .count = 2,
        .get = Serve<&Properties::Get>(),
        .set = Serve<&Properties::Set>(),
    };
    record.propertyProcs = &kProcs;
    mSimple = {
        {Property::kVersion, kHostVersion},
        {Property::kTileSize, kTileBytes},
        {Property::kPlayInProgress, options.playing},
        {Property::kToolTips, options.showsToolTips},
        {Property::kWatch, false},
    };
}

const FeatureSuite& Properties::Features()
{
    static constexpr FeatureSuite kSuite = {
        [](const char* key) -> uint8_t { return std::string_view(key) == Feature::kStandardEdition; }};
    return kSuite;
}

const HelpSuite& Properties::Help()
{
    static constexpr HelpSuite kSuite = {.isMinora = []() -> uint8_t { return false; }};
    return kSuite;
}

void Properties::Get(uint32_t signature, uint32_t key, int32_t, intptr_t* simple, Handle* complex)
{
    MayFail(Call::kGetProperty);
    if (signature != Signature::kTavenir)
        throw Refusal();
    if (key == Property::kXmpPacket && complex && !mXmpPacket.empty())
        *complex = mMemory.MakeHandle(mXmpPacket);
    else if (mSimple.contains(key) && simple)
        *simple = mSimple[key];
    else
        throw Refusal();
}

void Properties::Set(uint32_t signature, uint32_t key, int32_t, intptr_t simple, Handle)
{
    if (signature != Signature::kTavenir || key != Property::kWatch)
        throw Refusal();
    mSimple[key] = simple;
}

} // namespace StandIn
