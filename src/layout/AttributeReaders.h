// How builders and constructors read the attributes of the view that is being built. No reader fails: a text read as
// an integer is kUlaUnset, a number read as a text is empty, and outside a build every attribute is absent. A Find
// reader answers nothing for an absent attribute, and a Read reader its fallback.
#pragma once

#include "graphics/skin/RoleFonts.h"
#include "graphics/skin/StateImageSet.h"
#include "layout/LayoutRecord.h"
#include "layout/language/Value.h"
#include "runtime/Flags.h"
#include "runtime/messages/ObjID.h"
#include "runtime/text/String.h"

namespace Orvalo {

std::optional<bool> FindBoolAttribute(const UlaLayoutRecord& record, std::string_view name);
std::optional<int32_t> FindIntAttribute(const UlaLayoutRecord& record, std::string_view name);
// Fractions are written as texts: '0.25'.
std::optional<double> FindNumberAttribute(const UlaLayoutRecord& record, std::string_view name);
// As written: a localized-string key is not resolved.
std::optional<CString> FindStringAttribute(const UlaLayoutRecord& record, std::string_view name);
// A resource's name or number.
std::optional<CStateImageSet> FindImageAttribute(const UlaLayoutRecord& record, std::string_view name);
// A view's path name, or the id's number.
std::optional<CObjID> FindIdAttribute(const UlaLayoutRecord& record, std::string_view name);

bool ReadBoolAttribute(const UlaLayoutRecord& record, std::string_view name, bool fallback = false);
double ReadNumberAttribute(const UlaLayoutRecord& record, std::string_view name, double fallback = 0);
CString ReadStringAttribute(const UlaLayoutRecord& record, std::string_view name, const CString& fallback = {});
CStateImageSet ReadImageAttribute(const UlaLayoutRecord& record, std::string_view name);
CObjID ReadIdAttribute(const UlaLayoutRecord& record, std::string_view name, CObjID fallback = {});
CFont ReadFontAttribute(const UlaLayoutRecord& record, std::string_view name, const CFont& fallback);

// The result has the fallback's type, which may be an enumeration. A text can give values that it does not name.
template <typename Integer = int32_t>
Integer ReadIntAttribute(const UlaLayoutRecord& record, std::string_view name, Integer fallback = {})
{
    const std::optional<int32_t> value = FindIntAttribute(record, name);
    return value ? static_cast<Integer>(*value) : fallback;
}

template <typename Enum>
Flags<Enum> ReadFlagsAttribute(const UlaLayoutRecord& record, std::string_view name, Flags<Enum> fallback)
{
    return Flags<Enum>::FromBits(ReadIntAttribute(record, name, fallback.Bits()));
}

} // namespace Orvalo
