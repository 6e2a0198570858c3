// Fills the constant table of a build: the outermost scope, which every expression of the text can see.
#pragma once

#include "layout/LayoutRecord.h"

#include <initializer_list>
#include <string_view>

namespace Orvalo {

struct LayoutConstant {
    std::string_view name;
    int32_t value;
};

// A constant that a layout text knows by the name it has in the code.
#define ORVALO_LAYOUT_CONSTANT(name) (::Orvalo::LayoutConstant{#name, static_cast<int32_t>(name)})

// These do nothing outside a build.
void DefineLayoutConstant(UlaLayoutRecord& record, std::string_view name, int32_t value);
void DefineLayoutConstants(UlaLayoutRecord& record, std::initializer_list<LayoutConstant> constants);
void RegisterFrameworkConstants(UlaLayoutRecord& record);
void RegisterAllBuilderConstants(UlaLayoutRecord& record);

} // namespace Orvalo
