// The faces of drawn buttons. A button gives its graphic a rectangle, a state and a value, has it drawn, and puts its
// icon into the content rectangle. The plain face is that of a tool bar: flat until it is hot or on.
#pragma once

#include "graphics/Graphic.h"
#include "graphics/skin/StateImageSet.h"
#include "layout/options/ControlOptions.h"

namespace Orvalo {

class CButtonGraphic : public CGraphic {
public:
    explicit CButtonGraphic(const CRect& rect = {}, SkinState state = SkinState::kNormal, EButtonValue value = kOff)
        : mRect(rect), mState(state), mValue(value)
    {
    }

    const CRect& GetRect() const { return mRect; }
    SkinState GetVisualState() const { return mState; }
    EButtonValue GetValue() const { return mValue; }
    void SetRect(const CRect& rect) { mRect = rect; }
    void SetVisualState(SkinState state) { mState = state; }
    void SetVisualStateFrom(bool enabled, bool windowActive, bool pressed, bool rollover)
    {
        mState = GetButtonVisualState(enabled, windowActive, pressed, rollover);
    }
    void SetValue(EButtonValue value) { mValue = value; }

    void Draw(CSystemPort& port) const override;
    // Whether the button must draw what lies behind it first.
    virtual bool IsFaceless() const { return false; }

    virtual CRect GetContentRect() const { return mRect.Inset(GetInsets()); }
    // Between the rectangle and the content, and what is drawn outside the rectangle.
    virtual CInsets GetInsets() const { return {2, 2, 2, 3}; }
    virtual CInsets GetOuterInsets() const { return {}; }
    // The natural size of the content.
    virtual CPoint GetBaseSize() const { return {22, 18}; }
    CPoint GetMinimumSize() const { return GetBaseSize() + GetInsets().Total(); }

protected:
    // One for each state and value. Those without a look of their own borrow the nearest.
    virtual void DrawNormalOff(CSystemPort& port) const;
    virtual void DrawNormalOn(CSystemPort& port) const;
    virtual void DrawNormalMixed(CSystemPort& port) const { DrawNormalOn(port); }
    virtual void DrawPressedOff(CSystemPort& port) const;
    virtual void DrawPressedOn(CSystemPort& port) const { DrawPressedOff(port); }
    virtual void DrawPressedMixed(CSystemPort& port) const { DrawPressedOn(port); }
    virtual void DrawRolloverOff(CSystemPort& port) const;
    virtual void DrawRolloverOn(CSystemPort& port) const;
    virtual void DrawRolloverMixed(CSystemPort& port) const { DrawRolloverOn(port); }
    virtual void DrawInactiveOff(CSystemPort& port) const;
    virtual void DrawInactiveOn(CSystemPort& port) const;
    virtual void DrawInactiveMixed(CSystemPort& port) const { DrawInactiveOn(port); }
    virtual void DrawDisabledOff(CSystemPort& port) const { DrawInactiveOff(port); }
    virtual void DrawDisabledOn(CSystemPort& port) const { DrawInactiveOn(port); }
    virtual void DrawDisabledMixed(CSystemPort& port) const { DrawInactiveMixed(port); }
    virtual void DrawDisabledInactiveOff(CSystemPort& port) const { DrawDisabledOff(port); }
    virtual void DrawDisabledInactiveOn(CSystemPort& port) const { DrawDisabledOn(port); }
    virtual void DrawDisabledInactiveMixed(CSystemPort& port) const { DrawDisabledMixed(port); }

    // Draws the theme's tool-bar button in one of its TS_ states. False when the port has no theme.
    bool DrawThemed(CSystemPort& port, int themeState) const;

private:
    CRect mRect;
    SkinState mState;
    EButtonValue mValue;
};

// The plain face, with content that sinks when it is pressed.
class CToolButtonGraphic : public CButtonGraphic {
public:
    using CButtonGraphic::CButtonGraphic;

    CRect GetContentRect() const override;
    CInsets GetInsets() const override { return CInsets::All(2); }
    CPoint GetBaseSize() const override { return {23, 19}; }
};

// Always raised, and so without a look for the rollover.
class CBevelButtonGraphic : public CToolButtonGraphic {
public:
    using CToolButtonGraphic::CToolButtonGraphic;

protected:
    void DrawNormalOff(CSystemPort& port) const override;
    void DrawNormalOn(CSystemPort& port) const override;
    void DrawRolloverOff(CSystemPort& port) const override { DrawNormalOff(port); }
    void DrawRolloverOn(CSystemPort& port) const override { DrawNormalOn(port); }
    void DrawInactiveOff(CSystemPort& port) const override;
    void DrawInactiveOn(CSystemPort& port) const override { DrawInactiveOff(port); }
};

// A chevron that points down while the button is off, and up while it is on.
class CDisclosureButtonGraphic : public CButtonGraphic {
public:
    using CButtonGraphic::CButtonGraphic;

    void Draw(CSystemPort& port) const override;
    bool IsFaceless() const override;
    CInsets GetInsets() const override { return CInsets::All(1); }
    CPoint GetBaseSize() const override;

private:
    void DrawFace(CSystemPort& port) const;
};

class CEmptyButtonGraphic : public CButtonGraphic {
public:
    using CButtonGraphic::CButtonGraphic;

    void Draw(CSystemPort&) const override {}
    bool IsFaceless() const override { return true; }
    CInsets GetInsets() const override { return CInsets::All(2); }
};

} // namespace Orvalo
