#include "standin/Descriptor.h"

#include <algorithm>

namespace StandIn {

const Descriptor::Value* Descriptor::Find(uint32_t key) const
{
    const auto entry = std::ranges::find(entries, key, &DescriptorEntry::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

std::string Descriptor::TextOf(uint32_t key) const
{
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? text->substr(0, text->find('\0')) : std::string();
}

void Descriptor::Put(uint32_t key, Value value)
{
    const auto entry = std::ranges::find(entries, key, &DescriptorEntry::key);
    if (entry == entries.end())
        entries.emplace_back(key, std::move(value));
    else
        entry->value = std::move(value);
}

void Descriptor::Remove(uint32_t key)
{
    std::erase_if(entries, [&](const DescriptorEntry& entry) { return entry.key == key; });
}

bool Descriptor::operator==(const Descriptor&) const = default;

} // namespace StandIn
