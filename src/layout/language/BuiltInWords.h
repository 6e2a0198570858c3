// The words that the language itself defines, and the root scope that holds them.
#pragma once

#include "layout/language/Scope.h"

#include <memory>

namespace Orvalo {

// A text can give any number for these, so the solver has a rule for the nameless ones too.
enum class UlaPlacement : int32_t { kColumn, kRow, kOffscreen };
enum class UlaAlignment : int32_t { kUnset, kFill, kCenter, kProportional, kLeftOrTop, kRightOrBottom };

std::unique_ptr<CRapidpaneScope> CreateRootScope(CGenerator& generator, bool withBuiltInWords = true);

} // namespace Orvalo
