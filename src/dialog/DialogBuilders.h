// The dialog's own classes that its layout names.
#pragma once

namespace Project {

// Registers those of all the framework's layers, too. Calling it again does no harm.
void RegisterDialogBuilders();

} // namespace Project
