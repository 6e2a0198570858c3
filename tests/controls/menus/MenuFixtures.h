// What the tests of menus share: a target that answers for the items, and a reader of native menus.
#pragma once

#include "controls/menus/MenuBar.h"
#include "runtime/messages/Messenger.h"
#include "support/driver/NativeWindows.h"
#include "support/ui/MessageLog.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

inline Orvalo::CObjID Command(const std::string& name)
{
    const auto id = Orvalo::CObjID::ConstructCommandId("test/command/" + name);
    NameId(id, name);
    return id;
}

// Its text and its command bear the same name.
inline Orvalo::CCommandItem& AddCommand(Orvalo::CGroupItem& group, const char* name,
                                        Orvalo::MenuOptions options = Orvalo::kMenu_Enabled |
                                                                      Orvalo::kMenu_DefaultEnabled,
                                        Orvalo::KeyCommand key = {})
{
    return group.AddItem<Orvalo::CCommandItem>(name, key, Command(name), options);
}

// One text for each entry: "-" is a separator, "(text)" is disabled, and "*text" is checked.
inline std::vector<std::string> EntriesOf(HMENU menu)
{
    std::vector<std::string> entries;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        wchar_t units[64] = {};
        ::GetMenuStringW(menu, position, units, std::size(units), MF_BYPOSITION);
        const UINT state = ::GetMenuState(menu, position, MF_BYPOSITION);
        const std::string text = (state & MF_CHECKED ? "*" : "") + Narrow(units);
        entries.push_back(text.empty() ? "-" : state & MF_GRAYED ? "(" + text + ")" : text);
    }
    return entries;
}

class MenuTarget : public virtual Orvalo::CMessenger {
public:
    std::function<void(const Orvalo::CMenuMessage&)> answer = [](const auto&) {};
    // The menus and items that have asked, with "notice" for each notice of an update.
    std::vector<std::string> asked;

protected:
    bool DoMenu(const Orvalo::CMenuMessage& message) override
    {
        asked.emplace_back(static_cast<Orvalo::CMenuItem*>(message.GetItem())->GetText().GetUtf8Bytes());
        answer(message);
        return true;
    }

    void OnNotifyUpward(Orvalo::CMenu*, bool) override { asked.emplace_back("notice"); }
};

} // namespace Testing
