#include "layout/ViewBuilderBase.h"

namespace Orvalo {

CViewBuilderBase::CViewBuilderBase(std::string_view className)
{
    InsertBuilderRegistryEntry(GetViewBuilderRegistry(), className, *this, true);
}

CViewBuilderBase::~CViewBuilderBase()
{
    std::erase_if(GetViewBuilderRegistry(), [this](const auto& entry) { return entry.second == this; });
}

void CPaneBuilderBase::PrepareLayout(CContext&, UlaLayoutRecord& record) const
{
    AddCushionsToSize(record);
    AdjustRecord(record);
}

// The first builder's constructor makes the registry, which therefore outlives every static builder.
ViewBuilderRegistry& GetViewBuilderRegistry()
{
    static ViewBuilderRegistry registry;
    return registry;
}

bool InsertBuilderRegistryEntry(ViewBuilderRegistry& registry, std::string_view className,
                                const CViewBuilderBase& builder, bool replace)
{
    if (!replace && registry.contains(className))
        return false;
    registry[std::string(className)] = &builder;
    return true;
}

const CViewBuilderBase* FindBuilderRegistryEntry(const ViewBuilderRegistry& registry, std::string_view className)
{
    const auto entry = registry.find(className);
    return entry == registry.end() ? nullptr : entry->second;
}

const CViewBuilderBase* FindViewBuilder(std::string_view className)
{
    return FindBuilderRegistryEntry(GetViewBuilderRegistry(), className);
}

void ForEachViewBuilder(const ViewBuilderRegistry& registry,
                        const std::function<bool(std::string_view, const CViewBuilderBase&)>& visit)
{
    for (const auto& [className, builder] : registry) {
        if (!visit(className, *builder))
            return;
    }
}

} // namespace Orvalo
