// Sends the host's selectors to the filter object of the run. The first selector of a run starts the framework and
// makes the object; the last, or one that fails, destroys the object and shuts the framework down.
#pragma once

#include "host/adapter/TavenirFilter.h"

#include <functional>

namespace Orvalo {

using FilterFactory = std::function<std::unique_ptr<CTavenirFilter>()>;

Tavenir::Error DispatchSelector(Tavenir::Selector selector, void* block, intptr_t* data,
                                const FilterFactory& createFilter) noexcept;

} // namespace Orvalo
