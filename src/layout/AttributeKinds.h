// The kinds of attribute that NamedAttributes.h lists. Each object knows its attribute's names, and is called like a
// function to read it.
#pragma once

#include "layout/AttributeReaders.h"
#include "runtime/Color.h"

#include <array>
#include <span>

namespace Orvalo {

// The names by which one attribute can be given, from the most specific to the most general.
class AttributeNames {
public:
    constexpr AttributeNames(std::convertible_to<std::string_view> auto... names) : mNames{names...} {}

    // The first that the view defines. Otherwise the empty name, which every reader finds absent.
    std::string_view NameIn(const UlaLayoutRecord& record) const;

private:
    std::array<std::string_view, 4> mNames;
};

struct IntAttribute : AttributeNames {
    using AttributeNames::AttributeNames;

    // The result has the fallback's type, which may be an enumeration.
    template <typename Integer = int32_t>
    Integer operator()(const UlaLayoutRecord& record, Integer fallback = {}) const
    {
        return ReadIntAttribute(record, NameIn(record), fallback);
    }
};

template <typename T, auto Read>
struct TypedAttribute : AttributeNames {
    using AttributeNames::AttributeNames;

    T operator()(const UlaLayoutRecord& record, const T& fallback = {}) const
    {
        return Read(record, NameIn(record), fallback);
    }
};

using BoolAttribute = TypedAttribute<bool, ReadBoolAttribute>;
using NumberAttribute = TypedAttribute<double, ReadNumberAttribute>;
using StringAttribute = TypedAttribute<CString, ReadStringAttribute>;
using IdAttribute = TypedAttribute<CObjID, ReadIdAttribute>;

struct FontAttribute {
    AttributeNames names;
    FontId fallback;

    CFont operator()(const UlaLayoutRecord& record) const;
};

// A boolean attribute that stands for one bit of an option word.
template <typename Enum>
struct OptionSwitch {
    std::string_view name;
    Enum option;
    bool inverted = false;
};

// The word attribute, overridden by the switches in their order, overridden by what the class insists on.
template <typename Enum>
struct OptionsAttribute {
    std::string_view name;
    std::span<const OptionSwitch<Enum>> switches{};

    Flags<Enum> operator()(const UlaLayoutRecord& record, Flags<Enum> fallback = {}, Flags<Enum> forcedOn = {},
                           Flags<Enum> forcedOff = {}) const
    {
        Flags<Enum> options = ReadFlagsAttribute(record, name, fallback);
        for (const OptionSwitch<Enum>& option : switches) {
            if (const std::optional<bool> on = FindBoolAttribute(record, option.name))
                options.Set(option.option, *on != option.inverted);
        }
        return options.Without(forcedOff) | forcedOn;
    }
};

struct PairAttribute {
    IntAttribute x, y;

    CPoint operator()(const UlaLayoutRecord& record, CPoint fallback = {}) const;
};

struct SidesAttribute {
    IntAttribute left, top, right, bottom;

    CInsets operator()(const UlaLayoutRecord& record, const CInsets& fallback = {}) const;
};

// Three channels, each held to 0..255, in whichever colour model the view uses. The alpha is the fallback's.
struct ColorAttribute {
    IntAttribute first, second, third;

    CColor operator()(const UlaLayoutRecord& record, CColor fallback = {}) const;
};

} // namespace Orvalo
