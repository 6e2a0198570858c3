#include "layout/AttributeReaders.h"

#include "layout/UlaGenerator.h"
#include "runtime/text/NumberText.h"

namespace Orvalo {

namespace {

template <typename Convert, typename Result = std::invoke_result_t<Convert, const UlaValue&>>
std::optional<Result> Find(const UlaLayoutRecord& record, std::string_view name, Convert convert)
{
    const CExpressionScope* scope = record.generator ? record.generator->GetCurrentScope() : nullptr;
    const UlaValue* value = scope ? scope->Lookup(name) : nullptr;
    return value ? std::optional<Result>(convert(*value)) : std::nullopt;
}

int32_t IntegerOrZero(const UlaValue& value)
{
    return value.integer == kUlaUnset ? 0 : value.integer;
}

CString ToString(const UlaValue& value)
{
    return value.text.c_str();
}

double ToNumber(const UlaValue& value)
{
    return value.text.empty() ? IntegerOrZero(value) : StringToReal(ToString(value), U'.');
}

CStateImageSet ToImages(const UlaValue& value)
{
    CStateImageSet images;
    if (!value.text.empty())
        images.LoadByName(ToString(value));
    else if (value.integer != kUlaUnset)
        images.LoadById(static_cast<uint16_t>(value.integer));
    return images;
}

CObjID ToId(const UlaValue& value)
{
    return value.text.empty() ? CObjID(static_cast<uint32_t>(IntegerOrZero(value)))
                              : CObjID::ConstructViewId(value.text);
}

} // namespace

std::optional<bool> FindBoolAttribute(const UlaLayoutRecord& record, std::string_view name)
{
    return Find(record, name, [](const UlaValue& value) { return value.integer != 0; });
}

std::optional<int32_t> FindIntAttribute(const UlaLayoutRecord& record, std::string_view name)
{
    return Find(record, name, [](const UlaValue& value) { return value.integer; });
}

std::optional<double> FindNumberAttribute(const UlaLayoutRecord& record, std::string_view name)
{
    return Find(record, name, ToNumber);
}

std::optional<CString> FindStringAttribute(const UlaLayoutRecord& record, std::string_view name)
{
    return Find(record, name, ToString);
}

std::optional<CStateImageSet> FindImageAttribute(const UlaLayoutRecord& record, std::string_view name)
{
    return Find(record, name, ToImages);
}

std::optional<CObjID> FindIdAttribute(const UlaLayoutRecord& record, std::string_view name)
{
    return Find(record, name, ToId);
}

bool ReadBoolAttribute(const UlaLayoutRecord& record, std::string_view name, bool fallback)
{
    return FindBoolAttribute(record, name).value_or(fallback);
}

double ReadNumberAttribute(const UlaLayoutRecord& record, std::string_view name, double fallback)
{
    return FindNumberAttribute(record, name).value_or(fallback);
}

CString ReadStringAttribute(const UlaLayoutRecord& record, std::string_view name, const CString& fallback)
{
    return FindStringAttribute(record, name).value_or(fallback);
}

CStateImageSet ReadImageAttribute(const UlaLayoutRecord& record, std::string_view name)
{
    return FindImageAttribute(record, name).value_or(CStateImageSet());
}

CObjID ReadIdAttribute(const UlaLayoutRecord& record, std::string_view name, CObjID fallback)
{
    return FindIdAttribute(record, name).value_or(fallback);
}

CFont ReadFontAttribute(const UlaLayoutRecord& record, std::string_view name, const CFont& fallback)
{
    const std::optional<int32_t> id = FindIntAttribute(record, name);
    return id ? GetFontById(*id) : fallback;
}

} // namespace Orvalo
