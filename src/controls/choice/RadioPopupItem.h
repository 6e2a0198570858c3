// One row of a radio popup or a combo box. Its image, indent and dimmed look show only in a list with custom items,
// which has each item draw itself.
#pragma once

#include "graphics/ports/SystemPort.h"
#include "graphics/skin/StateImageSet.h"

namespace Orvalo {

class CChoiceControl;

class CRadioPopupItem {
public:
    // Every text may be a localized-string key.
    explicit CRadioPopupItem(const CString& text) : mText(Localized(text)) {}
    static std::unique_ptr<CRadioPopupItem> MakeSeparator();
    CRadioPopupItem(const CRadioPopupItem&) = delete;
    CRadioPopupItem& operator=(const CRadioPopupItem&) = delete;
    virtual ~CRadioPopupItem() = default;

    // Null until the item is in a list.
    CChoiceControl* GetOwner() const { return mOwner; }

    bool IsSeparator() const { return mIsSeparator; }
    bool IsEnabled() const { return mIsEnabled && !mIsSeparator; }
    const CString& GetText() const { return mText; }
    // Free for the list's owner to use.
    uint64_t GetData() const { return mData; }

    // Without `now`, these only invalidate.
    void SetText(const CString& text, bool now = false);
    void SetEnabled(bool enabled, bool now = false);
    void SetImage(const CStateImageSet& image, bool now = false);
    // The room that the image takes from the text.
    void SetImageWidth(int32_t width, bool now = false);
    // Applies in the open list only.
    void SetIndent(int32_t indent, bool now = false);
    void SetData(uint64_t data) { mData = data; }

    virtual void DrawItem(CSystemPort& port, const CRect& rect, const DRAWITEMSTRUCT& request) const;

private:
    friend class CChoiceControl;

    void Refresh(bool now);
    void DrawImageAndText(CSystemPort& port, CRect rect, bool selected) const;

    CChoiceControl* mOwner = nullptr;
    bool mIsEnabled = true;
    bool mIsSeparator = false;
    CString mText;
    CStateImageSet mImage;
    int32_t mIndent = 0;
    int32_t mImageWidth = 0;
    uint64_t mData = 0;
};

} // namespace Orvalo
