// What the process needs of the menu bar that it owns.
#pragma once

namespace Orvalo {

class CKeyboardMessage;

class CProcessMenuBar {
public:
    virtual ~CProcessMenuBar() = default;

    // Asks the target chain about every item, about only those with a key equivalent, or about only the menus' titles.
    virtual void UpdateFromTarget(bool keysOnly, bool titlesOnly) = 0;
    // Answers whether the key was an item's equivalent.
    virtual bool HandleKey(const CKeyboardMessage& message) = 0;
};

} // namespace Orvalo
