#include "standin/services/Scripting.h"

namespace StandIn {

using namespace Tavenir;

namespace {

// In the order of Descriptor::Value's alternatives.
constexpr uint32_t kValueTypes[] = {ValueType::kBoolean, ValueType::kInteger, ValueType::kFloat, ValueType::kText,
                                    ValueType::kObject};

} // namespace

Scripting::Scripting(FilterRecord& record, Memory& memory, const RunOptions& options) : mMemory(memory)
{
    static constexpr ReadDescriptorProcs kReadProcs = {
        .count = ReadDescriptorProcs::kRequiredCount,
        .open = Serve<&Scripting::OpenReader>(),
        .close = Serve<&Scripting::CloseReader>(),
        .nextKey = Serve<&Scripting::NextKey>(),
        .getInteger = Serve<&Scripting::GetInteger>(),
        .getFloat = Serve<&Scripting::GetFloat>(),
        .getBoolean = Serve<&Scripting::GetBoolean>(),
        .getText = Serve<&Scripting::GetText>(),
        .getObject = Serve<&Scripting::GetNested>(),
    };
    static constexpr WriteDescriptorProcs kWriteProcs = {
        .count = WriteDescriptorProcs::kRequiredCount,
        .open = Serve<&Scripting::OpenWriter>(),
        .close = Serve<&Scripting::CloseWriter>(),
        .putInteger = Serve<&Scripting::PutInteger>(),
        .putFloat = Serve<&Scripting::PutFloat>(),
        .putBoolean = Serve<&Scripting::PutBoolean>(),
        .putText = Serve<&Scripting::PutText>(),
        .putObject = Serve<&Scripting::PutNested>(),
    };
    mParameters = {
        .playMode = options.showDialog ? PlayMode::kDialog : PlayMode::kSilent,
        .descriptor = options.descriptor ? Wrap(*options.descriptor) : nullptr,
        .writeProcs = &kWriteProcs,
        .readProcs = &kReadProcs,
    };
    record.descriptorParameters = &mParameters;
}

std::optional<Descriptor> Scripting::TakeDescriptor()
{
    const Handle handle = std::exchange(mParameters.descriptor, nullptr);
    if (!handle)
        return std::nullopt;
    try {
        Descriptor descriptor = Unwrap(handle);
        mMemory.DisposeHandle(handle);
        return descriptor;
    } catch (const Misuse&) {
        AccountForException();
        return std::nullopt;
    }
}

void Scripting::ListLeaks(std::vector<std::string>& leaks) const
{
    mReaders.ListLeaks(leaks);
    mWriters.ListLeaks(leaks);
}

// The handle is a real one, since the plug-in disposes of it like any other, but it only stands for the descriptor.
Handle Scripting::Wrap(Descriptor descriptor)
{
    const Handle handle = mMemory.MakeHandle({});
    mDescriptors.emplace(handle, std::move(descriptor));
    return handle;
}

const Descriptor& Scripting::Unwrap(Handle handle)
{
    Require(mMemory.BytesOf(handle).empty() && mDescriptors.contains(handle), "a handle that is no descriptor");
    return mDescriptors[handle];
}

ReadToken Scripting::OpenReader(Handle descriptor, const uint32_t*)
{
    MayFail(Call::kReadDescriptor);
    return mReaders.Lend({Unwrap(descriptor)});
}

bool Scripting::NextKey(ReadToken token, uint32_t* key, uint32_t* type, int32_t* flags)
{
    Reader& reader = mReaders[token];
    if (reader.keysGiven == reader.descriptor.entries.size())
        return false;
    const DescriptorEntry& entry = reader.descriptor.entries[reader.keysGiven++];
    *key = entry.key;
    *type = kValueTypes[entry.value.index()];
    *flags = 0;
    return true;
}

template <typename Stored>
const Stored& Scripting::Get(ReadToken token)
{
    MayFail(Call::kReadDescriptor);
    const Reader& reader = mReaders[token];
    Require(reader.keysGiven > 0, "reading a value before its key");
    const auto* value = std::get_if<Stored>(&reader.descriptor.entries[reader.keysGiven - 1].value);
    if (!value)
        throw Refusal();
    return *value;
}

void Scripting::GetInteger(ReadToken token, int32_t* value)
{
    *value = Get<int32_t>(token);
}

void Scripting::GetFloat(ReadToken token, double* value)
{
    *value = Get<double>(token);
}

void Scripting::GetBoolean(ReadToken token, uint8_t* value)
{
    *value = Get<bool>(token);
}

void Scripting::GetText(ReadToken token, Handle* text)
{
    *text = mMemory.MakeHandle(Get<std::string>(token));
}

void Scripting::GetNested(ReadToken token, uint32_t* objectClass, Handle* descriptor)
{
    const auto& object = Get<Descriptor>(token);
    *objectClass = object.objectClass;
    *descriptor = Wrap(object);
}

WriteToken Scripting::OpenWriter()
{
    MayFail(Call::kWriteDescriptor);
    return mWriters.Lend({});
}

void Scripting::CloseWriter(WriteToken token, Handle* descriptor)
{
    Descriptor written = mWriters.TakeBack(token);
    MayFail(Call::kWriteDescriptor);
    *descriptor = Wrap(std::move(written));
}

void Scripting::Put(WriteToken token, uint32_t key, Descriptor::Value value)
{
    MayFail(Call::kWriteDescriptor);
    mWriters[token].Put(key, std::move(value));
}

void Scripting::PutText(WriteToken token, uint32_t key, Handle text)
{
    Put(token, key, std::string(mMemory.BytesOf(text)));
}

void Scripting::PutNested(WriteToken token, uint32_t key, uint32_t objectClass, Handle descriptor)
{
    Put(token, key, Descriptor{objectClass, Unwrap(descriptor).entries});
}

} // namespace StandIn
