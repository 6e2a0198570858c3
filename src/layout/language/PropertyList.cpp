/*
 * Builds lists of variables, either by joining two into a new one or by turning a name, type and
 * value into one appended property.
 */
#include "layout/language/PropertyList.h"

namespace Orvalo {

CUlaVariablePropertyList CUlaVariablePropertyList::ConcatList(const CUlaPropertyList& other) const
{
    // The qualified name reaches the base Concat, which this class hides with its own. The braces
    // wrap the joined base list in the derived type.
    return {CUlaPropertyList::Concat(other)};
}

void CUlaVariablePropertyList::AddVariable(std::string_view name, UlaPropertyType type, std::string_view valueText,
                                           std::variant<int32_t, std::string_view> value, std::optional<bool> firstFlag,
                                           std::optional<bool> secondFlag)
{
    CUlaVariableProperty variable = MakeProperty(name, type, valueText);
    if (const int32_t* integer = std::get_if<int32_t>(&value))
        variable.SetInt(*integer);
    else
        variable.SetString(std::get<std::string_view>(value));
    if (firstFlag)
        variable.SetFirstFlag(*firstFlag);
    if (secondFlag)
        variable.SetSecondFlag(*secondFlag);
    // Added last, so that a setter that throws leaves the list as it was.
    Add(std::move(variable));
}

} // namespace Orvalo
