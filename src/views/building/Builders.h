// The builders by which a layout text makes views. A class says what is special about it in static members, which its
// subclasses inherit (`RegisterConstants`, and a pane's `PrepareLayout`), so one template serves all of a kind. A class
// that is abstract, or has no public constructor from a layout record, builds nothing.
#pragma once

#include "layout/ViewBuilderBase.h"
#include "views/tree/Context.h"
#include "views/tree/Pane.h"

#include <concepts>

namespace Orvalo {

template <typename View, typename Base = CViewBuilderBase>
class CViewBuilder : public Base {
public:
    using Base::Base;

    void RegisterConstants(UlaLayoutRecord& record) const override { View::RegisterConstants(record); }
};

template <typename Pane>
class CPaneBuilder : public CViewBuilder<Pane, CPaneBuilderBase> {
public:
    using CViewBuilder<Pane, CPaneBuilderBase>::CViewBuilder;

    void PrepareLayout(CContext& context, UlaLayoutRecord& record) const override
    {
        Pane::PrepareLayout(context, record);
        CPaneBuilderBase::PrepareLayout(context, record);
    }

    CView* CreateView(CView& parent, const UlaLayoutRecord& record) const override
    {
        if constexpr (std::constructible_from<Pane, CView&, const UlaLayoutRecord&>)
            return &parent.AddChild<Pane>(record);
        else
            return nullptr;
    }

    void ResetContext(CContext& context) const override { context.GetWindowPort().PrepareDC(); }
};

// All that the builders of windows have in common.
class CStandardWindowBuilder : public CWindowBuilderBase {
public:
    using CWindowBuilderBase::CWindowBuilderBase;

    void FinishWindow(CWindow& window, const UlaLayoutRecord& record) const override;
    CContext& CreateNativeWindow(CWindow& window) const override;
    void DiscardWindow(CWindow& window) const noexcept override;
    CView& AsView(CWindow& window) const override;
};

template <typename Window>
class CWindowBuilder : public CViewBuilder<Window, CStandardWindowBuilder> {
public:
    using CViewBuilder<Window, CStandardWindowBuilder>::CViewBuilder;

    // The window belongs to whoever started the build.
    CWindow* CreateWindow(CExecutable* owner, const UlaLayoutRecord& record) const override
    {
        if constexpr (std::constructible_from<Window, CExecutable*, const UlaLayoutRecord&>)
            return new Window(owner, record);
        else
            return nullptr;
    }
};

template <typename View>
using BuilderFor = std::conditional_t<
    std::derived_from<View, CPane>, CPaneBuilder<View>,
    std::conditional_t<std::derived_from<View, CExecutable>, CWindowBuilder<View>, CViewBuilder<View>>>;

// Lets layout texts name the class, until the module unloads. Calling it again does no harm.
template <typename View, typename Builder = BuilderFor<View>>
void RegisterBuilder(std::string_view className)
{
    static const Builder builder(className);
}

} // namespace Orvalo
