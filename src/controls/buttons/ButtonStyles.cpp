#include "controls/buttons/ButtonStyles.h"

#include "layout/NamedAttributes.h"

#include <map>

namespace Orvalo {
namespace {

using Registry = std::map<std::string, ButtonGraphicFactory, std::less<>>;

// Not a service, since it must outlast the run that first asks for it.
Registry& GetRegistry()
{
    static Registry registry{
        {"CButtonGraphic", MakeButtonGraphic<CButtonGraphic>},
        {"CBevelButtonGraphic", MakeButtonGraphic<CBevelButtonGraphic>},
        {"CDisclosureButtonGraphic", MakeButtonGraphic<CDisclosureButtonGraphic>},
        {"CToolButtonGraphic", MakeButtonGraphic<CToolButtonGraphic>},
        {"CEmptyButtonGraphic", MakeButtonGraphic<CEmptyButtonGraphic>},
    };
    return registry;
}

} // namespace

void RegisterButtonGraphicClass(std::string_view className, ButtonGraphicFactory factory)
{
    GetRegistry().emplace(className, factory);
}

void UnregisterButtonGraphicClass(std::string_view className)
{
    GetRegistry().erase(std::string(className));
}

std::unique_ptr<CButtonGraphic> CreateButtonGraphicByClassName(std::string_view className)
{
    const auto found = GetRegistry().find(className);
    return found == GetRegistry().end() ? nullptr : found->second();
}

std::unique_ptr<CButtonGraphic> CreateButtonGraphicForStyle(ButtonStyleKind style)
{
    switch (style) {
    case kButtonStyle_Bevel:
        return MakeButtonGraphic<CBevelButtonGraphic>();
    case kButtonStyle_Disclosure:
        return MakeButtonGraphic<CDisclosureButtonGraphic>();
    case kButtonStyle_Tool:
        return MakeButtonGraphic<CToolButtonGraphic>();
    case kButtonStyle_None:
        return MakeButtonGraphic<CEmptyButtonGraphic>();
    default:
        return MakeButtonGraphic<CButtonGraphic>();
    }
}

std::unique_ptr<CButtonGraphic> CreateButtonGraphicFromRecord(const UlaLayoutRecord& record)
{
    if (const std::optional<CString> className = FindStringAttribute(record, "button_style_class"))
        return CreateButtonGraphicByClassName(className->GetUtf8Bytes());
    return CreateButtonGraphicForStyle(ReadButtonStyleAttribute(record, kButtonStyle_Default));
}

CInsets GetButtonGraphicInsets(ButtonStyleKind style)
{
    return CreateButtonGraphicForStyle(style)->GetOuterInsets();
}

CInsets GetButtonGraphicInsets(const UlaLayoutRecord& record)
{
    const std::unique_ptr<CButtonGraphic> face = CreateButtonGraphicFromRecord(record);
    return face ? face->GetOuterInsets() : CInsets{};
}

} // namespace Orvalo
