// Ordered lists of properties, each of which knows its own position.
#pragma once

#include "layout/language/Property.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

namespace Orvalo {

// Add numbers each property with its position, and After steps on from that number. The pointers
// handed out point into the vector, so do not keep one across an Add, Clear or Assign.
template <typename Property>
class CUlaPropertyList {
public:
    size_t Count() const { return mProperties.size(); }
    void Clear() { mProperties.clear(); }
    void Assign(const CUlaPropertyList& other) { *this = other; }

    void Add(Property property)
    {
        // The index is the count before the push, so the third property gets 2. An index brought
        // along from another list is overwritten.
        property.SetIndex(static_cast<uint32_t>(Count()));
        mProperties.push_back(std::move(property));
    }

    void AddName(std::string_view name)
    {
        Property property;
        property.SetName(name);
        Add(std::move(property));
    }

    void AddNamed(std::string_view name, UlaPropertyType type, std::string_view valueText)
    {
        Add(MakeProperty(name, type, valueText));
    }

    void AddArray(std::span<const Property> properties)
    {
        for (const Property& property : properties)
            Add(property);
    }

    [[nodiscard]] CUlaPropertyList Concat(const CUlaPropertyList& other) const
    {
        // Joining onto a copy leaves both lists alone, even when a list is joined with itself. The
        // appended properties are renumbered: two joined with three gives those three the indexes
        // 2, 3 and 4.
        CUlaPropertyList joined = *this;
        joined.AddArray(other.mProperties);
        return joined;
    }

    // Throws std::invalid_argument beyond the end.
    const Property& GetAt(size_t index) const
    {
        if (index >= Count())
            throw std::invalid_argument("The list has no property at this index");
        return mProperties[index];
    }

    const Property* First() const { return mProperties.empty() ? nullptr : &mProperties.front(); }
    // Null asks for the first property, so a loop can start from null and stop when null comes
    // back.
    const Property* NextOf(const Property* property) const { return property ? After(*property) : First(); }

    // Null after the last. A property that is in no list comes before the first.
    const Property* After(const Property& property) const
    {
        // In a list of three, index 2 gives 3, which equals the count and so returns null. Without
        // an index it gives 0, which is null in an empty list too. An index from a longer list can
        // go past the count, and then GetAt throws.
        const size_t next = property.GetIndex() ? size_t{*property.GetIndex()} + 1 : 0;
        return next == Count() ? nullptr : &GetAt(next);
    }

    // No name finds the first property that has none.
    const Property* FindByName(std::optional<std::string_view> name) const
    {
        // Names need not be unique; the earliest match wins.
        const auto found = std::ranges::find_if(mProperties, [&](const Property& p) { return p.GetName() == name; });
        return found == mProperties.end() ? nullptr : &*found;
    }

protected:
    static Property MakeProperty(std::string_view name, UlaPropertyType type, std::string_view valueText)
    {
        Property property;
        property.SetName(name);
        property.SetType(type);
        property.SetValueText(valueText);
        return property;
    }

private:
    std::vector<Property> mProperties;
};

class CUlaVariablePropertyList : public CUlaPropertyList<CUlaVariableProperty> {
public:
    // Hides the base Concat so that the result is a variable list again and not just its base.
    [[nodiscard]] CUlaVariablePropertyList Concat(const CUlaVariablePropertyList& other) const
    {
        return ConcatList(other);
    }
    [[nodiscard]] CUlaVariablePropertyList ConcatList(const CUlaPropertyList& other) const;

    // Throws std::invalid_argument when the value does not suit the type.
    void AddVariable(std::string_view name, UlaPropertyType type, std::string_view valueText,
                     std::variant<int32_t, std::string_view> value, std::optional<bool> firstFlag = {},
                     std::optional<bool> secondFlag = {});
};

} // namespace Orvalo
