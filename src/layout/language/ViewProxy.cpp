/*
 * Carries view attributes from scopes into the numbers that the solver works on, and the results
 * back. OpenViewProxy seeds a view's scope, adds alignments inherited from the parent, lets the
 * generator complete it and then reads the scope into the proxy. Once the tree has been measured
 * and placed, CloseViewProxy writes the numbers into the scopes and has the generator make the
 * views. The scope is the shared state between this code and the generator, so the order of these
 * steps matters.
 */
#include "layout/language/ViewProxy.h"

namespace Orvalo {

namespace {

// A view's scope starts with the truth value of each of these that is visible to it. That is how `reverse` gets there
// from the top of the text; for the others the generator supplies the real values.
constexpr std::string_view kSeededNames[] = {
    "alwaysL2R",   "reverse",          "width",          "height",       "inset",        "top_inset",     "outset",
    "top_outset",  "left_outset",      "bottom_outset",  "right_outset", "horizontal",   "vertical",      "spacing",
    "placement",   "child_horizontal", "child_vertical", "margin",       "margin_width", "margin_height", "margin_top",
    "margin_left", "margin_right",     "margin_bottom",  "left_offset",  "top_offset"};

// One set of names for each direction lets ReadAxis and WriteAxis serve both. The tables below are
// filled by position and all fields have the same type, so a swapped pair would still compile.
struct AxisNames {
    std::string_view position, size, offset, inset;
    std::string_view startOutset, endOutset;
    std::string_view margins, startMargin, endMargin;
    std::string_view alignment, childAlignment;
};

constexpr AxisNames kHorizontalNames{"left",         "width",        "left_offset",     "inset",
                                     "left_outset",  "right_outset", "margin_width",    "margin_left",
                                     "margin_right", "horizontal",   "child_horizontal"};
constexpr AxisNames kVerticalNames{"top",           "height",        "top_offset",    "top_inset",
                                   "top_outset",    "bottom_outset", "margin_height", "margin_top",
                                   "margin_bottom", "vertical",      "child_vertical"};

void SeedScope(CExpressionScope& scope, const CExpressionScope& attributes)
{
    for (const std::string_view name : kSeededNames) {
        // A width of 200 is seeded as 1, and a 0 as 0. A name that is not visible stays undefined,
        // so that the fallbacks in ReadAxis and ReadLayout can still apply.
        if (const auto truth = attributes.GetBool(name))
            scope.DefineInt(name, *truth);
    }
}

void InheritAlignment(CExpressionScope& scope, const AxisNames& names, const ProxyAxis& parent)
{
    // An alignment counts as the view's own as soon as it is defined, even as 0. This works only
    // after SeedScope, which carries over whether the attributes have one.
    if (parent.childAlignment != UlaAlignment::kUnset && !scope.IsDefined(names.alignment))
        scope.DefineInt(names.alignment, static_cast<int32_t>(parent.childAlignment));
}

template <typename T = int32_t>
T Read(const CExpressionScope& scope, std::string_view name, T fallback = {})
{
    const std::optional<int32_t> value = scope.GetInt(name);
    // A defined 0 is a value and does not give way to the fallback. Casts to an enumeration are
    // not checked, so other numbers pass through.
    return value ? static_cast<T>(*value) : fallback;
}

ProxyAxis ReadAxis(const CExpressionScope& scope, const AxisNames& names, UlaAlignment defaultChildAlignment)
{
    const int32_t outset = Read(scope, "outset");
    // The most specific name wins. A margin of 5, margin_width of 10 and margin_left of 2 give 2
    // on the left, 10 on the right, and 5 at the top and bottom.
    const int32_t margin = Read(scope, names.margins, Read(scope, "margin"));
    return {.position = 0,
            .size = Read(scope, names.size),
            .offset = Read(scope, names.offset),
            .inset = Read(scope, names.inset),
            .startOutset = Read(scope, names.startOutset, outset),
            .endOutset = Read(scope, names.endOutset, outset),
            .startMargin = Read(scope, names.startMargin, margin),
            .endMargin = Read(scope, names.endMargin, margin),
            .alignment = Read<UlaAlignment>(scope, names.alignment),
            .childAlignment = Read(scope, names.childAlignment, defaultChildAlignment)};
}

void ReadLayout(ViewProxy& view, const CExpressionScope& attributes)
{
    const CExpressionScope& scope = view.scope;
    view.placement = Read<UlaPlacement>(scope, "placement");
    const bool overlays = view.placement == UlaPlacement::kOffscreen;
    // Children of an offscreen container fill its width unless told otherwise; InheritAlignment
    // passes this on to them. Their height needs no default, since the solver sets it.
    view.x = ReadAxis(scope, kHorizontalNames, overlays ? UlaAlignment::kFill : UlaAlignment::kUnset);
    view.y = ReadAxis(scope, kVerticalNames, UlaAlignment::kUnset);
    // The default spacing is looked up among the attributes, not in the view's own scope, and is 0
    // if it is missing there too.
    view.spacing = Read(scope, "spacing", Read(attributes, "gSpace"));
    view.outset = Read(scope, "outset");
    view.reverse = Read<bool>(scope, "reverse");
    view.labelWidth = Read(scope, "label_width");
    // Being defined is what counts, so a label width of 0 still makes a labelled view.
    view.hasLabel = scope.IsDefined("label_width");
}

void WriteAxis(CExpressionScope& scope, const AxisNames& names, const ProxyAxis& axis)
{
    scope.DefineInt(names.position, axis.position.Get());
    scope.DefineInt(names.size, axis.size.Get());
    scope.DefineInt(names.startOutset, axis.startOutset.Get());
    scope.DefineInt(names.endOutset, axis.endOutset.Get());
}

} // namespace

std::unique_ptr<ViewProxy> OpenViewProxy(std::string_view className, const CExpressionScope& attributes,
                                         const ViewProxy* parent, CGenerator& generator)
{
    auto view = std::make_unique<ViewProxy>();
    view->className = className;
    SeedScope(view->scope, attributes);
    if (parent) {
        // Comes before the generator's call, so that the generator finds the inherited alignment
        // in the scope.
        InheritAlignment(view->scope, kHorizontalNames, parent->x);
        InheritAlignment(view->scope, kVerticalNames, parent->y);
    }
    generator.OpenView(className, attributes, view->scope);
    // Has to follow OpenView, because until then the scope holds seeded truth values, such as 1
    // for a width.
    ReadLayout(*view, attributes);
    return view;
}

CView* CloseViewProxy(ViewProxy& view, CView* parentView, CGenerator& generator)
{
    // The generator gets only the scope, so the solved numbers must be in it before CloseView.
    WriteAxis(view.scope, kHorizontalNames, view.x);
    WriteAxis(view.scope, kVerticalNames, view.y);
    view.scope.DefineInt("outset", view.outset.Get());
    view.scope.DefineInt("label_width", view.labelWidth.Get());

    CView* const made = generator.CloseView(view.className, view.scope, parentView);
    // Children come after their parent because each needs the view just made as its own parent.
    // They follow the order of the list, which the solver may have reversed.
    for (const auto& child : view.children)
        CloseViewProxy(*child, made, generator);
    return made;
}

} // namespace Orvalo
