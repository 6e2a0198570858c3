// The description of the view that is being built from a layout text. A builder may change the fields before the
// layout is solved; a view's constructor finds its final place in them, and reads its other attributes through the
// record with the readers of AttributeReaders.h.
#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <optional>

namespace Orvalo {

class CContext;
class CExecutable;
class CExpressionScope;
class CTabPanelManager;
class CUlaGenerator;
class CView;
class CWindow;

// The fields are spelt as the attributes they come from. Lengths are in pixels, and empty until they are given.
struct UlaLayoutFields {
    enum class Placement { kUnset, kColumn, kRow, kOffscreen };
    enum class Alignment { kUnset, kLeftOrTop, kRightOrBottom, kCenter, kFill, kProportional };
    using Length = std::optional<int32_t>;

    Placement placement = Placement::kUnset;
    Alignment horizontal = Alignment::kUnset;
    Alignment vertical = Alignment::kUnset;
    Alignment child_horizontal = Alignment::kUnset;
    Alignment child_vertical = Alignment::kUnset;

    Length width, height;
    Length left, top, right, bottom;
    Length left_offset, top_offset;

    // Between a container's edge and its children.
    Length margin, margin_width, margin_height;
    Length margin_left, margin_top, margin_right, margin_bottom;

    // What a view draws outside the box by which it is aligned.
    Length outset, outset_width, outset_height;
    Length left_outset, top_outset, right_outset, bottom_outset;

    // Between a view's slot and its frame.
    Length cushion, cushion_x, cushion_y;
    Length cushion_left, cushion_top, cushion_right, cushion_bottom;

    Length spacing;
    Length inset, top_inset;
};

// None of the pointers owns.
struct UlaLayoutRecord : UlaLayoutFields {
    CUlaGenerator* generator = nullptr;  // null outside a build
    CExecutable* parentWindow = nullptr; // owner of a window that the text creates
    CView* defaultParentView = nullptr;  // parent of panes that have no other
    CWindow* targetWindow = nullptr;     // configured by the root view, in place of a new window
    CWindow* createdWindow = nullptr;    // the window that the root view created or configured
    CContext* currentContext = nullptr;  // where panes measure themselves
    CPoint* sizeOutput = nullptr;        // when set, the build only measures, and leaves the root's size here
    CTabPanelManager* tabPanelManager = nullptr;
};

void ResetLayoutFields(UlaLayoutFields& fields);

// Replaces all fields by what is visible from the scope.
void ReadLayoutAttributes(UlaLayoutFields& fields, const CExpressionScope& scope);
// Defines the fields that are set. The general outsets are spread over the four sides.
void WriteLayoutAttributes(const UlaLayoutFields& fields, CExpressionScope& scope);

// The side's own cushion, else its axis's, else the general one.
int32_t ResolveLeftCushion(const UlaLayoutFields& fields, int32_t fallback = 0);
int32_t ResolveTopCushion(const UlaLayoutFields& fields, int32_t fallback = 0);
int32_t ResolveRightCushion(const UlaLayoutFields& fields, int32_t fallback = 0);
int32_t ResolveBottomCushion(const UlaLayoutFields& fields, int32_t fallback = 0);

// Grows the width and the height, where they are set, by the cushions.
void AddCushionsToSize(UlaLayoutFields& fields);
// The view's slot less its cushions. A position or a size that is not set counts as 0, whatever the cushions.
CRect ComputeCushionedRect(const UlaLayoutFields& fields);

} // namespace Orvalo
