// Owning a handle of the host's memory, and carrying texts in one.
#pragma once

#include "host/adapter/TavenirPlugin.h"

#include <string>
#include <string_view>

namespace Orvalo {

struct HostHandleDisposer {
    const CTavenirPlugin& plugin;

    void operator()(Tavenir::Handle handle) const { plugin.DisposeHandle(handle); }
};

using HostHandle = std::unique_ptr<Tavenir::OpaqueHandle, HostHandleDisposer>;

inline HostHandle AdoptHandle(const CTavenirPlugin& plugin, Tavenir::Handle handle)
{
    return HostHandle(handle, {plugin});
}

// The text and a NUL. Null when the host has no handle procedures.
HostHandle NewHandleFromString(const CTavenirPlugin& plugin, std::string_view text);
// The handle's bytes, less any NULs at their end.
std::string StringFromHandle(const CTavenirPlugin& plugin, Tavenir::Handle handle);

} // namespace Orvalo
