/*
 * Keeps one process-wide pointer, not owned, to the installed implementation, with a static
 * do-nothing object as the fallback when it is null.
 */
#include "runtime/process/UserInterface.h"

#include <utility>

namespace Orvalo {
namespace {

CUserInterface* sInstalled = nullptr;

} // namespace

CUserInterface& CUserInterface::Get()
{
    static CUserInterface windowless;
    return sInstalled ? *sInstalled : windowless;
}

CUserInterface* CUserInterface::Install(CUserInterface* userInterface)
{
    return std::exchange(sInstalled, userInterface);
}

} // namespace Orvalo
