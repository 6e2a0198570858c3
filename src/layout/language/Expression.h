// Reads the expressions of a layout text, evaluating them as it goes. Failures are std::logic_error.
#pragma once

#include "layout/language/Scanner.h"
#include "layout/language/Scope.h"

namespace Orvalo {

// A sum. Comparisons and logic are only read inside parentheses.
int32_t EvaluateExpression(CUlaScanner& scanner, const CExpressionScope& scope);

// A text, a sum, or the whole value of a variable that stands alone before one of the end characters. Such a variable
// must be defined; inside a sum it would only be unset.
UlaValue EvaluateValue(CUlaScanner& scanner, const CExpressionScope& scope, std::string_view endCharacters);

} // namespace Orvalo
