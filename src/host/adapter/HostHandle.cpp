#include "host/adapter/HostHandle.h"

#include "runtime/ScopeGuard.h"
#include "runtime/errors/TavenirError.h"

namespace Orvalo {

HostHandle NewHandleFromString(const CTavenirPlugin& plugin, std::string_view text)
{
    if (!plugin.HasHandleProcs())
        return AdoptHandle(plugin, nullptr);

    HostHandle handle = AdoptHandle(plugin, plugin.NewHandle(static_cast<int32_t>(text.size() + 1)));
    char* bytes = plugin.LockHandle(handle.get());
    if (!bytes)
        throw CTavenirError(Tavenir::kOutOfMemory);
    *std::ranges::copy(text, bytes).out = '\0';
    plugin.UnlockHandle(handle.get());
    return handle;
}

std::string StringFromHandle(const CTavenirPlugin& plugin, Tavenir::Handle handle)
{
    const int32_t size = handle ? plugin.GetHandleSize(handle) : 0;
    const char* bytes = size > 0 ? plugin.LockHandle(handle) : nullptr;
    if (!bytes)
        return {};

    const ScopeGuard unlock([&] { plugin.UnlockHandle(handle); });
    const std::string_view text(bytes, static_cast<size_t>(size));
    return std::string(text.substr(0, text.find_last_not_of('\0') + 1));
}

} // namespace Orvalo
