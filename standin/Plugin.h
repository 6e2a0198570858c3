// A filter module, loaded the way Tavenir loads one: its property list says what it is and where to call it.
#pragma once

#include "standin/Picture.h"
#include "tavenir/FilterRecord.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace StandIn {

class Plugin {
public:
    // Throws when the file is no filter.
    explicit Plugin(const std::filesystem::path& file);

    Tavenir::EntryPoint GetEntryPoint() const { return mEntryPoint; }
    // The property's data; empty when the list lacks it.
    std::string_view GetProperty(uint32_t key) const;
    // Whether the filter is enabled for the picture's mode and size.
    bool Accepts(const Picture& picture) const;
    // The widest and tallest picture that it takes.
    Tavenir::Point32 GetMaximumSize() const;

private:
    struct Unloader {
        void operator()(void* module) const;
    };

    std::unique_ptr<void, Unloader> mModule;
    std::map<uint32_t, std::string> mProperties;
    Tavenir::EntryPoint mEntryPoint = nullptr;
};

} // namespace StandIn
