#include "layout/language/Property.h"

#include <stdexcept>

namespace Orvalo {

namespace {

void RequireType(bool suitable)
{
    if (!suitable)
        throw std::invalid_argument("The property's type does not allow this kind of value");
}

} // namespace

void CUlaVariableProperty::CopyVariableFrom(const CUlaVariableProperty& other)
{
    *this = other;
    if (!IsInteger())
        mInteger.reset();
    if (!IsText())
        mText.reset();
}

bool CUlaVariableProperty::IsInteger() const
{
    return GetType() == UlaPropertyType::kInteger || GetType() == UlaPropertyType::kAlternateInteger;
}

std::optional<int32_t> CUlaVariableProperty::GetInt() const
{
    RequireType(IsInteger());
    return mInteger;
}

void CUlaVariableProperty::SetInt(int32_t integer)
{
    RequireType(IsInteger());
    mInteger = integer;
    mText.reset();
}

const std::optional<std::string>& CUlaVariableProperty::GetString() const
{
    RequireType(IsText());
    return mText;
}

void CUlaVariableProperty::SetString(std::string_view text)
{
    RequireType(IsText() || !GetType());
    mText = text;
    mInteger.reset();
}

void CUlaVariableProperty::ClearValues()
{
    mInteger.reset();
    mText.reset();
}

} // namespace Orvalo
