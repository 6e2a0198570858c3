// A choice of one camera make, camera model or lens from a list, numbered from 1 like the items of the popup that
// shows it: first a prompt, then "All" if the list has that, then a separator, and then the names.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Project {

class PNameChoice {
public:
    static constexpr uint32_t kPromptItem = 1;
    static constexpr uint32_t kAllItem = 2;

    static PNameChoice WithAll() { return PNameChoice(4); }
    static PNameChoice WithoutAll() { return PNameChoice(3); }

    const std::vector<std::string>& GetNames() const { return mNames; }
    // Back at the prompt.
    void SetNames(std::vector<std::string> names)
    {
        mNames = std::move(names);
        mItem = kPromptItem;
    }

    uint32_t GetItem() const { return mItem; }
    void SetItem(uint32_t item) { mItem = item; }

    bool IsAtPrompt() const { return mItem == kPromptItem; }
    bool IsAtName() const { return mItem >= mFirstNameItem && mItem - mFirstNameItem < mNames.size(); }
    // Empty at any other item.
    std::string GetName() const { return IsAtName() ? mNames[mItem - mFirstNameItem] : ""; }

    // A name that is not listed changes nothing.
    void ChooseName(const std::string& name)
    {
        if (const auto listed = std::ranges::find(mNames, name); listed != mNames.end())
            mItem = mFirstNameItem + static_cast<uint32_t>(listed - mNames.begin());
    }

private:
    explicit PNameChoice(uint32_t firstNameItem) : mFirstNameItem(firstNameItem) {}

    std::vector<std::string> mNames;
    uint32_t mFirstNameItem;
    uint32_t mItem = kPromptItem;
};

} // namespace Project
