// Joins the windows to the runtime, which cannot see them: its event loop gets hover tracking, tips and popups, and its
// reporter gets the system's message box.
#pragma once

namespace Orvalo {

// Call it before the first window opens. It holds until the module unloads, and calling it again does no harm.
void InstallWindowSystem();

} // namespace Orvalo
