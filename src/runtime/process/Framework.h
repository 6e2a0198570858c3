// Brackets one run. Start the framework, then make the process; destroy the process, then shut down. Ids and whatever
// the higher layers have registered stay for the next run.
#pragma once

namespace Orvalo {

void StartFramework();
// Destroys the run's services, newest first.
void ShutdownFramework();

} // namespace Orvalo
