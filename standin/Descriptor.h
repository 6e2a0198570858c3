// A recorded run: keyed values, in the order in which they were put.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace StandIn {

struct DescriptorEntry;

struct Descriptor {
    uint32_t objectClass = 0; // of a descriptor inside another
    std::vector<DescriptorEntry> entries;

    // A text is the bytes of its handle, with the terminator if its writer put one.
    using Value = std::variant<bool, int32_t, double, std::string, Descriptor>;

    const Value* Find(uint32_t key) const;
    // Up to its terminator; empty where the key holds no text.
    std::string TextOf(uint32_t key) const;
    // A key that is already there keeps its place.
    void Put(uint32_t key, Value value);
    void Remove(uint32_t key);

    bool operator==(const Descriptor&) const;
};

struct DescriptorEntry {
    uint32_t key;
    Descriptor::Value value;

    bool operator==(const DescriptorEntry&) const = default;
};

} // namespace StandIn
