#include "layout/LayoutRecord.h"

#include "layout/language/BuiltInWords.h"

#include <array>

namespace Orvalo {

namespace {

using Fields = UlaLayoutFields;
using Length = Fields::Length;

// The record numbers these differently from the language, so that zero can mean "unset" in both.
constexpr std::pair<Fields::Placement, UlaPlacement> kPlacements[] = {
    {Fields::Placement::kColumn, UlaPlacement::kColumn},
    {Fields::Placement::kRow, UlaPlacement::kRow},
    {Fields::Placement::kOffscreen, UlaPlacement::kOffscreen},
};
constexpr std::pair<Fields::Alignment, UlaAlignment> kAlignments[] = {
    {Fields::Alignment::kLeftOrTop, UlaAlignment::kLeftOrTop},
    {Fields::Alignment::kRightOrBottom, UlaAlignment::kRightOrBottom},
    {Fields::Alignment::kCenter, UlaAlignment::kCenter},
    {Fields::Alignment::kFill, UlaAlignment::kFill},
    {Fields::Alignment::kProportional, UlaAlignment::kProportional},
};

constexpr std::pair<Fields::Alignment Fields::*, std::string_view> kAlignmentFields[] = {
    {&Fields::horizontal, "horizontal"},
    {&Fields::vertical, "vertical"},
    {&Fields::child_horizontal, "child_horizontal"},
    {&Fields::child_vertical, "child_vertical"},
};

struct LengthField {
    Length Fields::*member;
    std::string_view name;
    std::string_view preferredName{};
    std::array<std::string_view, 5> writtenAs{name};
};

// Written back in this order, so that a side's own outset overrides the general ones.
constexpr LengthField kLengthFields[] = {
    {&Fields::width, "width"},
    {&Fields::height, "height"},
    {&Fields::left, "left"},
    {&Fields::top, "top"},
    {&Fields::right, "right"},
    {&Fields::bottom, "bottom"},
    {&Fields::left_offset, "left_offset"},
    {&Fields::top_offset, "top_offset"},
    {&Fields::margin, "margin"},
    {&Fields::margin_width, "margin_width"},
    {&Fields::margin_height, "margin_height"},
    {&Fields::margin_left, "margin_left"},
    {&Fields::margin_top, "margin_top"},
    {&Fields::margin_right, "margin_right"},
    {&Fields::margin_bottom, "margin_bottom"},
    {&Fields::outset, "outset", {}, {"outset", "left_outset", "top_outset", "right_outset", "bottom_outset"}},
    {&Fields::outset_width, "width_outset", "outset_width", {"left_outset", "right_outset"}},
    {&Fields::outset_height, "height_outset", "outset_height", {"top_outset", "bottom_outset"}},
    {&Fields::left_outset, "left_outset", "outset_left"},
    {&Fields::top_outset, "top_outset", "outset_top"},
    {&Fields::right_outset, "right_outset", "outset_right"},
    {&Fields::bottom_outset, "bottom_outset", "outset_bottom"},
    {&Fields::cushion, "cushion"},
    {&Fields::cushion_x, "cushion_x"},
    {&Fields::cushion_y, "cushion_y"},
    {&Fields::cushion_left, "cushion_left"},
    {&Fields::cushion_top, "cushion_top"},
    {&Fields::cushion_right, "cushion_right"},
    {&Fields::cushion_bottom, "cushion_bottom"},
    {&Fields::spacing, "spacing"},
    {&Fields::inset, "inset"},
    {&Fields::top_inset, "top_inset"},
};

template <typename Field, typename Word, size_t N>
Field ReadWord(const CExpressionScope& scope, std::string_view name, const std::pair<Field, Word> (&meanings)[N])
{
    const std::optional<int32_t> value = scope.GetInt(name);
    for (const auto& [field, word] : meanings) {
        if (value == static_cast<int32_t>(word))
            return field;
    }
    return Field::kUnset;
}

template <typename Field, typename Word, size_t N>
void WriteWord(CExpressionScope& scope, std::string_view name, Field value, const std::pair<Field, Word> (&meanings)[N])
{
    for (const auto& [field, word] : meanings) {
        if (value == field)
            scope.DefineInt(name, static_cast<int32_t>(word));
    }
}

Length ReadLength(const CExpressionScope& scope, const LengthField& field)
{
    const Length length = scope.GetInt(scope.IsDefined(field.preferredName) ? field.preferredName : field.name);
    return length == kUlaUnset ? std::nullopt : length;
}

void WriteLength(CExpressionScope& scope, const LengthField& field, Length length)
{
    for (const std::string_view name : field.writtenAs) {
        if (length && !name.empty())
            scope.DefineInt(name, *length);
    }
}

void AddIfSet(Length& length, WrappingInt amount)
{
    if (length)
        length = (*length + amount).Get();
}

WrappingInt HorizontalCushions(const Fields& fields)
{
    return WrappingInt(ResolveLeftCushion(fields)) + ResolveRightCushion(fields);
}

WrappingInt VerticalCushions(const Fields& fields)
{
    return WrappingInt(ResolveTopCushion(fields)) + ResolveBottomCushion(fields);
}

} // namespace

void ResetLayoutFields(UlaLayoutFields& fields)
{
    fields = {};
}

void ReadLayoutAttributes(UlaLayoutFields& fields, const CExpressionScope& scope)
{
    fields.placement = ReadWord(scope, "placement", kPlacements);
    for (const auto& [member, name] : kAlignmentFields)
        fields.*member = ReadWord(scope, name, kAlignments);
    for (const LengthField& field : kLengthFields)
        fields.*field.member = ReadLength(scope, field);
}

void WriteLayoutAttributes(const UlaLayoutFields& fields, CExpressionScope& scope)
{
    WriteWord(scope, "placement", fields.placement, kPlacements);
    for (const auto& [member, name] : kAlignmentFields)
        WriteWord(scope, name, fields.*member, kAlignments);
    for (const LengthField& field : kLengthFields)
        WriteLength(scope, field, fields.*field.member);
}

int32_t ResolveLeftCushion(const UlaLayoutFields& fields, int32_t fallback)
{
    return fields.cushion_left.value_or(fields.cushion_x.value_or(fields.cushion.value_or(fallback)));
}

int32_t ResolveTopCushion(const UlaLayoutFields& fields, int32_t fallback)
{
    return fields.cushion_top.value_or(fields.cushion_y.value_or(fields.cushion.value_or(fallback)));
}

int32_t ResolveRightCushion(const UlaLayoutFields& fields, int32_t fallback)
{
    return fields.cushion_right.value_or(fields.cushion_x.value_or(fields.cushion.value_or(fallback)));
}

int32_t ResolveBottomCushion(const UlaLayoutFields& fields, int32_t fallback)
{
    return fields.cushion_bottom.value_or(fields.cushion_y.value_or(fields.cushion.value_or(fallback)));
}

void AddCushionsToSize(UlaLayoutFields& fields)
{
    AddIfSet(fields.width, HorizontalCushions(fields));
    AddIfSet(fields.height, VerticalCushions(fields));
}

CRect ComputeCushionedRect(const UlaLayoutFields& fields)
{
    const WrappingInt left = fields.left ? WrappingInt(*fields.left) + ResolveLeftCushion(fields) : 0;
    const WrappingInt top = fields.top ? WrappingInt(*fields.top) + ResolveTopCushion(fields) : 0;
    const WrappingInt width = fields.width ? *fields.width - HorizontalCushions(fields) : 0;
    const WrappingInt height = fields.height ? *fields.height - VerticalCushions(fields) : 0;
    return {left.Get(), top.Get(), (left + width).Get(), (top + height).Get()};
}

} // namespace Orvalo
