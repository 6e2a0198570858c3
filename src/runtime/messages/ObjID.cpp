/*
 * Turns names into numeric ids through one map and three counters, one each for menus, commands
 * and views. The table is built on the first request and registers the framework's own names
 * before it answers, so those get the first numbers. Later names are numbered in the order they
 * are first asked for.
 */
#include "runtime/messages/ObjID.h"

#include "runtime/messages/FrameworkIdNames.h"

#include <string>
#include <unordered_map>

namespace Orvalo {
namespace {

// One table of names for all three kinds of id, each kind counting on its own.
class CIdHashTable {
public:
    CIdHashTable()
    {
        using namespace FrameworkIdNames;
        // The order of these lists determines the ids. Views and view ranges share a counter, so a
        // name added to kViews shifts all the ranges after it.
        for (std::string_view name : kMenus)
            RegisterMenuId(name, 1, 0);
        for (std::string_view name : kCommands)
            RegisterCommandId(name, 1, 0);
        for (std::string_view name : kViews)
            RegisterViewId(name, 1, 0);
        for (std::string_view name : kViewRanges)
            RegisterViewId(name, kIdsPerRange, 0);
    }

    CObjID RegisterMenuId(std::string_view name, uint32_t count, uint32_t offset)
    {
        return Intern(name, mNextMenuId, count, offset);
    }

    CObjID RegisterCommandId(std::string_view name, uint32_t count, uint32_t offset)
    {
        return Intern(name, mNextCommandId, count, offset);
    }

    CObjID RegisterViewId(std::string_view name, uint32_t count, uint32_t offset)
    {
        return Intern(name, mNextViewId, count, offset);
    }

private:
    CObjID Intern(std::string_view name, uint32_t& counter, uint32_t count, uint32_t offset)
    {
        // The offset is ignored here, so an empty name gives the null id even within a range.
        if (name.empty())
            return {};
        // Stores the counter only for a new name. With the counter at 100, a new name with count 4
        // gets 100 and moves the counter to 104; offset 2 answers 102. Asking again reserves
        // nothing, whatever the count.
        const auto [entry, isNew] = mIds.try_emplace(std::string(name), counter);
        if (isNew)
            counter += count;
        return entry->second + offset;
    }

    std::unordered_map<std::string, CObjID> mIds;
    uint32_t mNextMenuId = FrameworkIdNames::kFirstMenuId;
    uint32_t mNextCommandId = FrameworkIdNames::kFirstCommandId;
    uint32_t mNextViewId = FrameworkIdNames::kFirstViewId;
};

// Not a service: ids have to stay the same from one run to the next.
CIdHashTable& GetIdRegistryTable()
{
    // Built on first call, so static initialisers in other source files can use it in any order.
    static CIdHashTable table;
    return table;
}

} // namespace

CObjID CObjID::ConstructMenuId(std::string_view name)
{
    return GetIdRegistryTable().RegisterMenuId(name, 1, 0);
}

CObjID CObjID::ConstructViewIdRange(std::string_view name, uint32_t count, uint32_t offset)
{
    return GetIdRegistryTable().RegisterViewId(name, count, offset);
}

CObjID CObjID::ConstructCommandIdRange(std::string_view name, uint32_t count, uint32_t offset)
{
    return GetIdRegistryTable().RegisterCommandId(name, count, offset);
}

} // namespace Orvalo
