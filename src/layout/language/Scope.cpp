/*
 * Stores named values in a chain of scopes and reads them back as truth values, integers or texts.
 * A definition goes into the scope's own map, while the getters go through Lookup, which climbs
 * the parents. Enumerate lists one scope's own names with their types, and the copy functions
 * replay such lists into another scope, overwriting names already there.
 */
#include "layout/language/Scope.h"

#include "layout/language/PropertyList.h"

#include <stdexcept>

namespace Orvalo {

namespace {

CGenerator& GeneratorOf(const CExpressionScope* parent)
{
    if (!parent)
        throw std::logic_error("Warning! (fGenerator)");
    // Only the direct parent is asked. A generator further out, behind a plain expression scope,
    // is not found.
    const auto* viewParentScope = dynamic_cast<const CRapidpaneScope*>(parent);
    if (!viewParentScope)
        throw std::logic_error("Warning! (viewParentScope)");
    return viewParentScope->GetGenerator();
}

} // namespace

void CExpressionScope::Define(std::string_view name, UlaValue value)
{
    mSymbols.insert_or_assign(std::string(name), std::move(value));
}

const UlaValue* CExpressionScope::Lookup(std::string_view name) const
{
    for (const CExpressionScope* scope = this; scope; scope = scope->mParent) {
        if (const auto symbol = scope->mSymbols.find(name); symbol != scope->mSymbols.end())
            return &symbol->second;
    }
    return nullptr;
}

std::optional<bool> CExpressionScope::GetBool(std::string_view name) const
{
    const UlaValue* value = Lookup(name);
    // A text holds the unset integer, which is not 0, so even an empty text counts as true.
    return value ? std::optional(value->integer != 0) : std::nullopt;
}

std::optional<int32_t> CExpressionScope::GetInt(std::string_view name) const
{
    const UlaValue* value = Lookup(name);
    // Empty only when the name is not found. A plain text gives kUlaUnset.
    return value ? std::optional(value->integer) : std::nullopt;
}

std::optional<std::string_view> CExpressionScope::GetString(std::string_view name) const
{
    const UlaValue* value = Lookup(name);
    // A number gives an empty view, not an empty optional. The view points into the stored value,
    // so redefining the name can invalidate it.
    return value ? std::optional<std::string_view>(value->text) : std::nullopt;
}

CUlaVariablePropertyList CExpressionScope::Enumerate() const
{
    CUlaVariablePropertyList variables;
    for (const auto& [name, value] : mSymbols) {
        // Tested first, so an integer that equals kUlaUnset is listed as an empty text.
        if (value.integer == kUlaUnset)
            variables.AddVariable(name, UlaPropertyType::kText, "", value.text);
        else if (value.text.empty())
            variables.AddVariable(name, UlaPropertyType::kInteger, "", value.integer);
        else
            variables.AddNamed(name, UlaPropertyType::kNone, "");
    }
    return variables;
}

CRapidpaneScope::CRapidpaneScope(const CExpressionScope* parent, CGenerator* generator)
    : CExpressionScope(parent), mGenerator(generator ? *generator : GeneratorOf(parent))
{
}

void CopyScopeVariables(const CExpressionScope& scope, CExpressionScope& target)
{
    const CUlaVariablePropertyList variables = scope.Enumerate();
    for (const auto* variable = variables.First(); variable; variable = variables.After(*variable)) {
        if (variable->IsInteger())
            target.DefineInt(*variable->GetName(), *variable->GetInt());
        else if (variable->IsText())
            target.DefineString(*variable->GetName(), *variable->GetString());
    }
}

void CopyEnclosingScopeVariables(const CExpressionScope& scope, CExpressionScope& target, const CExpressionScope* stop)
{
    if (&scope == stop)
        return;
    // For a block in a table in `stop`, the table is copied first and the block second, so the
    // block's values overwrite the table's. With a null `stop` the whole chain is copied.
    if (scope.GetParent())
        CopyEnclosingScopeVariables(*scope.GetParent(), target, stop);
    CopyScopeVariables(scope, target);
}

} // namespace Orvalo
