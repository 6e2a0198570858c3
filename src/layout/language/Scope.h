// Where the names of a layout text live. A lookup goes outwards through the parents; a definition stays in its scope,
// and hides the name further out.
#pragma once

#include "layout/language/Value.h"

#include <map>
#include <optional>
#include <string_view>

namespace Orvalo {

class CGenerator;
class CUlaVariablePropertyList;

class CExpressionScope {
public:
    // The parent must outlive the scope.
    explicit CExpressionScope(const CExpressionScope* parent = nullptr) : mParent(parent) {}
    CExpressionScope(const CExpressionScope&) = delete;
    CExpressionScope& operator=(const CExpressionScope&) = delete;
    virtual ~CExpressionScope() = default;

    const CExpressionScope* GetParent() const { return mParent; }

    void Define(std::string_view name, UlaValue value);
    void DefineInt(std::string_view name, int32_t integer) { Define(name, {.integer = integer}); }
    void DefineString(std::string_view name, std::string_view text) { Define(name, {.text = std::string(text)}); }

    const UlaValue* Lookup(std::string_view name) const;
    bool IsDefined(std::string_view name) const { return Lookup(name) != nullptr; }
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<int32_t> GetInt(std::string_view name) const;
    std::optional<std::string_view> GetString(std::string_view name) const;

    // This scope's own variables. One that is both an integer and a text is listed without type or value.
    CUlaVariablePropertyList Enumerate() const;

private:
    const CExpressionScope* mParent;
    std::map<std::string, UlaValue, std::less<>> mSymbols;
};

// A scope in which views can be declared: the constant table, or a block.
class CRapidpaneScope : public CExpressionScope {
public:
    // Without a generator it takes its parent's, and throws std::logic_error when the parent has none to give.
    explicit CRapidpaneScope(const CExpressionScope* parent, CGenerator* generator = nullptr);

    CGenerator& GetGenerator() const { return mGenerator; }

private:
    CGenerator& mGenerator;
};

// A text of four characters is a code rather than a text, and is not copied.
void CopyScopeVariables(const CExpressionScope& scope, CExpressionScope& target);
// The scope and its ancestors short of `stop`, the outermost first, so that the innermost definition wins.
void CopyEnclosingScopeVariables(const CExpressionScope& scope, CExpressionScope& target, const CExpressionScope* stop);

} // namespace Orvalo
