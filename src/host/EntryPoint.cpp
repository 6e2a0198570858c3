/*
 * Hands each host call to DispatchSelector, with CreatePlugin as the factory for the filter.
 */
#include "host/EntryPoint.h"

#include "host/Plugin.h"
#include "host/adapter/Dispatcher.h"
#include "runtime/system/Module.h"

extern "C" void EntryFI(Tavenir::Selector selector, void* block, intptr_t* data, Tavenir::Error* result)
{
    *result = Tavenir::kNoError;
    *result = Orvalo::DispatchSelector(selector, block, data, Project::CreatePlugin);
}

// Stops the build if the signature drifts from the one the host calls.
static_assert(std::is_same_v<decltype(&EntryFI), Tavenir::EntryPoint>);

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved)
{
    return Orvalo::OnModuleAttach(instance, reason, reserved);
}
