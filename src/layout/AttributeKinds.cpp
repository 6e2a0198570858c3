#include "layout/AttributeKinds.h"

namespace Orvalo {

std::string_view AttributeNames::NameIn(const UlaLayoutRecord& record) const
{
    for (const std::string_view name : mNames) {
        if (FindIntAttribute(record, name))
            return name;
    }
    return {};
}

CFont FontAttribute::operator()(const UlaLayoutRecord& record) const
{
    return ReadFontAttribute(record, names.NameIn(record), GetFontById(fallback));
}

CPoint PairAttribute::operator()(const UlaLayoutRecord& record, CPoint fallback) const
{
    return {x(record, fallback.x), y(record, fallback.y)};
}

CInsets SidesAttribute::operator()(const UlaLayoutRecord& record, const CInsets& fallback) const
{
    return {left(record, fallback.left), top(record, fallback.top), right(record, fallback.right),
            bottom(record, fallback.bottom)};
}

CColor ColorAttribute::operator()(const UlaLayoutRecord& record, CColor fallback) const
{
    const auto channel = [&](const IntAttribute& read, int32_t current) {
        return static_cast<uint8_t>(std::clamp(read(record, current), 0, UINT8_MAX));
    };
    return CColor::FromRgb(channel(first, fallback.Red()), channel(second, fallback.Green()),
                           channel(third, fallback.Blue()), fallback.Alpha());
}

} // namespace Orvalo
