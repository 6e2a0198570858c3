#include "standin/Plugin.h"

#include "standin/Text.h"
#include "tavenir/PropertyList.h"

#include <algorithm>
#include <cstring>
#include <windows.h>

namespace StandIn {
namespace {

using namespace Tavenir;

std::string_view TakeBytes(std::string_view& bytes, size_t count)
{
    if (count > bytes.size())
        throw std::runtime_error("the plug-in's property list is missing or incomplete");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <typename Value>
Value Take(std::string_view& bytes)
{
    Value value;
    std::memcpy(&value, TakeBytes(bytes, sizeof value).data(), sizeof value);
    return value;
}

template <typename Value>
Value ValueOf(std::string_view bytes)
{
    return Take<Value>(bytes);
}

std::string_view LoadPropertyList(HMODULE module)
{
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(kPluginResourceId), kPropertyListType);
    if (!resource)
        return {};
    const void* data = ::LockResource(::LoadResource(module, resource));
    return {static_cast<const char*>(data), ::SizeofResource(module, resource)};
}

std::map<uint32_t, std::string> ParsePropertyList(std::string_view bytes)
{
    std::map<uint32_t, std::string> properties;
    const int32_t count = Take<PropertyListHeader>(bytes).count;
    for (int32_t i = 0; i < count; ++i) {
        const auto header = Take<PropertyHeader>(bytes);
        const std::string_view data = TakeBytes(bytes, header.length);
        TakeBytes(bytes, -data.size() % sizeof(uint32_t));
        if (header.vendor == Signature::kTavenir)
            properties[header.key] = data;
    }
    return properties;
}

const char* NameInConditions(const PixelFormat& format)
{
    if (format.colorPlanes == 1)
        return format.bits == 8 ? "GrayScaleMode" : "Gray16Mode";
    return format.bits == 8 ? "RGBMode" : "RGB48Mode";
}

} // namespace

Plugin::Plugin(const std::filesystem::path& file) : mModule(::LoadLibraryW(file.c_str()))
{
    const auto module = static_cast<HMODULE>(mModule.get());
    if (!module)
        throw std::runtime_error("cannot load " + ToUtf8(file.native()));

    mProperties = ParsePropertyList(LoadPropertyList(module));
    const FARPROC entry = ::GetProcAddress(module, mProperties[PluginProperty::kEntryPoint].c_str());
    if (!entry || ValueOf<uint32_t>(GetProperty(PluginProperty::kKind)) != kFilterKind)
        throw std::runtime_error(ToUtf8(file.native()) + " is no filter");
    mEntryPoint = reinterpret_cast<EntryPoint>(reinterpret_cast<void*>(entry));
}

void Plugin::Unloader::operator()(void* module) const
{
    ::FreeLibrary(static_cast<HMODULE>(module));
}

std::string_view Plugin::GetProperty(uint32_t key) const
{
    const auto property = mProperties.find(key);
    return property == mProperties.end() ? std::string_view() : property->second;
}

Point32 Plugin::GetMaximumSize() const
{
    return ValueOf<Point32>(GetProperty(PluginProperty::kMaximumSize));
}

bool Plugin::Accepts(const Picture& picture) const
{
    const Point32 limit = GetMaximumSize();
    const std::string_view condition = GetProperty(PluginProperty::kEnabledModes);
    return picture.Width() <= limit.h && picture.Height() <= limit.v &&
           condition.find(NameInConditions(picture.Format())) != std::string_view::npos;
}

} // namespace StandIn
