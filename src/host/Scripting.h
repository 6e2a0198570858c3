// The settings as the host records them in an action and plays them back: a descriptor with one key for each.
#pragma once

#include "correction/CorrectionSettings.h"

namespace Orvalo {
class CTavenirPlugin;
}

namespace Project {

// Takes over the keys that the host's descriptor has, and uses the descriptor up. False when there is none to read.
bool ReadScriptingParameters(const Orvalo::CTavenirPlugin& plugin, PCorrectionSettings& settings);
// Replaces the host's descriptor. A host that cannot take a new one keeps the old.
void WriteScriptingParameters(const Orvalo::CTavenirPlugin& plugin, const PCorrectionSettings& settings);

} // namespace Project
