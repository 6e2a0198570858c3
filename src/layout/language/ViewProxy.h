// Stands for a view from the moment its header is read until the view is made, and carries what the solver needs.
#pragma once

#include "layout/language/BuiltInWords.h"
#include "layout/language/Generator.h"

#include <vector>

namespace Orvalo {

struct ViewProxy;
using ViewProxyList = std::vector<std::unique_ptr<ViewProxy>>;

// A view along one axis. The start is the left or the top side.
struct ProxyAxis {
    WrappingInt position; // in the parent
    WrappingInt size;
    WrappingInt offset; // added to the position after placing
    // Horizontally an indent in a column; vertically a line on which the children of a row meet.
    WrappingInt inset;
    WrappingInt startOutset, endOutset;
    WrappingInt startMargin, endMargin;
    UlaAlignment alignment = UlaAlignment::kUnset;
    UlaAlignment childAlignment = UlaAlignment::kUnset;

    WrappingInt Margins() const { return startMargin + endMargin; }
    WrappingInt ContentStart() const { return startOutset + startMargin; }
    WrappingInt ContentSize() const { return size - Margins(); }
};

struct ViewProxy {
    std::string className;
    CExpressionScope scope; // all that the view's builder and constructor can read
    ViewProxyList children;

    ProxyAxis x, y;
    UlaPlacement placement = UlaPlacement::kColumn;
    WrappingInt spacing;
    WrappingInt outset;
    bool reverse = false;

    // The leading part of the width that is a label. The labels in a column are made equally wide.
    WrappingInt labelWidth;
    bool hasLabel = false;

    WrappingInt childSizeSum; // along the row or column; stays 0 for a placement that is not measured
};

// Lets the generator open the view, and takes over the layout that it leaves in the view's scope.
std::unique_ptr<ViewProxy> OpenViewProxy(std::string_view className, const CExpressionScope& attributes,
                                         const ViewProxy* parent, CGenerator& generator);

// Hands the solved geometry to the generator, for the view and then for all inside it.
CView* CloseViewProxy(ViewProxy& view, CView* parentView, CGenerator& generator);

} // namespace Orvalo
