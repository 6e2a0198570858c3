/*
 * Builds the list of items that a choice calls for, reads the popup's present items back into the
 * same form, and refills the popup when the two differ. The selection is set in either case, and
 * after any refill, since its number refers to the new items.
 */
#include "dialog/profiles/NamePopup.h"

#include "controls/choice/RadioPopup.h"

using namespace Orvalo;

namespace Project {
namespace {

// Nothing stands for a separator.
using ItemTexts = std::vector<std::optional<CString>>;

ItemTexts ItemsFor(const CString& prompt, const PNameChoice& choice)
{
    // Localized here because the comparison is with the texts the popup holds; a bare key would
    // differ from them and cause a refill each time.
    ItemTexts items{Localized(prompt)};
    if (choice.HasAll())
        items.emplace_back(Localized("$$$/Aplanis/Dialog/WildCardMatch=All"));
    // With "All" and two names, the items are 1 prompt, 2 "All", 3 separator, 4 and 5 names.
    // Without "All" the separator is 2 and the names start at 3. With neither, the prompt stands
    // alone.
    if (choice.HasAll() || !choice.GetNames().empty())
        items.emplace_back();
    for (const std::string& name : choice.GetNames())
        items.emplace_back(CString::FromUtf8(name));
    return items;
}

ItemTexts ItemsOf(const CRadioPopup& popup)
{
    ItemTexts items;
    // Popup items count from 1, so the last number is included.
    for (uint32_t item = 1; item <= popup.CountItems(); ++item)
        items.push_back(popup.IsItemSeparator(item) ? std::nullopt : std::optional(popup.GetItemText(item)));
    return items;
}

void Fill(CRadioPopup& popup, const ItemTexts& items)
{
    popup.RemoveAllItems(false);
    for (const std::optional<CString>& text : items) {
        if (text)
            popup.AppendTextItem(*text, false);
        else
            popup.AppendSeparator(false);
    }
    // The prompt is a heading that cannot be chosen. It was appended anew, so it has to be
    // disabled after each refill.
    popup.SetItemEnabled(PNameChoice::kPromptItem, false);
    popup.RefreshSelection();
}

} // namespace

void ShowNameChoice(CRadioPopup& popup, const CString& prompt, const PNameChoice& choice)
{
    if (const ItemTexts items = ItemsFor(prompt, choice); items != ItemsOf(popup))
        Fill(popup, items);
    popup.SetSelection(choice.GetItem());
}

} // namespace Project
