// The host's handles, buffers, resources and properties.
#include "host/adapter/HostCalls.h"
#include "host/adapter/TavenirPlugin.h"
#include "runtime/errors/TavenirError.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

void ThrowIfHostError(Error error)
{
    if (error != kNoError)
        throw CTavenirError(error);
}

template <typename Memory>
Memory* RequireMemory(Memory* memory)
{
    if (!memory)
        throw CTavenirError(kOutOfMemory);
    return memory;
}

template <typename Table>
bool IsWhole(const Table* table)
{
    return table && table->count >= Table::kRequiredCount;
}

} // namespace

bool CTavenirPlugin::HasBufferProcs() const
{
    return HasProcedures(GetBufferProcs(), &BufferProcs::allocate, &BufferProcs::lock, &BufferProcs::unlock,
                         &BufferProcs::free, &BufferProcs::getSpace);
}

bool CTavenirPlugin::HasHandleProcs() const
{
    return HasProcedures(GetHandleProcs(), &HandleProcs::create, &HandleProcs::dispose, &HandleProcs::getSize,
                         &HandleProcs::setSize, &HandleProcs::lock, &HandleProcs::unlock, &HandleProcs::recoverSpace);
}

bool CTavenirPlugin::HasResourceProcs() const
{
    return HasHandleProcs() && HasProcedures(GetResourceProcs(), &ResourceProcs::getCount, &ResourceProcs::get,
                                             &ResourceProcs::remove, &ResourceProcs::add);
}

bool CTavenirPlugin::HasPropertyProcs() const
{
    return HasHandleProcs() && HasProcedures(GetPropertyProcs(), &PropertyProcs::get, &PropertyProcs::set);
}

bool CTavenirPlugin::HasDescriptorReadProcs() const
{
    const DescriptorParameters* parameters = GetDescriptorParameters();
    return HasHandleProcs() && parameters && parameters->descriptor && IsWhole(parameters->readProcs);
}

bool CTavenirPlugin::HasDescriptorWriteProcs() const
{
    const DescriptorParameters* parameters = GetDescriptorParameters();
    return HasHandleProcs() && parameters && IsWhole(parameters->writeProcs);
}

Handle CTavenirPlugin::NewHandle(int32_t size) const
{
    return RequireMemory(CallHost(GetHandleProcs(), &HandleProcs::create, size));
}

void CTavenirPlugin::DisposeHandle(Handle handle) const
{
    if (handle)
        CallHost(GetHandleProcs(), &HandleProcs::dispose, handle);
}

void CTavenirPlugin::DisposeRegularHandle(Handle handle) const
{
    if (const auto disposeRegular = FindProcedure(GetHandleProcs(), &HandleProcs::disposeRegular);
        disposeRegular && handle)
        disposeRegular(handle);
    else
        DisposeHandle(handle);
}

int32_t CTavenirPlugin::GetHandleSize(Handle handle) const
{
    return CallHost(GetHandleProcs(), &HandleProcs::getSize, handle);
}

void CTavenirPlugin::SetHandleSize(Handle handle, int32_t size) const
{
    ThrowIfHostError(CallHost(GetHandleProcs(), &HandleProcs::setSize, handle, size));
}

char* CTavenirPlugin::LockHandle(Handle handle, bool moveHigh) const
{
    return CallHost(GetHandleProcs(), &HandleProcs::lock, handle, moveHigh);
}

void CTavenirPlugin::UnlockHandle(Handle handle) const
{
    CallHost(GetHandleProcs(), &HandleProcs::unlock, handle);
}

void CTavenirPlugin::RecoverSpace(int32_t size) const
{
    CallHost(GetHandleProcs(), &HandleProcs::recoverSpace, size);
}

BufferId CTavenirPlugin::AllocateBuffer(int32_t size) const
{
    BufferId buffer = nullptr;
    ThrowIfHostError(CallHost(GetBufferProcs(), &BufferProcs::allocate, size, &buffer));
    return RequireMemory(buffer);
}

char* CTavenirPlugin::LockBuffer(BufferId buffer, bool moveHigh) const
{
    return CallHost(GetBufferProcs(), &BufferProcs::lock, buffer, moveHigh);
}

void CTavenirPlugin::UnlockBuffer(BufferId buffer) const
{
    CallHost(GetBufferProcs(), &BufferProcs::unlock, buffer);
}

void CTavenirPlugin::FreeBuffer(BufferId buffer) const
{
    if (buffer)
        CallHost(GetBufferProcs(), &BufferProcs::free, buffer);
}

int32_t CTavenirPlugin::GetBufferSpaceFromHost() const
{
    return CallHost(GetBufferProcs(), &BufferProcs::getSpace);
}

int16_t CTavenirPlugin::CountResources(uint32_t type) const
{
    return CallHost(GetResourceProcs(), &ResourceProcs::getCount, type);
}

Handle CTavenirPlugin::GetResource(uint32_t type, int16_t index) const
{
    return CallHost(GetResourceProcs(), &ResourceProcs::get, type, index);
}

void CTavenirPlugin::DeleteResource(uint32_t type, int16_t index) const
{
    CallHost(GetResourceProcs(), &ResourceProcs::remove, type, index);
}

void CTavenirPlugin::AddResource(uint32_t type, Handle data) const
{
    ThrowIfHostError(CallHost(GetResourceProcs(), &ResourceProcs::add, type, data));
}

std::optional<intptr_t> CTavenirPlugin::GetSimpleProperty(uint32_t signature, uint32_t key, int32_t index) const
{
    intptr_t value = 0;
    Handle unwanted = nullptr;
    if (!HostCallSucceeds(GetPropertyProcs(), &PropertyProcs::get, signature, key, index, &value, &unwanted))
        return std::nullopt;
    DisposeHandle(unwanted);
    return value;
}

void CTavenirPlugin::SetSimpleProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t value) const
{
    CallHost(GetPropertyProcs(), &PropertyProcs::set, signature, key, index, value, nullptr);
}

Handle CTavenirPlugin::GetComplexProperty(uint32_t signature, uint32_t key, int32_t index) const
{
    Handle value = nullptr;
    const bool known =
        HostCallSucceeds(GetPropertyProcs(), &PropertyProcs::get, signature, key, index, nullptr, &value);
    return known ? value : nullptr;
}

void CTavenirPlugin::SetComplexProperty(uint32_t signature, uint32_t key, int32_t index, Handle value) const
{
    CallHost(GetPropertyProcs(), &PropertyProcs::set, signature, key, index, 0, value);
}

int32_t CTavenirPlugin::GetHostTileSize() const
{
    constexpr intptr_t kUsualTileSize = 16384;
    return static_cast<int32_t>(GetSimpleProperty(Signature::kTavenir, Property::kTileSize).value_or(kUsualTileSize));
}

bool CTavenirPlugin::IsPlayInProgress() const
{
    return GetSimpleProperty(Signature::kTavenir, Property::kPlayInProgress).value_or(0) != 0;
}

bool CTavenirPlugin::PlayModeIsOne() const
{
    const DescriptorParameters* parameters = GetDescriptorParameters();
    return !parameters || parameters->playMode == PlayMode::kDialog;
}

bool CTavenirPlugin::PlayModeIsTwo() const
{
    const DescriptorParameters* parameters = GetDescriptorParameters();
    return parameters && parameters->playMode == PlayMode::kSilent;
}

void CTavenirPlugin::BeginHostWatch() const
{
    SetSimpleProperty(Signature::kTavenir, Property::kWatch, 0, true);
}

void CTavenirPlugin::EndHostWatch() const
{
    SetSimpleProperty(Signature::kTavenir, Property::kWatch, 0, false);
}

} // namespace Orvalo
