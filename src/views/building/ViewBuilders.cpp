#include "views/building/ViewBuilders.h"

#include "views/building/Builders.h"
#include "views/popups/Popup.h"
#include "views/tree/SizeBox.h"
#include "views/window/WindowKinds.h"

namespace Orvalo {

void RegisterViewBuilders()
{
    RegisterBuilder<CView>("CView");
    RegisterBuilder<CContext>("CContext");
    RegisterBuilder<CPane>("CPane");
    RegisterBuilder<CSizeBox>("CSizeBox");

    RegisterBuilder<CWindow>("CWindow");
    RegisterBuilder<CDocumentWindow>("CDocumentWindow");
    RegisterBuilder<CDialog>("CDialog");
    RegisterBuilder<CAlert>("CAlert");
    RegisterBuilder<CFloater>("CFloater");
    RegisterBuilder<CToolbar>("CToolbar");
    RegisterBuilder<CPopup>("CPopup");
}

} // namespace Orvalo
