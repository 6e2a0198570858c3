// Builders make views for the class names of a layout text. There is one for each buildable class; it keeps no state,
// and is known by its name for as long as it lives. This layer never looks inside a view, so all that touches one is
// left to the builders of the layers above.
#pragma once

#include "layout/LayoutRecord.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Orvalo {

// A builder that is neither a pane's nor a window's builds nothing.
class CViewBuilderBase {
public:
    // Takes the name over from any earlier builder.
    explicit CViewBuilderBase(std::string_view className);
    CViewBuilderBase(const CViewBuilderBase&) = delete;
    CViewBuilderBase& operator=(const CViewBuilderBase&) = delete;
    virtual ~CViewBuilderBase();

    // Adds the class's own constants to a build, with DefineLayoutConstant.
    virtual void RegisterConstants(UlaLayoutRecord&) const {}
    virtual void AdjustRecord(UlaLayoutRecord&) const {}
};

class CPaneBuilderBase : public CViewBuilderBase {
public:
    using CViewBuilderBase::CViewBuilderBase;

    // Runs before the layout is solved. An override puts the pane's natural size into the record and then calls this,
    // which adds the cushions and calls AdjustRecord.
    virtual void PrepareLayout(CContext& context, UlaLayoutRecord& record) const;
    // The parent owns the new pane. Null for a class that only serves as a base.
    virtual CView* CreateView(CView& parent, const UlaLayoutRecord& record) const = 0;

    // Undoes what measuring did to the context's port. Called once at the end of a build, on any pane builder.
    virtual void ResetContext(CContext& context) const = 0;
};

class CWindowBuilderBase : public CViewBuilderBase {
public:
    using CViewBuilderBase::CViewBuilderBase;

    // Null for a class that can only configure a window that exists.
    virtual CWindow* CreateWindow(CExecutable* owner, const UlaLayoutRecord& record) const = 0;
    // Gives the window its solved size and its title.
    virtual void FinishWindow(CWindow& window, const UlaLayoutRecord& record) const = 0;

    // Makes the native window, and returns the context in which the panes will measure themselves.
    virtual CContext& CreateNativeWindow(CWindow& window) const = 0;
    // Destroys a window from CreateWindow whose build has failed.
    virtual void DiscardWindow(CWindow& window) const noexcept = 0;
    virtual CView& AsView(CWindow& window) const = 0;
};

using ViewBuilderRegistry = std::map<std::string, const CViewBuilderBase*, std::less<>>;

ViewBuilderRegistry& GetViewBuilderRegistry();

// False, and no change, when the name is taken and `replace` is not set.
bool InsertBuilderRegistryEntry(ViewBuilderRegistry& registry, std::string_view className,
                                const CViewBuilderBase& builder, bool replace);
const CViewBuilderBase* FindBuilderRegistryEntry(const ViewBuilderRegistry& registry, std::string_view className);
const CViewBuilderBase* FindViewBuilder(std::string_view className);

// Stops when the visitor answers false.
void ForEachViewBuilder(const ViewBuilderRegistry& registry,
                        const std::function<bool(std::string_view className, const CViewBuilderBase&)>& visit);

} // namespace Orvalo
