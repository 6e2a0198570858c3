// The plug-in's About window: a picture with the product's name, its version and the maker's notice written on it.
// Any click in it, Enter or Escape closes it.
//
//     PAboutBox about(&plugin);
//     about.Run();
#pragma once

#include "graphics/skin/ImageRef.h"
#include "views/tree/ViewRef.h"
#include "views/window/WindowKinds.h"

namespace Orvalo {
class CStaticText;
}

namespace Project {

class PAboutBox final : public Orvalo::CDialog {
public:
    explicit PAboutBox(Orvalo::CExecutable* owner);
    ~PAboutBox() override;

    void DrawContent(const Orvalo::CDrawRequest& request) override;
    void DispatchMouseDown(const Orvalo::MouseEvent& event) override;
    void OnPrimaryDown(const Orvalo::MouseEvent& event) override;

protected:
    void CreateContents() override;
    void WillClose() override;
    bool DoKey(const Orvalo::CKeyboardMessage& message) override;

private:
    Orvalo::CImageRef mPicture;
    Orvalo::ViewRef<Orvalo::CStaticText> mTitle;
    Orvalo::ViewRef<Orvalo::CStaticText> mNotice;
    Orvalo::ViewRef<Orvalo::CStaticText> mVersion;
};

} // namespace Project
