// Views, commands, menus, messages and tools are named by ids interned from path names, so both ends of a message can
// name the same thing without sharing a list of numbers. A name keeps the id it was given first, whichever kind asks
// for it later, until the module unloads. Case matters; the empty name is the null id.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace Orvalo {

class CObjID {
public:
    constexpr CObjID() = default;
    constexpr explicit CObjID(uint32_t value) : mValue(value) {}

    // These are safe to call during static initialisation.
    static CObjID ConstructViewId(std::string_view name) { return ConstructViewIdRange(name, 1); }
    static CObjID ConstructCommandId(std::string_view name) { return ConstructCommandIdRange(name, 1); }
    static CObjID ConstructMenuId(std::string_view name);

    // A new name reserves `count` consecutive ids. The answer lies `offset` after the first of them.
    static CObjID ConstructViewIdRange(std::string_view name, uint32_t count, uint32_t offset = 0);
    static CObjID ConstructCommandIdRange(std::string_view name, uint32_t count, uint32_t offset = 0);

    constexpr uint32_t Value() const { return mValue; }
    constexpr explicit operator bool() const { return mValue != 0; }
    constexpr CObjID operator+(uint32_t offset) const { return CObjID(mValue + offset); }
    constexpr auto operator<=>(const CObjID&) const = default;

private:
    uint32_t mValue = 0;
};

} // namespace Orvalo
