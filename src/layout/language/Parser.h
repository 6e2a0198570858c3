// Reads a layout text in a single pass, and has its views solved and made. docs/layout-language.md has the grammar.
#pragma once

#include "layout/language/Generator.h"
#include "layout/language/Scope.h"

namespace Orvalo {

// Returns what the scope's generator made of the root view. Assignments outside the root's block go into the scope. A
// faulty text throws std::logic_error before any view is closed.
CView* RunLayoutText(std::string_view text, CRapidpaneScope& rootScope);

} // namespace Orvalo
