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

    static PNameChoice WithAll() { return PNameChoice(true); }
    static PNameChoice WithoutAll() { return PNameChoice(false); }

    bool HasAll() const { return mHasAll; }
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
    bool IsAtName() const { return mItem >= GetFirstNameItem() && mItem - GetFirstNameItem() < mNames.size(); }
    // Empty at any other item.
    std::string GetName() const { return IsAtName() ? mNames[mItem - GetFirstNameItem()] : ""; }

    // A name that is not listed changes nothing.
    void ChooseName(const std::string& name)
    {
        if (const auto listed = std::ranges::find(mNames, name); listed != mNames.end())
            mItem = GetFirstNameItem() + static_cast<uint32_t>(listed - mNames.begin());
    }

private:
    explicit PNameChoice(bool hasAll) : mHasAll(hasAll) {}

    // The one after the separator.
    uint32_t GetFirstNameItem() const { return (mHasAll ? kAllItem : kPromptItem) + 2; }

    std::vector<std::string> mNames;
    bool mHasAll;
    uint32_t mItem = kPromptItem;
};

} // namespace Project
