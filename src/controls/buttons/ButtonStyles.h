// How a layout text chooses a button's face: by the number of a style, or by the name of a class. The framework's own
// classes are always known, and a registration holds until the module unloads.
#pragma once

#include "controls/buttons/ButtonGraphic.h"

#include <string_view>

namespace Orvalo {

struct UlaLayoutRecord;

using ButtonGraphicFactory = std::unique_ptr<CButtonGraphic> (*)();

template <typename Graphic>
std::unique_ptr<CButtonGraphic> MakeButtonGraphic()
{
    return std::make_unique<Graphic>();
}

// A name keeps the factory that it was given first.
void RegisterButtonGraphicClass(std::string_view className, ButtonGraphicFactory factory);
void UnregisterButtonGraphicClass(std::string_view className);

// Null for a name that is not registered.
std::unique_ptr<CButtonGraphic> CreateButtonGraphicByClassName(std::string_view className);
// The plain face for a style that has none of its own.
std::unique_ptr<CButtonGraphic> CreateButtonGraphicForStyle(ButtonStyleKind style);
// By "button_style_class" if the record has that, else by "button_style".
std::unique_ptr<CButtonGraphic> CreateButtonGraphicFromRecord(const UlaLayoutRecord& record);

// What the face draws outside its rectangle.
CInsets GetButtonGraphicInsets(ButtonStyleKind style);
CInsets GetButtonGraphicInsets(const UlaLayoutRecord& record);

} // namespace Orvalo
